#pragma once
// The expenses, their descriptions and their suppliers as the expenses window and the supplier
// list keep them: expenses.dat sorted by date, expcodes.dat sorted, Supplier.dat sorted by name.
// Every rewrite goes beside the file and is renamed over it; errors are thrown as FileError.
#include <optional>
#include <string>
#include <vector>

#include "core/files/DataStore.h"
#include "core/files/SimpleFiles.h"
#include "core/platform/Date.h"
#include "core/platform/ShortDateForm.h"
#include "core/records/ExpenseRecord.h"
#include "core/records/SupplierRecord.h"

namespace kestrane {

enum class ExpenseView { ByProperty, ByCode, ByDate };

namespace expense {
inline const std::string All = "All";
}

// Which expenses a view lists: one property or "All", one description or "All", and a period
// given by its date keys (in force unless both are 0).
struct ExpenseFilter {
    ExpenseView view = ExpenseView::ByProperty;
    std::string property = expense::All;
    std::string code = expense::All;
    double fromKey = 0;
    double toKey = 0;

    bool full() const { return property == expense::All && code == expense::All && fromKey == 0 && toKey == 0; }
    bool lists(const ExpenseRecord& e, const ShortDateForm& form) const;
};

// The date key of a date text: 0 when it is blank or no date.
double expenseDateKey(const std::string& text, const ShortDateForm& form);

// The list line of an expense, and its line in the printed report.
std::string expenseListLine(const ExpenseRecord& e);
// The heading over the list's columns, in the list's font: `term` is the configured word for a
// property, and the supplier column is "Pay to" where the term is not "Property".
std::string expenseListHeading(const std::string& term);
std::string expenseReportLine(const ExpenseRecord& e);
std::string expenseReportHeading(const std::string& term);

// A supplier's name as Supplier.dat keeps it: trimmed, its first 20 characters.
std::string storedSupplierName(const std::string& name);

// What the edit area saves.
struct ExpenseEntry {
    std::string propertyId;
    Date date;
    std::string description;
    std::string supplier;
    std::string cost;  // as typed and checked ("1,200.50"), rounded to cents
};

// The message that refuses an expense whose texts its files cannot hold (the boxes named as
// the expenses window names them), or nothing.
std::optional<std::string> expenseTextProblem(const ExpenseEntry& entry);

class ExpenseService {
public:
    ExpenseService(DataStore& store, const ShortDateForm& form) : store_(store), form_(form) {}

    std::vector<ExpenseRecord> all();
    // Writes expense n (1 .. count) or adds it (n = count + 1), with its new description and
    // supplier added to their lists; each of the three files is written sorted in one rewrite,
    // each rewrite tried once more when it fails. Returns the expense's number in the sorted file.
    int save(int n, const ExpenseEntry& entry);
    void remove(int n);

    std::vector<std::string> descriptions();
    // Adds the description's first 20 characters unless a line already holds them, and sorts.
    void addDescription(const std::string& description);
    void sortDescriptions();

    std::vector<SupplierRecord> suppliers();
    std::vector<std::string> supplierNames();
    // Adds a supplier of that name (its first 20 characters) unless one has it, and sorts.
    void addSupplier(const std::string& name);
    // Writes supplier n, or adds it for n = count + 1, the texts trimmed and cut to 20; the file
    // is written sorted in one rewrite.
    void saveSupplier(int n, const SupplierRecord& supplier);
    // The number of a supplier other than `except` whose name is that name as it would be
    // stored (trimmed, its first 20 characters); 0 when there is none.
    int otherSupplierNamed(const std::string& name, int except);
    // Writes supplier n (n = count + 1: a new one) onto the other supplier of its name, so that
    // one record remains: the fields given, and the other's where those are blank. One rewrite.
    void mergeSupplier(int n, const SupplierRecord& supplier);
    // Removes every supplier of that name.
    void removeSuppliersNamed(const std::string& name);
    void sortSuppliers();

    std::vector<std::string> propertyIds();

private:
    // The descriptions and the suppliers written sorted, in one rewrite, when that changes them.
    void writeDescriptions(std::vector<std::string> all);
    void writeSuppliers(SupplierFile& file, std::vector<SupplierRecord> all);

    DataStore& store_;
    ShortDateForm form_;
};

}  // namespace kestrane
