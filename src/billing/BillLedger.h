#pragma once
// What a bill reads of the ledger: for each property, the balance up to and including its last
// end-of-bill marker and the receipts after it, gathered in one pass over History.dat and kept
// up to date with the lines a run posts.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/files/LedgerFile.h"
#include "core/records/HistoryRecord.h"

namespace kestrane {

struct PropertyBalance {
    // The running balance over the property's lines up to its last marker, each amount and the
    // balance after each line in cents; over all its lines when it has no marker yet. Charges
    // posted after the marker (a late fee charged with a receipt, a line added in the ledger)
    // are owed too and count here, so that the next bill's amount due is the ledger's balance.
    double previousBalance = 0;
    // The receipts, each in cents, of its lines after that marker; 0 without a marker.
    double sincePaid = 0;
};

class BillLedger {
public:
    BillLedger() = default;
    // Every line of the ledger, in file order.
    static BillLedger read(const LedgerFile& ledger);

    // Takes in a line appended after the ones read.
    void add(const HistoryRecord& line);
    void add(const std::vector<HistoryRecord>& lines) {
        for (const auto& line : lines) add(line);
    }

    // Whether the ledger holds no line at all (then a bill shows both amounts blank).
    bool empty() const { return lines_ == 0; }
    PropertyBalance balance(const std::string& propertyId) const;

private:
    struct Account {
        double running = 0;
        double atMarker = 0;
        double sinceMarker = 0;
        double chargedSinceMarker = 0;
        bool marked = false;

        void add(float charges, float tax, float receipts, bool marker);
    };
    std::unordered_map<std::string, Account> accounts_;
    long lines_ = 0;
};

// Whether a line is an end-of-bill marker: its description begins with the marker's text.
bool isBillMarker(const HistoryRecord& line);

}  // namespace kestrane
