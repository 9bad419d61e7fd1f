/*
 * Wraps BillingService calls in step, so an error is logged under "Window_Routine" and the caller
 * keeps the default value it started with. Composite reads call the single reads, so each part is
 * logged and defaulted on its own. The service's bill and post calls themselves run outside step.
 */
#include "billing/BillReads.h"

#include "billing/BillArithmetic.h"
#include "billing/BillLayout.h"

namespace kestrane {

int BillReads::propertyCount(std::string_view routine) {
    int n = 0;
    // If the count cannot be read it stays 0, so the caller sees no properties.
    step(routine, [&] { n = service_.propertyCount(); });
    return n;
}

PropertyRecord BillReads::property(int n, std::string_view routine) {
    PropertyRecord p;
    step(routine, [&] { p = service_.property(n); });
    return p;
}

std::vector<TenantRecord> BillReads::tenants(std::string_view routine) {
    std::vector<TenantRecord> all;
    step(routine, [&] { all = service_.tenants(); });
    return all;
}

bool BillReads::hasTenant(int n, std::string_view routine) {
    // Reads the property and the whole tenant list afresh on every call.
    return tenantOf(property(n, routine), tenants(routine)) != nullptr;
}

BillSources BillReads::readSources(std::string_view routine) {
    BillSources s;
    step(routine, [&] { s.landlord = service_.landlord(); });
    step(routine, [&] { s.globalMessage = service_.globalMessage(); });
    s.tenants = tenants(routine);
    step(routine, [&] { s.ledger = service_.ledger(); });
    return s;
}

Bill BillReads::bill(int n, const BillRequest& request, std::string_view routine) {
    // Reads every source once, for this one bill only.
    return bill(n, request, readSources(routine), routine);
}

Bill BillReads::bill(int n, const BillRequest& request, const BillSources& sources, std::string_view routine) {
    return service_.bill(property(n, routine), request, sources);
}

void BillReads::retotal(int n, BillSheet& sheet, bool applyCharges, std::string_view routine) {
    step(routine, [&] { sheet.globalMessage = trimmed(service_.globalMessage()); });
    // A failed global-message read leaves the sheet's previous message, while a failed property
    // read gives a blank record and so a blank message.
    sheet.propertyMessage = trimmed(property(n, routine).PropertyMessage);
    fillTotals(sheet, applyCharges);
}

LateFee BillReads::recalculateLateFee(int n, const std::string& daysLate, const std::string& taxRatePct,
                                      std::string_view routine) {
    const auto fee = computeLateFee(property(n, routine), daysLate, taxRatePct);
    // An empty result is logged as a division by zero and answered with a default LateFee.
    if (!fee) {
        session_.log.error(operation(routine), err::DivisionByZero, "Division by zero");
        return {};
    }
    return *fee;
}

AlreadyBilled BillReads::alreadyBilled(const std::string& billingPeriod, std::string_view routine) {
    std::map<std::string, std::string> bills;
    step(routine, [&] { bills = service_.billsOfPeriod(billingPeriod); });
    // With no bills for the period, neither the tenants nor the properties are read.
    if (bills.empty()) return {};
    const auto all = tenants(routine);
    std::vector<PropertyRecord> properties;
    const int count = propertyCount(routine);
    // Properties are numbered from 1 to the count.
    for (int n = 1; n <= count; ++n) properties.push_back(property(n, routine));
    return service_.alreadyBilled(bills, properties, all);
}

print::Drawing BillReads::billDrawing(const BillSheet& sheet, std::string_view routine) {
    LandlordRecord landlord;
    step(routine, [&] { landlord = service_.landlord(); });
    // The landlord and the sheet are captured by value and kept in the drawing; this is captured
    // too, so the BillReads must outlive the drawing.
    return [this, landlord, sheet](print::PrintSurface& surface) {
        BillPrinter(landlord, session_.store.programFolder(), session_.log).print(surface, sheet);
    };
}

PostResult BillReads::post(int n, const Date& billDate, const LateFee& lateFee, std::string_view routine,
                           const std::string& billingPeriod) {
    return service_.post(n, billDate, session_.today(), lateFee, billingPeriod, session_.log, operation(routine));
}

}  // namespace kestrane
