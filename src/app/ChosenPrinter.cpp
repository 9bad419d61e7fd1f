/*
 * Opens the output for a window's printing, and makes a preview control follow its print control.
 * open shows the printer dialog when no choice is held yet, or for every print in EachPrint mode,
 * and keeps the chosen target. It then opens that target through the app's PrinterPort; in Session
 * mode the surface is kept, so later prints reuse it until forget. print and preview each run the
 * drawing as a step of the routine.
 */
#include "app/ChosenPrinter.h"

#include "forms/Control.h"

namespace kestrane {

void ChosenPrinter::forget() {
    session_.reset();
    chosen_ = false;
}

print::PrinterPort* ChosenPrinter::printers() {
    print::PrinterPort* printers = window_.app.printers();
    if (printers == nullptr) window_.notAvailableYet("Printing");
    return printers;
}

void ChosenPrinter::preview(std::string_view routine, const print::Drawing& draw) {
    if (print::PrinterPort* port = printers())
        port->preview(title_, target_.paper, [&](print::PrintSurface& surface) {
            window_.step(routine, [&] { draw(surface); });
        });
}

void ChosenPrinter::print(std::string_view routine, const print::Drawing& draw) {
    if (auto surface = open(routine)) window_.step(routine, [&] { draw(*surface); });
}

std::shared_ptr<print::PrintSurface> ChosenPrinter::open(std::string_view routine) {
    print::PrinterPort* printers = this->printers();
    if (printers == nullptr) return nullptr;
    // In Session mode a surface already opened is returned with no dialog.
    if (output_ == Output::Session && session_) return session_;
    if (!chosen_ || output_ == Output::EachPrint) {
        const auto choice = window_.ui().choosePrinter(forms::PrinterRequest{title_, 1});
        if (!choice) window_.session.log.error(window_.operation(routine), 32755, "The printer dialog was cancelled");
        // With UseCurrent a cancel goes on with a default PrintTarget. With AskAgain nothing is
        // returned and chosen_ stays as it was, so the dialog shows again next time.
        if (!choice && onCancel_ == OnCancel::AskAgain) return nullptr;
        target_ = choice ? print::PrintTarget{choice->printerName, choice->copies, choice->pdfPath, choice->paper}
                         : print::PrintTarget{};
        chosen_ = true;
    }
    std::shared_ptr<print::PrintSurface> surface = printers->open(target_);
    if (!surface) {
        const std::string where = target_.pdfPath.empty() ? "The printer" : "The file " + target_.pdfPath;
        window_.session.log.error(window_.operation(routine), 68, "Device unavailable");
        window_.tell(where + " could not be opened for printing. Nothing was printed.", forms::MsgButtons::OK,
                     forms::MsgIcon::Exclamation);
        return nullptr;
    }
    // Only a surface that opened is kept for the session.
    if (output_ == Output::Session) session_ = surface;
    return surface;
}

void standBeside(forms::Control& preview, forms::Control& print) {
    const auto follow = [&preview](forms::Control& shown, forms::Property changed) {
        if (changed != forms::Property::Visible && changed != forms::Property::Enabled && changed != forms::Property::All)
            return;
        preview.setVisible(shown.visible());
        preview.setEnabled(shown.enabled());
    };
    // Applied once at once so the preview matches now, then again on every change of the print
    // control's Visible or Enabled.
    follow(print, forms::Property::All);
    print.observe(follow);
}

}  // namespace kestrane
