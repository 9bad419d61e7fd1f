/*
 * Helpers over a report's sources: the landlord's money symbol and tax name trimmed, dates parsed
 * from stored text, inclusive date-range checks, and maps from trimmed codes to trimmed names.
 */
#include "reports/ReportSources.h"

#include "core/records/Fields.h"

namespace kestrane::reports {

std::string ReportSources::symbol() const { return trimmed(landlord.MoneySymbol); }
std::string ReportSources::taxName() const { return trimmed(landlord.TaxDescription); }

std::optional<Date> storedDate(const std::string& text, const ShortDateForm& form) { return form.parse(trimmed(text)); }

// A date that does not parse counts as out of range, and both ends of the range are included.
bool inRange(const std::string& text, const Date& from, const Date& to, const ShortDateForm& form) {
    const auto date = storedDate(text, form);
    return date && from <= *date && *date <= to;
}

std::map<std::string, std::string> tenantNames(const std::vector<TenantRecord>& tenants) {
    std::map<std::string, std::string> names;
    // Because try_emplace is used, the first record wins when codes repeat; trimming lets padded
    // codes match the trimmed codes used elsewhere.
    for (const auto& tenant : tenants) names.try_emplace(trimmed(tenant.TenantCode), trimmed(tenant.TenantName));
    return names;
}

std::map<std::string, std::string> propertyNames(const std::vector<PropertyRecord>& properties) {
    std::map<std::string, std::string> names;
    for (const auto& property : properties) names.try_emplace(trimmed(property.PropertyId), trimmed(property.PropertyName));
    return names;
}

}  // namespace kestrane::reports
