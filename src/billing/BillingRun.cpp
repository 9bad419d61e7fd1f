#include "billing/BillingRun.h"

#include <vector>

#include "billing/BillLayout.h"
#include "billing/BillPosting.h"
#include "billing/BillSheetFill.h"
#include "core/files/LedgerFile.h"
#include "core/files/PropertyFile.h"
#include "core/platform/FileSystem.h"
#include "core/records/RecordCodec.h"

namespace kestrane {

namespace {
constexpr const char* kUpdate = "UpdateLedger";
constexpr const char* kPrintAll = "PrintAll";
}  // namespace

bool WindowRunQuestions::billAgain(const std::string& alreadyBilled) {
    return window_.tell(alreadyBilled + " Bill them again?", forms::MsgButtons::YesNo, forms::MsgIcon::Question, 2) ==
           forms::MsgAnswer::Yes;
}

void WindowRunQuestions::noTenant(const std::string& message) { window_.tell(message); }

void WindowRunQuestions::notDone(const std::string& notDone, const std::string& why) { window_.tellNotDone(notDone, why); }

void WindowRunQuestions::stopped(const std::string& message) {
    window_.tell(message, forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
}

std::set<int> BillingRun::leftOutAsBilled(const std::string& billingPeriod, std::string_view routine) {
    const AlreadyBilled billed = reads_.alreadyBilled(billingPeriod, routine);
    if (billed.properties.empty() || questions_.billAgain(alreadyBilledText(billed, billingPeriod))) return {};
    return {billed.properties.begin(), billed.properties.end()};
}

void BillingRun::stoppedAt(int n, bool billed) {
    const std::string where = "property " + std::to_string(n) + " of " + std::to_string(count_);
    questions_.stopped(billed ? "The billing run has stopped: the properties after " + where + " have not been billed."
                              : "The billing run has stopped: " + where + " and the ones after it have not been billed.");
}

// Reports property n and says whether it is to be billed: not one left out, and one with a
// tenant (one without is named in a message).
bool BillingRun::toBill(int n, const PropertyRecord& p) {
    if (progress_) progress_(n, count_);
    if (leftOut_.contains(n)) return false;
    if (tenantOf(p, tenants_)) return true;
    questions_.noTenant("No Tenant for " + storedText(p.PropertyName, 40) + " No Bill will be printed");
    return false;
}

RunEnd BillingRun::updateLedger(const Date& billDate, const std::string& billingPeriod) {
    count_ = reads_.propertyCount(kUpdate);
    if (count_ == 0) return RunEnd::NoProperties;
    billDate_ = billDate;
    billingPeriod_ = billingPeriod;
    posted_ = false;
    // A run that stops leaves every property billed once or not at all: a bill's lines go to
    // the ledger in one write, and its one-time items are taken off only after them.
    leftOut_ = leftOutAsBilled(billingPeriod, kUpdate);
    tenants_ = reads_.tenants(kUpdate);
    return postTogether() ? RunEnd::Done : RunEnd::Stopped;
}

// Posts the bills from property `from` on one at a time, each in its own posting; the
// properties up to `reported` were reported and named already. Returns whether every one was
// done.
bool BillingRun::postEach(int from, int reported) {
    for (int n = from; n <= count_; ++n) {
        if (n <= reported) {
            if (leftOut_.contains(n) || !tenantOf(reads_.property(n, kUpdate), tenants_)) continue;
        } else if (!toBill(n, reads_.property(n, kUpdate))) {
            continue;
        }
        const PostResult posted = reads_.post(n, billDate_, {}, kUpdate, billingPeriod_);
        if (posted.outcome == Posting::NotWritten || posted.outcome == Posting::NotCleared) {
            questions_.notDone(notPostedText(posted), posted.why);
            stoppedAt(n, posted.billed());
            return false;
        }
    }
    return true;
}

// Posts every bill in one posting: one journal, one write of all their lines to the ledger and
// then the records' one-time items taken off, so the disk is flushed a few times for the whole
// run rather than for each bill. Bills stop joining the posting at one that the ledger would
// not hold; that one and those after it are posted one at a time, and so are all of them when
// the joint posting cannot be written (each bill then says for itself what was and was not
// written). Returns whether every property was done.
bool BillingRun::postTogether() {
    std::vector<PropertyRecord> properties;
    int held = 0;
    const bool read = reads_.step(kUpdate, [&] {
        // A posting an earlier run left half-done is finished before this one.
        PostingJournal(session_.store).finish();
        PropertyFile file(session_.store);
        file.open(false);
        properties = file.readAll();
        LedgerFile ledger(session_.store);
        ledger.open();
        held = ledger.count();
    });
    if (!read || static_cast<int>(properties.size()) < count_) return postEach(1, 0);

    std::vector<HistoryRecord> lines;
    std::vector<PropertyChange> changes;
    std::vector<int> billed;
    int reported = 0, alone = 0;
    for (int n = 1; n <= count_; ++n) {
        reported = n;
        const PropertyRecord& p = properties[static_cast<std::size_t>(n - 1)];
        if (!toBill(n, p)) continue;
        auto bill = billLines(p, {}, billDate_, session_.today(), session_.dateForm, billingPeriod_);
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

// Writes the joint posting; false when it was not written whole (posted_ then says whether the
// lines are in the ledger, the person having been told).
bool BillingRun::writeTogether(const std::vector<HistoryRecord>& lines, const std::vector<PropertyChange>& changes,
                               const std::vector<int>& billed, const std::vector<PropertyRecord>& properties) {
    PostingJournal journal(session_.store);
    const bool written = reads_.step(kUpdate, [&] {
        LedgerFile ledger(session_.store);
        ledger.open();
        journal.begin(ledger.count() + 1, lines, changes);
        try {
            ledger.appendAll(lines);
        } catch (...) {
            reads_.step(kUpdate, [&] { journal.end(); });
            throw;
        }
    });
    if (!written) return false;
    posted_ = true;
    // The records are taken off together: Property.dat is written anew beside itself and
    // renamed over, so it holds every bill's change or none.
    const auto uncleared = failureOf(session_.log, reads_.operation(kUpdate), [&] {
        if (changes.empty()) return;
        PropertyFile file(session_.store);
        // Nothing reads the old file through its channel afterwards.
        file.close();
        std::string bytes = fsys::readFile(file.file());
        for (const auto& c : changes)
            bytes.replace(static_cast<std::size_t>(c.n - 1) * PropertyRecord::kSize, PropertyRecord::kSize,
                          encodeRecord(c.after));
        fsys::replaceFile(file.file(), bytes);
    });
    reads_.step(kUpdate, [&] { journal.end(); });
    if (!uncleared) return true;
    std::string names;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const int n = changes[i].n;
        names += (i == 0 ? "" : i + 1 == changes.size() ? " and " : ", ") +
                 propertyNamed(properties[static_cast<std::size_t>(n - 1)], n);
    }
    questions_.notDone(changes.size() == 1
                           ? "The bill of " + names +
                                 " was posted to the ledger, but its one-time charges could not be taken off. Clear "
                                 "them before its next bill, or they will be billed again."
                           : "The bills of " + names +
                                 " were posted to the ledger, but their one-time charges could not be taken off. "
                                 "Clear them before their next bills, or they will be billed again.",
                       *uncleared);
    stoppedAt(billed.back(), true);
    return false;
}

// Prints one bill as its own document of the run's output, with the configuration read
// afresh; false when it could not be printed (logged).
bool BillingRun::print(const BillSheet& sheet) {
    print::PrintSurface* surface = questions_.billSurface();
    if (!surface) return false;
    const print::Drawing draw = reads_.billDrawing(sheet, kPrintAll);
    return reads_.step(kPrintAll, [&] { draw(*surface); });
}

bool BillingRun::printAll(int count, const Date& billDate, const std::string& billingPeriod, bool post) {
    count_ = count;
    // A bill left out as billed already for the period is neither printed nor posted again.
    leftOut_ = post ? leftOutAsBilled(billingPeriod, kPrintAll) : std::set<int>{};
    BillRequest request;
    request.billDate = billDate;
    request.billingPeriod = billingPeriod;
    const BillSources sources = reads_.readSources(kPrintAll);
    bool done = true;
    for (int n = 1; n <= count && done; ++n) {
        if (progress_) progress_(n, count);
        if (leftOut_.contains(n)) continue;
        const Bill bill = reads_.bill(n, request, sources, kPrintAll);
        if (!bill.tenantFound) {
            questions_.noTenant("No Tenant for " + trimmed(reads_.property(n, kPrintAll).PropertyName) +
                                ". No Bill will be printed");
            continue;
        }
        if (!print(bill.sheet)) return false;
        if (!post) continue;
        const PostResult posted = reads_.post(n, billDate, LateFee{}, kPrintAll, billingPeriod);
        if (!notPostedText(posted).empty()) questions_.notDone(notPostedText(posted), posted.why);
        done = posted.billed();
    }
    return done;
}

bool updateLedgerWithoutPrinting(Window& window, BillingRunQuestions& questions, const Date& billDate,
                                 const std::string& billingPeriod, const RunProgress& progress) {
    const RunEnd end = BillingRun(window.session, window.name(), questions, progress).updateLedger(billDate, billingPeriod);
    if (end == RunEnd::NoProperties) window.tell("No Properties on File!");
    if (end == RunEnd::Done) window.tell("Ledger has been Updated");
    return end == RunEnd::Done;
}

bool updateLedgerWithoutPrinting(Window& window, const Date& billDate, const std::string& billingPeriod,
                                 const RunProgress& progress) {
    WindowRunQuestions questions(window);
    return updateLedgerWithoutPrinting(window, questions, billDate, billingPeriod, progress);
}

}  // namespace kestrane
