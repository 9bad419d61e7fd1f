/*
 * Keeps the expense records, the description lines of expcodes.dat and the supplier records, and
 * lays out the list and report lines. save adds the description and the supplier before the
 * expense itself, each step wrapped in twice so that a failed rewrite is tried once more. The
 * expenses are stably sorted by date key, and the saved one's new number is returned. Descriptions
 * and suppliers are written through writeDescriptions and writeSuppliers, which sort and rewrite
 * only when the result differs from the file. Names and descriptions are stored trimmed and cut to
 * 20 characters, and lookups compare in that form.
 */
#include "expenses/ExpenseService.h"

#include <algorithm>

#include "core/files/SimpleFiles.h"
#include "core/files/TextFile.h"
#include "core/platform/FileSystem.h"
#include "core/records/RecordCodec.h"
#include "core/text/Columns.h"
#include "core/text/DateText.h"
#include "core/text/NumberEntry.h"
#include "core/text/Numbers.h"
#include "core/text/TextCheck.h"
#include "core/text/TextItems.h"
#include "core/text/Utf8.h"
#include "store/PropertyService.h"

namespace kestrane {

namespace {

constexpr const char* kCostMask = "####.00";

std::string cost(const ExpenseRecord& e) { return formatNumber(singleValue(e.Cost), kCostMask); }

// The dots follow the text, so a short name still fills its column with a dotted leader once the
// line cuts it to width.
std::string dotted(const std::string& text) { return trimmed(text) + "  " + std::string(30, '.'); }

// A description line of expcodes.dat: in double quotes when it holds a comma or a quote, so that
// it is read back whole.
std::string descriptionLine(const std::string& description) {
    return description.find_first_of(",\"") == std::string::npos ? description : quotedItem(description);
}

// The text is trimmed again after the cut: "Green Valley Garden Centre" cuts to "Green Valley
// Garden " and is stored as "Green Valley Garden".
std::string first20(const std::string& text) { return trimmed(std::string(utf8::left(trimmed(text), 20))); }

}  // namespace

std::string storedSupplierName(const std::string& name) { return first20(name); }

double expenseDateKey(const std::string& text, const ShortDateForm& form) {
    const auto date = form.parse(trimmed(text));
    // A blank or unreadable date has key 0, so it sorts before every dated expense.
    return date ? dateKey(*date) : 0;
}

bool ExpenseFilter::lists(const ExpenseRecord& e, const ShortDateForm& form) const {
    switch (view) {
        case ExpenseView::ByProperty:
            // The property view ignores the code box, and the code view ignores the property box.
            return property == expense::All || trimmed(e.PropertyId) == property;
        case ExpenseView::ByCode:
            return code == expense::All || trimmed(e.ExpenseText) == code;
        case ExpenseView::ByDate: {
            // An expense whose date does not parse is compared with key 0.
            if (fromKey != 0 || toKey != 0) {
                const double key = expenseDateKey(e.ExpenseDate, form);
                if (key < fromKey || key > toKey) return false;
            }
            return property == expense::All || trimmed(e.PropertyId) == property;
        }
    }
    return false;
}

namespace {

// The columns of an expense line and of the heading over them: the list parts them by three
// blanks and gives the supplier 18 characters, the printed list by two and 20.
struct ExpenseColumns {
    std::string_view gap;
    std::size_t supplier;
};
constexpr ExpenseColumns kListColumns{"   ", 18};
constexpr ExpenseColumns kReportColumns{"  ", 20};
// Widths are in characters, the same in both layouts; only the gaps and the supplier width differ.
constexpr std::size_t kIdWidth = 9, kDateWidth = 10, kDescriptionWidth = 27, kCostWidth = 8;

std::string expenseLine(const ExpenseRecord& e, const ExpenseColumns& c) {
    ColumnLine line;
    // The id is right-aligned with one blank after it, so it stands clear of the gap.
    line.right(trimmed(e.PropertyId) + " ", kIdWidth).then(c.gap).right(trimmed(e.ExpenseDate), kDateWidth).then(c.gap);
    line.cut(dotted(e.PayTo), c.supplier).then(c.gap).cut(dotted(e.ExpenseText), kDescriptionWidth).then(c.gap);
    line.right(cost(e), kCostWidth);
    return line.text();
}

// The id's heading starts the line and "Date" ends over the dates' right end.
std::string expenseHeading(const std::string& term, const ExpenseColumns& c) {
    // An empty term counts as "Property", and only then is the supplier column headed "Supplier".
    const bool plain = term.empty() || term == "Property";
    const std::string date = "Date";
    ColumnLine line;
    // The id heading spans the id column, the gap and the date column less "Date". For the list
    // that is 9 + 3 + 10 - 4 = 18 characters, so "Date" ends at character 22, where the dates end.
    line.left((plain ? "Property" : term) + " ID", kIdWidth + c.gap.size() + kDateWidth - date.size());
    line.right(date, date.size()).then(c.gap).left(plain ? "Supplier" : "Pay to", c.supplier).then(c.gap);
    line.left("Expense  Description", kDescriptionWidth).then(c.gap).right("Cost", kCostWidth);
    return line.text();
}

}  // namespace

std::string expenseListLine(const ExpenseRecord& e) { return expenseLine(e, kListColumns); }
std::string expenseListHeading(const std::string& term) { return expenseHeading(term, kListColumns); }
std::string expenseReportLine(const ExpenseRecord& e) { return expenseLine(e, kReportColumns); }
std::string expenseReportHeading(const std::string& term) { return expenseHeading(term, kReportColumns); }

std::vector<ExpenseRecord> ExpenseService::all() {
    ExpenseFile file(store_);
    file.open();
    return file.readAll();
}

namespace {
// A step of a save tried once more when it fails; each step is a whole rewrite, so a second try
// does no harm.
template <class F>
void twice(F&& step) {
    try {
        step();
    } catch (const FileError&) {
        // A second failure is not caught and reaches the caller.
        step();
    }
}
}  // namespace

int ExpenseService::save(int n, const ExpenseEntry& entry) {
    // Each file goes from its old contents to its new, sorted contents in one rewrite.
    twice([&] { addDescription(entry.description); });
    twice([&] { addSupplier(entry.supplier); });
    // Set inside the step, so a retried step works it out again from the file as it then is.
    int place = 0;
    twice([&] {
        ExpenseFile file(store_);
        file.open();
        auto expenses = file.readAll();
        const int count = static_cast<int>(expenses.size());
        // This throw is not a file failure but still a FileError, so twice tries the step once
        // more before it reaches the caller.
        if (n < 1 || n > count + 1)
            throw FileError(err::BadRecordNumber, "Expense " + std::to_string(n) + " is not on file; nothing was written");
        // An edited expense starts from its stored record, and a new one from a default record.
        ExpenseRecord e = n <= count ? expenses[static_cast<std::size_t>(n - 1)] : ExpenseRecord{};
        e.PropertyId = trimmed(entry.propertyId);
        e.ExpenseDate = dateText(entry.date, form_);
        e.ExpenseText = trimmed(entry.description);
        // The typed cost is read from the box text, rounded through the cost mask, then stored as
        // a single.
        e.Cost = toSingle(viaMask(boxValue(entry.cost), kCostMask));
        e.PayTo = first20(entry.supplier);
        if (n > count) expenses.push_back(e);
        else expenses[static_cast<std::size_t>(n - 1)] = e;
        // By date key, oldest first; equal keys keep their order. The saved expense is followed
        // to its new place.
        std::vector<std::size_t> order(expenses.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::vector<double> keys;
        for (const auto& x : expenses) keys.push_back(expenseDateKey(x.ExpenseDate, form_));
        // Only the date keys decide the order, and stable_sort keeps equal dates in file order:
        // keys 5, 3, 5 give the order 1, 0, 2.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
        std::vector<ExpenseRecord> sorted;
        for (std::size_t i = 0; i < order.size(); ++i) {
            sorted.push_back(expenses[order[i]]);
            // Index n - 1 is the edited record, or for a new one the index it was pushed at, so
            // place is its 1-based number after sorting.
            if (order[i] == static_cast<std::size_t>(n - 1)) place = static_cast<int>(i) + 1;
        }
        file.rewrite(sorted);
    });
    return place;
}

void ExpenseService::remove(int n) {
    ExpenseFile file(store_);
    file.open();
    // Removing the only expense rewrites the file empty instead of calling remove.
    if (file.count() == 1 && n == 1) {
        file.rewrite({});
        return;
    }
    file.remove(n);
}

std::vector<std::string> ExpenseService::descriptions() {
    const auto path = store_.dataFile("expcodes.dat");
    // The file is created if missing, so a first read gives an empty list instead of failing.
    fsys::createEmptyFileIfMissing(path);
    return textfile::readItems(path);
}

void ExpenseService::addDescription(const std::string& description) {
    auto all = descriptions();
    const std::string stored = first20(description);
    // An empty or already listed description is not added, but the list is still written so that
    // it ends up sorted.
    if (!stored.empty() && std::find(all.begin(), all.end(), stored) == all.end()) all.push_back(stored);
    writeDescriptions(all);
}

void ExpenseService::sortDescriptions() { writeDescriptions(descriptions()); }

void ExpenseService::writeDescriptions(std::vector<std::string> all) {
    // The order is std::string's byte order, so capitals sort before small letters.
    std::stable_sort(all.begin(), all.end());
    std::vector<std::string> lines;
    for (const auto& d : all) lines.push_back(descriptionLine(d));
    const auto path = store_.dataFile("expcodes.dat");
    // An unchanged file is not rewritten.
    if (textfile::readLines(path) != lines) textfile::writeLines(path, lines);
}

std::vector<SupplierRecord> ExpenseService::suppliers() {
    SupplierFile file(store_);
    file.open();
    return file.readAll();
}

std::vector<std::string> ExpenseService::supplierNames() {
    SupplierFile file(store_);
    file.open();
    return file.trimmedColumn(&SupplierRecord::SupplierName);
}

void ExpenseService::addSupplier(const std::string& name) {
    SupplierFile file(store_);
    file.open();
    auto all = file.readAll();
    const std::string stored = first20(name);
    // The stored form of the name is what is looked up, so names that differ only past character
    // 20 count as one.
    if (!stored.empty() && file.findByName(stored) == 0) {
        SupplierRecord s;
        s.SupplierName = stored;
        all.push_back(s);
    }
    writeSuppliers(file, std::move(all));
}

void ExpenseService::saveSupplier(int n, const SupplierRecord& supplier) {
    SupplierRecord s;
    s.SupplierName = first20(supplier.SupplierName);
    s.Contact = first20(supplier.Contact);
    s.Phone = first20(supplier.Phone);
    s.Fax = first20(supplier.Fax);
    s.SupplierDesc = first20(supplier.SupplierDesc);
    SupplierFile file(store_);
    file.open();
    auto all = file.readAll();
    const int count = static_cast<int>(all.size());
    // Any number other than 1 .. count + 1 throws before anything is written.
    if (n == count + 1) all.push_back(s);
    else if (n >= 1 && n <= count) all[static_cast<std::size_t>(n - 1)] = s;
    else throw FileError(err::BadRecordNumber, "Supplier " + std::to_string(n) + " is not on file; nothing was written");
    writeSuppliers(file, std::move(all));
}

int ExpenseService::otherSupplierNamed(const std::string& name, int except) {
    const auto all = suppliers();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (static_cast<int>(i) + 1 != except && trimmed(all[i].SupplierName) == first20(name)) return static_cast<int>(i) + 1;
    return 0;
}

void ExpenseService::mergeSupplier(int n, const SupplierRecord& supplier) {
    SupplierFile file(store_);
    file.open();
    auto all = file.readAll();
    const int count = static_cast<int>(all.size());
    // otherSupplierNamed opens and reads the file again on its own.
    const int other = otherSupplierNamed(supplier.SupplierName, n);
    if (n < 1 || n > count + 1 || other == 0)
        throw FileError(err::BadRecordNumber, "Supplier " + std::to_string(n) + " has no other of its name; nothing was written");
    // The other supplier keeps its name, and record n's non-blank fields are copied onto it.
    SupplierRecord& kept = all[static_cast<std::size_t>(other - 1)];
    const auto take = [](std::string& field, const std::string& given) {
        // A blank given field leaves the kept value as it was.
        if (!first20(given).empty()) field = first20(given);
    };
    take(kept.Contact, supplier.Contact);
    take(kept.Phone, supplier.Phone);
    take(kept.Fax, supplier.Fax);
    take(kept.SupplierDesc, supplier.SupplierDesc);
    // A new supplier (n = count + 1) has no record to erase.
    if (n <= count) all.erase(all.begin() + (n - 1));
    writeSuppliers(file, std::move(all));
}

void ExpenseService::removeSuppliersNamed(const std::string& name) {
    SupplierFile file(store_);
    file.open();
    auto all = file.readAll();
    // Names are compared trimmed but not cut to 20 characters.
    std::erase_if(all, [&](const SupplierRecord& s) { return trimmed(s.SupplierName) == trimmed(name); });
    // The file is rewritten in its present order, without the sort and comparison of
    // writeSuppliers.
    file.rewrite(all);
}

void ExpenseService::sortSuppliers() {
    SupplierFile file(store_);
    file.open();
    writeSuppliers(file, file.readAll());
}

void ExpenseService::writeSuppliers(SupplierFile& file, std::vector<SupplierRecord> all) {
    const auto before = file.readAll();
    for (auto& s : all) {
        s.SupplierName = trimmed(s.SupplierName);
        // The spare field is cleared on every record, so a record differing only there counts as
        // changed.
        s.SupplierSpare.clear();
    }
    // The records are sorted by name in byte order, and equal names keep their order.
    std::stable_sort(all.begin(), all.end(),
                     [](const SupplierRecord& a, const SupplierRecord& b) { return a.SupplierName < b.SupplierName; });
    // Records are compared by their encoded bytes, and the file is rewritten only when the count
    // or any record differs.
    if (all.size() != before.size() || !std::equal(all.begin(), all.end(), before.begin(), [](const auto& a, const auto& b) {
            return encodeRecord(a) == encodeRecord(b);
        }))
        file.rewrite(all);
}

std::vector<std::string> ExpenseService::propertyIds() { return PropertyService(store_).codes(); }

std::optional<std::string> expenseTextProblem(const ExpenseEntry& entry) {
    // The boxes are checked in this order, so the message names the first one that fails.
    return firstTextProblem({{"Property ID", entry.propertyId}, {"Description", entry.description}, {"Supplier", entry.supplier}});
}

}  // namespace kestrane
