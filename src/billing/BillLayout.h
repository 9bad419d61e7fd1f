#pragma once
// The printed bill: one document per bill on a printing surface. From the top: the logos and
// the heading (or a return address for double-window envelopes), the mailing block with the
// tenant's address box, the bill date, the property and the fold marks, the balance box, the
// table of charges, the summary with the amount due, the messages, and below a tear-off line
// the remittance advice.
#include <filesystem>

#include "billing/BillSheet.h"
#include "core/records/LandlordRecord.h"

namespace kestrane {

class EventLog;

namespace print {
class PrintSurface;
}

class BillPrinter {
public:
    // The routine name under which errors while printing a bill are logged.
    static constexpr const char* kOperation = "BillsPostPrintFrm_Form_Load";

    // The landlord record gives the heading fonts, the title, the money symbol, the tax name,
    // the logos and the heading position. The logo's stored path (LogoFolder, "\", LogoFile)
    // is found under `programFolder` when it is relative.
    BillPrinter(const LandlordRecord& landlord, std::filesystem::path programFolder, EventLog& log)
        : landlord_(landlord), programFolder_(std::move(programFolder)), log_(log) {}

    // Prints the bill and ends its document. A logo that cannot be read is logged and left
    // out; the rest of the bill is printed all the same.
    void print(print::PrintSurface& surface, const BillSheet& sheet) const;

private:
    const LandlordRecord& landlord_;
    std::filesystem::path programFolder_;
    EventLog& log_;
};

}  // namespace kestrane
