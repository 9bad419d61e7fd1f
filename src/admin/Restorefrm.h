#pragma once
// The restore window: copies the current company's files back from its sub-folder of the
// backup folder the configuration names.
#include <filesystem>
#include <optional>

#include "app/Window.h"
#include "forms/Controls.h"

namespace kestrane {

class Restorefrm : public Window {
public:
    static constexpr const char* ReRunNotice =
        "It may be necessary to Exit Kestrane and Re-run, in order to read the Restored Data.";

    explicit Restorefrm(App& a);

    forms::Label lblRestoreFrom{*this, "lblRestoreFrom"};
    forms::Label Label1{*this, "Label1"};
    forms::TextBox RestoreFromFolderFlb{*this, "RestoreFromFolderFlb"};
    forms::TextBox Text1{*this, "Text1"};
    forms::CommandButton cmdRestoreUp{*this, "cmdRestoreUp"};
    forms::CommandButton cmdExit{*this, "cmdExit"};

    // Copies, checks and tells; true when every file was restored. "&Restore" first checks
    // the password protection and asks.
    bool restore();

protected:
    void Form_Load() override;

private:
    // Guard test A with the company-details switch, the configuration read afresh.
    bool allowed();
    // "Restore the backup of ... made on ...?", default No.
    bool confirmed();
    // Copies the backup over the company's files and tells what stopped it; the folder that
    // keeps the files that were in use, or none when nothing was restored.
    std::optional<std::filesystem::path> copied();

    std::filesystem::path from_;
};

}  // namespace kestrane
