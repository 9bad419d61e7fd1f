#include "billing/BillingRun.h"

#include <optional>
#include <vector>

#include "billing/BillPosting.h"
#include "billing/BillSheetFill.h"
#include "core/files/LedgerFile.h"
#include "core/files/PostingJournal.h"
#include "core/files/PropertyFile.h"
#include "core/platform/FileSystem.h"
#include "core/records/RecordCodec.h"

namespace kestrane {

namespace {
constexpr const char* kRoutine = "UpdateLedger";

std::string named(const PropertyRecord& p, int n) {
    const std::string id = trimmed(p.PropertyId);
    return id.empty() ? "property number " + std::to_string(n) : "property " + id;
}

// What a run does the same way for every property.
struct Run {
    Window& window;
    BillingService& billing;
    int count;
    Date billDate;
    const std::string& billingPeriod;
    const RunProgress& progress;
    std::set<int> leftOut;
    std::vector<TenantRecord> tenants;

    void stopped(int n, bool billed) {
        const std::string where = "property " + std::to_string(n) + " of " + std::to_string(count);
        window.tell(billed ? "The billing run has stopped: the properties after " + where + " have not been billed."
                           : "The billing run has stopped: " + where + " and the ones after it have not been billed.",
                    forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
    }

    // Reports property n and says whether it is to be billed: not one left out, and one with a
    // tenant (one without is named in a message).
    bool toBill(int n, const PropertyRecord& p) {
        if (progress) progress(n, count);
        if (leftOut.contains(n)) return false;
        if (tenantOf(p, tenants)) return true;
        window.tell("No Tenant for " + storedText(p.PropertyName, 40) + " No Bill will be printed");
        return false;
    }

    // Posts the bills from property `from` on one at a time, each in its own posting; the
    // properties up to `reported` were reported and named already. Returns whether every one
    // was done.
    bool postEach(int from, int reported) {
        for (int n = from; n <= count; ++n) {
            if (n <= reported) {
                if (leftOut.contains(n) || !tenantOf(billing.property(n, kRoutine), tenants)) continue;
            } else if (!toBill(n, billing.property(n, kRoutine))) {
                continue;
            }
            const PostResult posted = billing.post(n, billDate, {}, kRoutine, billingPeriod);
            if (posted.outcome == Posting::NotWritten || posted.outcome == Posting::NotCleared) {
                stopped(n, posted.billed());
                return false;
            }
        }
        return true;
    }

    // Posts every bill in one posting: one journal, one write of all their lines to the ledger
    // and then the records' one-time items taken off, so the disk is flushed a few times for
    // the whole run rather than for each bill. Bills stop joining the posting at one that the
    // ledger would not hold; that one and those after it are posted one at a time, and so are
    // all of them when the joint posting cannot be written (each bill then says for itself
    // what was and was not written). Returns whether every property was done.
    bool postTogether() {
        std::vector<PropertyRecord> properties;
        int held = 0;
        const auto unread = failureOf(window.session.log, window.operation(kRoutine), [&] {
            // A posting an earlier run left half-done is finished before this one.
            PostingJournal(window.session.store).finish();
            PropertyFile file(window.session.store);
            file.open(false);
            properties = file.readAll();
            LedgerFile ledger(window.session.store);
            ledger.open();
            held = ledger.count();
        });
        if (unread || static_cast<int>(properties.size()) < count) return postEach(1, 0);

        std::vector<HistoryRecord> lines;
        std::vector<PropertyChange> changes;
        std::vector<int> billed;
        int reported = 0, alone = 0;
        for (int n = 1; n <= count; ++n) {
            reported = n;
            const PropertyRecord& p = properties[static_cast<std::size_t>(n - 1)];
            if (!toBill(n, p)) continue;
            auto bill = billLines(p, {}, billDate, window.session.today(), window.session.dateForm, billingPeriod);
            if (static_cast<std::size_t>(held) + lines.size() + bill.size() > static_cast<std::size_t>(kMaxRecords)) {
                alone = n;
                break;
            }
            lines.insert(lines.end(), bill.begin(), bill.end());
            billed.push_back(n);
            const PropertyRecord after = withOneTimeItemsBilled(p);
            if (encodeRecord(after) != encodeRecord(p)) changes.push_back({n, after});
        }
        if (!billed.empty() && !writeTogether(lines, changes, billed, properties)) {
            if (posted_) return false;
            return postEach(billed.front(), reported);
        }
        return alone == 0 || postEach(alone, reported);
    }

    // Writes the joint posting; false when it was not written whole (posted_ then says whether
    // the lines are in the ledger, the person having been told).
    bool writeTogether(const std::vector<HistoryRecord>& lines, const std::vector<PropertyChange>& changes,
                       const std::vector<int>& billed, const std::vector<PropertyRecord>& properties) {
        Session& session = window.session;
        PostingJournal journal(session.store);
        const auto unwritten = failureOf(session.log, window.operation(kRoutine), [&] {
            LedgerFile ledger(session.store);
            ledger.open();
            journal.begin(ledger.count() + 1, lines, changes);
            try {
                ledger.appendAll(lines);
            } catch (...) {
                logged(session.log, window.operation(kRoutine), [&] { journal.end(); });
                throw;
            }
        });
        if (unwritten) return false;
        posted_ = true;
        // The records are taken off together: Property.dat is written anew beside itself and
        // renamed over, so it holds every bill's change or none.
        const auto uncleared = failureOf(session.log, window.operation(kRoutine), [&] {
            if (changes.empty()) return;
            PropertyFile file(session.store);
            // Nothing reads the old file through its channel afterwards.
            file.close();
            std::string bytes = fsys::readFile(file.file());
            for (const auto& c : changes)
                bytes.replace(static_cast<std::size_t>(c.n - 1) * PropertyRecord::kSize, PropertyRecord::kSize,
                              encodeRecord(c.after));
            fsys::replaceFile(file.file(), bytes);
        });
        logged(session.log, window.operation(kRoutine), [&] { journal.end(); });
        if (!uncleared) return true;
        std::string names;
        for (std::size_t i = 0; i < changes.size(); ++i) {
            const int n = changes[i].n;
            names += (i == 0 ? "" : i + 1 == changes.size() ? " and " : ", ") + named(properties[static_cast<std::size_t>(n - 1)], n);
        }
        window.tellNotDone(changes.size() == 1
                               ? "The bill of " + names +
                                     " was posted to the ledger, but its one-time charges could not be taken off. Clear "
                                     "them before its next bill, or they will be billed again."
                               : "The bills of " + names +
                                     " were posted to the ledger, but their one-time charges could not be taken off. "
                                     "Clear them before their next bills, or they will be billed again.",
                           *uncleared);
        stopped(billed.back(), true);
        return false;
    }

    bool posted_ = false;
};
}  // namespace

std::string alreadyBilledText(const AlreadyBilled& billed, const std::string& billingPeriod) {
    return std::to_string(billed.properties.size()) + " properties were already billed for " + trimmed(billingPeriod) +
           " (last on " + billed.lastDate + ").";
}

std::set<int> leftOutAsBilled(Window& window, const std::string& billingPeriod, std::string_view routine) {
    const AlreadyBilled billed = BillingService(window).alreadyBilled(billingPeriod, routine);
    if (billed.properties.empty()) return {};
    if (window.tell(alreadyBilledText(billed, billingPeriod) + " Bill them again?", forms::MsgButtons::YesNo,
                    forms::MsgIcon::Question, 2) == forms::MsgAnswer::Yes)
        return {};
    return {billed.properties.begin(), billed.properties.end()};
}

bool updateLedgerWithoutPrinting(Window& window, const Date& billDate, const std::string& billingPeriod,
                                 const RunProgress& progress) {
    BillingService billing(window);
    const int count = billing.propertyCount(kRoutine);
    if (count == 0) {
        window.tell("No Properties on File!");
        return false;
    }
    // A run that stops leaves every property billed once or not at all: a bill's lines go to
    // the ledger in one write, and its one-time items are taken off only after them.
    Run run{window, billing, count, billDate, billingPeriod, progress, leftOutAsBilled(window, billingPeriod, kRoutine), {}};
    run.tenants = billing.tenants(kRoutine);
    if (!run.postTogether()) return false;
    window.tell("Ledger has been Updated");
    return true;
}

}  // namespace kestrane
