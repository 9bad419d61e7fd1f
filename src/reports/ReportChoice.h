#pragma once
// Which report is built: its type, its grouping, the ledger amounts it includes, whether it
// shows group totals only, and its dates (both included). The report screen keeps them in
// Rprtdata.lst between runs.
#include <string>
#include <vector>

#include "core/platform/Date.h"
#include "core/platform/ShortDateForm.h"

namespace kestrane::reports {

enum class ReportType { Income, Expenses, IncomeExpenses };
enum class ReportGrouping { Property, Tenant, Description };

struct ReportChoice {
    ReportType type = ReportType::Income;
    ReportGrouping by = ReportGrouping::Property;
    bool charges = true;
    bool receipts = false;
    bool totalsOnly = false;
    Date from;
    Date to;

    // The rules of the type: income is grouped by tenant or property, expenses by property or
    // description, and the combined report takes the receipts by property.
    void followType();
    friend bool operator==(const ReportChoice&, const ReportChoice&) = default;
};

// "Income Report", "Expenses Report" or "Income/Expenses Report".
std::string reportTitle(ReportType type);

// The choice the settings lines hold, over `defaults` for what they do not say.
ReportChoice choiceFromSettings(const std::vector<std::string>& lines, const ShortDateForm& form,
                                ReportChoice defaults);
// The settings lines with each line of a report key rewritten for `choice`; the other lines are
// kept as they are, and keys the lines do not hold are not added.
std::vector<std::string> settingsWithChoice(std::vector<std::string> lines, const ReportChoice& choice,
                                            const ShortDateForm& form);

}  // namespace kestrane::reports
