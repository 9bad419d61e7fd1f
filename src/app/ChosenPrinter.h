#pragma once
// The printer a window prints on: the printer dialog is shown the first time, and its choice
// holds until the window forgets it (a new run, a new window session).
#include <memory>
#include <string>
#include <string_view>

#include "app/Window.h"
#include "print/PrinterPort.h"

namespace kestrane {

class ChosenPrinter {
public:
    // What a cancelled printer dialog means: print on the printer that is current (logged), or
    // print nothing this time and ask again the next.
    enum class OnCancel { UseCurrent, AskAgain };

    ChosenPrinter(Window& window, std::string title, OnCancel onCancel)
        : window_(window), title_(std::move(title)), onCancel_(onCancel) {}

    void forget() { chosen_ = false; }
    // A document on the chosen printer; nothing when the program has no printers or the
    // dialog was cancelled and a cancel asks again.
    std::unique_ptr<print::PrintSurface> open(std::string_view routine);

private:
    Window& window_;
    std::string title_;
    OnCancel onCancel_;
    bool chosen_ = false;
    print::PrintTarget target_;
};

}  // namespace kestrane
