#pragma once
// The desktop's dialogs behind the Ui port: each shows its dialog over the active window and
// returns what the person chose, or nothing when they cancelled.
#include <optional>
#include <string>

#include "forms/Ui.h"

namespace kestrane::qt {

forms::MsgAnswer runMessageBox(const forms::Message& message);
std::optional<std::string> runInputBox(const forms::InputRequest& request);
std::optional<forms::PrinterChoice> runPrinterDialog(const forms::PrinterRequest& request);
std::optional<forms::FontChoice> runFontDialog(const forms::FontChoice& initial);
std::optional<std::string> runOpenFileDialog(const forms::FileRequest& request);
std::optional<std::string> runSaveFileDialog(const forms::FileRequest& request);
std::optional<std::string> runFolderDialog(const forms::FolderRequest& request);

}  // namespace kestrane::qt
