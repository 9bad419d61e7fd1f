/*
 * Converts the report choice to and from the lines of the settings file. Reading trims each line,
 * matches the known keys and keeps the defaults for anything that is absent or does not parse. It
 * then applies followType, so a stored combination that breaks a type's rules is corrected.
 * Writing rewrites only the lines that already carry a report key. reportTitle supplies the
 * heading text for each type.
 */
#include "reports/ReportChoice.h"

#include <optional>

#include "core/settings/SettingsFile.h"
#include "core/records/Fields.h"

namespace kestrane::reports {

// Examples: Income by Description becomes Income by Property, Expenses by Tenant becomes Expenses
// by Property, and the combined report always ends with charges off, receipts on and grouping by
// Property.
void ReportChoice::followType() {
    switch (type) {
        case ReportType::Income:
            if (by == ReportGrouping::Description) by = ReportGrouping::Property;
            break;
        case ReportType::Expenses:
            if (by == ReportGrouping::Tenant) by = ReportGrouping::Property;
            break;
        case ReportType::IncomeExpenses:
            charges = false;
            receipts = true;
            by = ReportGrouping::Property;
            break;
    }
}

std::string reportTitle(ReportType type) {
    switch (type) {
        case ReportType::Income: return "Income Report";
        case ReportType::Expenses: return "Expenses Report";
        case ReportType::IncomeExpenses: return "Income/Expenses Report";
    }
    return {};
}

namespace {

// rfind from position 0 can only match at the start, so this is a prefix test.
bool beginsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Takes up to the 10 characters after the key; when the form cannot parse them, the caller keeps
// the date it already had.
std::optional<Date> dateAfter(const std::string& line, const std::string& key, const ShortDateForm& form) {
    return form.parse(line.substr(key.size(), 10));
}

const char* yesNo(bool on) { return on ? "yes" : "no"; }

const char* groupingName(ReportGrouping by) {
    switch (by) {
        case ReportGrouping::Tenant: return "Tenant";
        case ReportGrouping::Property: return "Property";
        case ReportGrouping::Description: return "Description";
    }
    return "";
}

const char* typeName(ReportType type) {
    switch (type) {
        case ReportType::Income: return "Income";
        case ReportType::Expenses: return "Expenses";
        case ReportType::IncomeExpenses: return "Income/Expenses";
    }
    return "";
}

}  // namespace

ReportChoice choiceFromSettings(const std::vector<std::string>& lines, const ShortDateForm& form, ReportChoice choice) {
    for (const auto& raw : lines) {
        const std::string line = trimmed(raw);
        if (lineHasKey(line, "DateStart=")) {
            if (auto date = dateAfter(line, "DateStart=", form)) choice.from = *date;
        } else if (lineHasKey(line, "DateEnd=")) {
            if (auto date = dateAfter(line, "DateEnd=", form)) choice.to = *date;
        } else if (lineHasKey(line, "IncludeCharges=")) {
            // True only when the value begins with lowercase "yes"; "IncludeCharges=no",
            // "IncludeCharges=" or "Yes" all give false.
            choice.charges = beginsWith(line, "IncludeCharges=yes");
        } else if (lineHasKey(line, "IncludeReceipts=")) {
            choice.receipts = beginsWith(line, "IncludeReceipts=yes");
        } else if (lineHasKey(line, "Totals=")) {
            choice.totalsOnly = beginsWith(line, "Totals=yes");
        } else if (lineHasKey(line, "LastReportType=")) {
            // Matched on the line's ending; for example, "LastReportType=Income" ends with
            // "Type=Income". An unrecognised type leaves the earlier value.
            if (endsWith(line, "Type=Income")) choice.type = ReportType::Income;
            else if (endsWith(line, "pe=Expenses")) choice.type = ReportType::Expenses;
            else if (endsWith(line, "me/Expenses")) choice.type = ReportType::IncomeExpenses;
        }
        // Checked on every line, whatever its key, so a line such as "LastReportBy=Tenant" sets
        // the grouping; when several lines match, the last one wins.
        if (endsWith(line, "operty")) choice.by = ReportGrouping::Property;
        else if (endsWith(line, "Tenant")) choice.by = ReportGrouping::Tenant;
        else if (endsWith(line, "iption")) choice.by = ReportGrouping::Description;
    }
    // Applied after all lines are read; a stored Expenses report by Tenant, for example, comes
    // back grouped by Property.
    choice.followType();
    return choice;
}

std::vector<std::string> settingsWithChoice(std::vector<std::string> lines, const ReportChoice& choice,
                                            const ShortDateForm& form) {
    // The grouping is written twice, once as three yes/no flags and once by name under
    // LastReportBy=.
    const std::pair<std::string, std::string> values[] = {
        {"Tenant=", yesNo(choice.by == ReportGrouping::Tenant)},
        {"Property=", yesNo(choice.by == ReportGrouping::Property)},
        {"Description=", yesNo(choice.by == ReportGrouping::Description)},
        {"IncludeCharges=", yesNo(choice.charges)},
        {"IncludeReceipts=", yesNo(choice.receipts)},
        {"Totals=", yesNo(choice.totalsOnly)},
        {"DateStart=", dateText(choice.from, form)},
        {"DateEnd=", dateText(choice.to, form)},
        {"LastReportBy=", groupingName(choice.by)},
        {"LastReportType=", typeName(choice.type)},
    };
    // The break ensures that each line is rewritten at most once, by the first key in this table
    // that it holds.
    for (auto& line : lines)
        for (const auto& [key, value] : values)
            if (lineHasKey(line, key)) {
                line = key + value;
                break;
            }
    return lines;
}

}  // namespace kestrane::reports
