#pragma once
// The billing service's reads under the error convention of a window's routine: an error is
// logged with the window's name and the routine, and the bill goes on with what could be read
// (a record that cannot be read reads as blank, a list as empty).
#include <string>
#include <string_view>
#include <vector>

#include "app/Session.h"
#include "app/Window.h"
#include "billing/BillingService.h"
#include "print/PrinterPort.h"

namespace kestrane {

class BillReads {
public:
    BillReads(Session& session, std::string window)
        : session_(session), window_(std::move(window)), service_(session.store, session.dateForm) {}
    explicit BillReads(Window& window) : BillReads(window.session, window.name()) {}

    BillingService& service() { return service_; }
    // "Window_Routine", as the event log names an operation.
    std::string operation(std::string_view routine) const { return window_ + "_" + std::string(routine); }

    int propertyCount(std::string_view routine);
    PropertyRecord property(int n, std::string_view routine);
    std::vector<TenantRecord> tenants(std::string_view routine);
    // Whether a tenant of Tenant.dat has property n's tenant code.
    bool hasTenant(int n, std::string_view routine);

    // The configuration, the global message, the tenants and the ledger, read once.
    BillSources readSources(std::string_view routine);
    // The bill of property n, everything read afresh.
    Bill bill(int n, const BillRequest& request, std::string_view routine);
    // The bill of property n from sources read before (for a run of bills).
    Bill bill(int n, const BillRequest& request, const BillSources& sources, std::string_view routine);

    // "Apply Charges" ticked or cleared on the bill of property n on screen: its totals again,
    // and its two messages read afresh.
    void retotal(int n, BillSheet& sheet, bool applyCharges, std::string_view routine);

    // "Recalculate": the late fee of property n, read afresh, for the days late and the tax rate
    // typed. Under the periodic rule with days per period that read as 0 there is no fee, and
    // the error is logged.
    LateFee recalculateLateFee(int n, const std::string& daysLate, const std::string& taxRatePct,
                               std::string_view routine);

    // The properties with a tenant whose ledger holds a bill for the billing period.
    AlreadyBilled alreadyBilled(const std::string& billingPeriod, std::string_view routine);

    // Posts the bill of property n (BillingService::post), its errors logged under the routine.
    PostResult post(int n, const Date& billDate, const LateFee& lateFee, std::string_view routine,
                    const std::string& billingPeriod = {});

    // The bill as it prints, with the configuration read afresh.
    print::Drawing billDrawing(const BillSheet& sheet, std::string_view routine);

    // A step under the error convention; returns whether it ran.
    template <class F>
    bool step(std::string_view routine, F&& f) {
        return logged(session_.log, operation(routine), std::forward<F>(f));
    }

private:
    Session& session_;
    std::string window_;
    BillingService service_;
};

}  // namespace kestrane
