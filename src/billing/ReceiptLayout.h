#pragma once
// The printed receipt: a fixed form of positioned texts inside a bordered block 9435 by 5115
// twips, printed alone on a page or two to a page (an upper and a lower block). The queue holds
// the receipts of the two-per-page layout until a page is full.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "print/PrintSurface.h"

namespace kestrane {

// What one receipt prints, as the receipts window shows it. The printer trims the texts, so
// fixed-length record fields may be given as they are.
struct ReceiptForm {
    std::string landlordName;     // HeadingName
    std::string landlordAddress;  // HeadingAddress
    std::string date;             // the receipt date as date text
    std::string tenantName;
    std::string tenantAddress1;
    std::string tenantAddress2;
    std::string amount;     // as typed, printed untouched
    std::string reference;  // whole, although the ledger keeps only 16 characters
    std::string paidTo;     // the "Paid to (date)" text
    std::string balance;    // the account balance as shown; printed as "######.00"
};

enum class ReceiptsPerPage { One, Two };

class ReceiptPrinter {
public:
    static constexpr double kBlockWidth = 9435;
    static constexpr double kBlockHeight = 5115;

    // One page with the receipt alone, then the end of the document.
    static void printAlone(print::PrintSurface& surface, const ReceiptForm& receipt);
    // One page of the two-per-page layout with the upper receipt and, when given, the lower
    // one, then the end of the document.
    static void printTwo(print::PrintSurface& surface, const ReceiptForm& upper, const ReceiptForm* lower);
};

// The receipts waiting for the two-per-page layout. A receipt waits until a page holds two,
// then the pair is printed; flush() prints a receipt left waiting alone (the receipts window
// calls it when it closes, so no receipt is dropped). A page whose printer cannot be opened
// (the printer dialog cancelled) is not printed and its receipts keep waiting, in order.
class ReceiptQueue {
public:
    // The surface of one page's document, or nothing when it cannot be printed now.
    using OpenPage = std::function<std::shared_ptr<print::PrintSurface>()>;

    explicit ReceiptQueue(OpenPage openPage) : openPage_(std::move(openPage)) {}

    // Adds the receipt and prints every full page; false when a full page could not be printed.
    bool add(const ReceiptForm& receipt);
    // Prints every waiting receipt, the last one alone in the upper block when it has no
    // partner; false when a page could not be printed.
    bool flush();
    std::size_t waiting() const { return waiting_.size(); }

private:
    // Prints pages while at least `least` receipts wait; false at the first page not printed.
    bool printPages(std::size_t least);

    OpenPage openPage_;
    std::deque<ReceiptForm> waiting_;
};

}  // namespace kestrane
