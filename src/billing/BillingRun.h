#pragma once
// A billing run over every property, as the billing screen's batch modes and kestrane-cli's
// `bill` do it: "Update Ledger without Printing", and "Print ALL Bills" with or without posting.
#include <functional>
#include <set>
#include <string>

#include "app/Session.h"
#include "billing/BillReads.h"
#include "core/files/PostingJournal.h"
#include "core/platform/Date.h"
#include "print/PrinterPort.h"

namespace kestrane {

// Reports the property about to be done, from 1, of `total`.
using RunProgress = std::function<void(int property, int total)>;

// What a run asks of the one who started it, and tells them on its way.
class BillingRunQuestions {
public:
    virtual ~BillingRunQuestions() = default;
    // "N properties were already billed for <period> (last on <date>).": whether to bill them
    // again; No leaves them out of the run.
    virtual bool billAgain(const std::string& alreadyBilled) = 0;
    // Where the next bill prints; none stops the run (the person has been told why).
    virtual print::PrintSurface* billSurface() = 0;
    // The messages of the run: a property that gets no bill, a posting that was not done whole
    // (what was not done, and why), and where a run that stopped stopped.
    virtual void noTenant(const std::string& message) = 0;
    virtual void notDone(const std::string& notDone, const std::string& why) = 0;
    virtual void stopped(const std::string& message) = 0;
};

// The run's questions put to the person in a window's message boxes; billSurface prints nowhere.
class WindowRunQuestions : public BillingRunQuestions {
public:
    explicit WindowRunQuestions(Window& window) : window_(window) {}
    bool billAgain(const std::string& alreadyBilled) override;
    print::PrintSurface* billSurface() override { return nullptr; }
    void noTenant(const std::string& message) override;
    void notDone(const std::string& notDone, const std::string& why) override;
    void stopped(const std::string& message) override;

protected:
    Window& window_;
};

// How a run ended: every property done, no property to bill, or stopped (the person told why).
enum class RunEnd { Done, NoProperties, Stopped };

class BillingRun {
public:
    // Reads under the error convention of the window named, whose routine names the run
    // ("UpdateLedger", "PrintAll") in the event log.
    BillingRun(Session& session, std::string window, BillingRunQuestions& questions, RunProgress progress = {})
        : session_(session), reads_(session, std::move(window)), questions_(questions), progress_(std::move(progress)) {}

    // The properties billed for `billingPeriod` already, when the person says not to bill them
    // again (asked once, before anything is posted); none otherwise.
    std::set<int> leftOutAsBilled(const std::string& billingPeriod, std::string_view routine);

    // "Update Ledger without Printing": the bill of every property that has a tenant is posted,
    // dated `billDate`, for `billingPeriod` (a property billed for it already only when the
    // person says so), and each one without a tenant is named. A posting that fails stops the
    // run.
    RunEnd updateLedger(const Date& billDate, const std::string& billingPeriod);

    // "Print ALL Bills" over properties 1 to `count`: the bill of every one with a tenant printed, each as its own
    // document of the run's output, in property order, and posted after it with `post` (a
    // property billed for the period already then only when the person says so). A bill that
    // cannot be printed or posted stops the run. Returns whether every property was done.
    bool printAll(int count, const Date& billDate, const std::string& billingPeriod, bool post);

private:
    bool postEach(int from, int reported);
    bool postTogether();
    bool writeTogether(const std::vector<HistoryRecord>& lines, const std::vector<PropertyChange>& changes,
                       const std::vector<int>& billed, const std::vector<PropertyRecord>& properties);
    bool toBill(int n, const PropertyRecord& p);
    void stoppedAt(int n, bool billed);
    bool print(const BillSheet& sheet);

    Session& session_;
    BillReads reads_;
    BillingRunQuestions& questions_;
    RunProgress progress_;
    // The run under way.
    int count_ = 0;
    Date billDate_;
    std::string billingPeriod_;
    std::set<int> leftOut_;
    std::vector<TenantRecord> tenants_;
    bool posted_ = false;
};

// "Update Ledger without Printing" from a window: "No Properties on File!" when there are none,
// the run, and "Ledger has been Updated" when every property was done (which it returns).
bool updateLedgerWithoutPrinting(Window& window, BillingRunQuestions& questions, const Date& billDate,
                                 const std::string& billingPeriod, const RunProgress& progress = {});
// The same with the questions put in the window's message boxes.
bool updateLedgerWithoutPrinting(Window& window, const Date& billDate, const std::string& billingPeriod,
                                 const RunProgress& progress = {});

}  // namespace kestrane
