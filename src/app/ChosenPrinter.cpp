#include "app/ChosenPrinter.h"

namespace kestrane {

std::unique_ptr<print::PrintSurface> ChosenPrinter::open(std::string_view routine) {
    print::PrinterPort* printers = window_.app.printers();
    if (printers == nullptr) {
        window_.notAvailableYet("Printing");
        return nullptr;
    }
    if (!chosen_) {
        const auto choice = window_.ui().choosePrinter(forms::PrinterRequest{title_, 1});
        if (choice) {
            target_ = print::PrintTarget{choice->printerName, choice->copies, choice->pdfPath};
        } else if (onCancel_ == OnCancel::AskAgain) {
            return nullptr;
        } else {
            window_.session.log.error(window_.operation(routine), 32755, "The printer dialog was cancelled");
        }
        chosen_ = true;
    }
    auto surface = printers->open(target_);
    if (!surface) {
        const std::string where = target_.pdfPath.empty() ? "The printer" : "The file " + target_.pdfPath;
        window_.session.log.error(window_.operation(routine), 68, "Device unavailable");
        window_.tell(where + " could not be opened for printing. Nothing was printed.", forms::MsgButtons::OK,
                     forms::MsgIcon::Exclamation);
    }
    return surface;
}

}  // namespace kestrane
