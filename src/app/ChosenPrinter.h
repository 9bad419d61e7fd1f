#pragma once
// The printer a window prints on, chosen in the printer dialog.
//
// A window that prints a session (a billing run, the billing screen, the receipts window) shows
// the dialog once and prints everything of the session into one output: one file that holds
// every page printed, or one printer that gets each document as a job of its own. The output is
// ended, and the file complete, when the session ends (forget(), or the window goes away); the
// next print shows the dialog again, which asks before a file is replaced. A window that prints
// one document at a time shows the dialog for every print, and each document ends when the
// caller lets it go.
#include <memory>
#include <string>
#include <string_view>

#include "app/Window.h"
#include "print/PrinterPort.h"

namespace kestrane {

class ChosenPrinter {
public:
    // What a cancelled printer dialog means: print on the printer that is current, or print
    // nothing this time and ask again the next. Either way the cancel is logged.
    enum class OnCancel { UseCurrent, AskAgain };
    enum class Output { EachPrint, Session };

    ChosenPrinter(Window& window, std::string title, OnCancel onCancel, Output output = Output::EachPrint)
        : window_(window), title_(std::move(title)), onCancel_(onCancel), output_(output) {}
    ChosenPrinter(const ChosenPrinter&) = delete;
    ChosenPrinter& operator=(const ChosenPrinter&) = delete;

    // Ends the session's output and forgets the choice.
    void forget();
    // Where the next document goes; nothing when the program has no printers, the output
    // cannot be opened (the person is told), or the dialog was cancelled and a cancel asks again.
    std::shared_ptr<print::PrintSurface> open(std::string_view routine);
    // Shows what `draw` prints on the paper last chosen in the dialog (the locale's before one
    // is chosen), each drawing a step of `routine`. Neither the printer nor the output of the
    // session changes.
    void preview(std::string_view routine, const print::Drawing& draw);
    // Prints what `draw` draws as one document (open(), then the drawing as a step of `routine`).
    void print(std::string_view routine, const print::Drawing& draw);

private:
    // The program's printers; nothing, with the person told, when it has none.
    print::PrinterPort* printers();

    Window& window_;
    std::string title_;
    OnCancel onCancel_;
    Output output_;
    bool chosen_ = false;
    print::PrintTarget target_;
    std::shared_ptr<print::PrintSurface> session_;  // the session's output, once opened
};

// A preview control stands beside its print control: shown and enabled whenever that one is.
void standBeside(forms::Control& preview, forms::Control& print);

}  // namespace kestrane
