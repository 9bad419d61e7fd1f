#include "app/ChosenPrinter.h"

namespace kestrane {

void ChosenPrinter::forget() {
    session_.reset();
    chosen_ = false;
}

std::shared_ptr<print::PrintSurface> ChosenPrinter::open(std::string_view routine) {
    print::PrinterPort* printers = window_.app.printers();
    if (printers == nullptr) {
        window_.notAvailableYet("Printing");
        return nullptr;
    }
    if (output_ == Output::Session && session_) return session_;
    if (!chosen_ || output_ == Output::EachPrint) {
        const auto choice = window_.ui().choosePrinter(forms::PrinterRequest{title_, 1});
        if (!choice) window_.session.log.error(window_.operation(routine), 32755, "The printer dialog was cancelled");
        if (!choice && onCancel_ == OnCancel::AskAgain) return nullptr;
        target_ = choice ? print::PrintTarget{choice->printerName, choice->copies, choice->pdfPath}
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
    if (output_ == Output::Session) session_ = surface;
    return surface;
}

}  // namespace kestrane
