#pragma once
// The only way a form model reaches the person or the desktop. The Qt front end implements
// it with real dialogs; ScriptedUi answers from queues for tests and the command line.
#include <optional>
#include <string>
#include <vector>

#include "core/platform/Paper.h"

namespace kestrane::forms {

class Form;

// The page name that opens the help at its index of keywords rather than at a page.
inline const std::string HelpIndex = "keywords";

enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
// Numbered as the classic message box numbers its answers.
enum class MsgAnswer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct Message {
    std::string text{};
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 1;  // 1..3, counted from the left
    std::string title{};      // empty: the program's title

    friend bool operator==(const Message&, const Message&) = default;
};

// The answers of the buttons from left to right.
std::vector<MsgAnswer> answersOf(MsgButtons buttons);
// The answer of the default button; a default beyond the last button means the first.
MsgAnswer defaultAnswer(const Message& message);

struct InputRequest {
    std::string prompt{};
    std::string title{};
    std::string defaultText{};
};

struct PrinterRequest {
    std::string title{};
    int copies = 1;
};

// Either a printer with a number of copies, or a PDF file to write instead, and the paper.
struct PrinterChoice {
    std::string printerName{};
    int copies = 1;
    std::string pdfPath{};
    Paper paper = Paper::Local;

    bool toPdf() const { return !pdfPath.empty(); }
    friend bool operator==(const PrinterChoice&, const PrinterChoice&) = default;
};

struct FontChoice {
    std::string name{};
    double size = 10;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

struct FileRequest {
    std::string title{};
    // Pairs of description and patterns, bar-separated: "Text files (*.txt)|*.txt|All files|*.*".
    std::string filter{};
    std::string folder{};    // where the dialog starts
    std::string fileName{};  // the name it offers
};

struct FolderRequest {
    std::string title{};
    std::string folder{};
};

class Ui {
public:
    virtual ~Ui() = default;

    virtual MsgAnswer message(const Message& message) = 0;
    // Called by Form::show once the form is loaded and visible. A modal show returns when
    // the form has been hidden or unloaded.
    virtual void showForm(Form& form, bool modal) = 0;
    // Empty when the person cancels.
    virtual std::optional<std::string> inputBox(const InputRequest& request) = 0;
    virtual std::optional<PrinterChoice> choosePrinter(const PrinterRequest& request) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& initial) = 0;
    virtual std::optional<std::string> openFile(const FileRequest& request) = 0;
    virtual std::optional<std::string> saveFile(const FileRequest& request) = 0;
    virtual std::optional<std::string> chooseFolder(const FolderRequest& request) = 0;
    virtual void beep() = 0;
    // The run is over: every window goes and the program stops once the current event is done.
    virtual void endProgram() = 0;
    // Opens the help at a page named by its file, with an optional place on it
    // ("receipts.html#late-fees"), or at its index of keywords for HelpIndex.
    virtual void showHelp(const std::string& page) = 0;
};

}  // namespace kestrane::forms
