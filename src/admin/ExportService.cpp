/*
 * Turns the store's tenants or properties into export lines and writes them. The two column tables
 * fix each column's caption, starting tick and width, and valuesOf lists a record's fields in the
 * same order, so value i always belongs to column i. lines reads every record through
 * TenantService or PropertyService, linesOf keeps just the ticked columns and passes each value
 * through exportField, and write joins the lines and replaces the file.
 */
#include "admin/ExportService.h"

#include <algorithm>
#include <cctype>

#include "core/platform/FileSystem.h"
#include "core/records/Fields.h"
#include "core/text/TextItems.h"
#include "core/text/Utf8.h"
#include "store/PropertyService.h"
#include "store/TenantService.h"

namespace kestrane {

namespace {

// The three contact columns have width 20 and keep their trailing blanks; every other tenant
// column is written trimmed.
const std::vector<ExportColumn> kTenantColumns = {
    {"&Tenant Code", "Check1", false, 0}, {"Tenant Na&me", "Check2", true, 0}, {"Address &1", "Check3", true, 0},
    {"Address&2", "Check4", true, 0},     {"&Suburb", "Check5", true, 0},      {"&Zip Code", "Check6", true, 0},
    {"P&hone", "Check7", false, 0},       {"&Fax", "Check8", false, 0},        {"Co&ntact", "Check9", false, 20},
    {"C&ontact Phone", "Check10", false, 20}, {"Mo&bile", "Check11", false, 20},
};
const std::vector<ExportColumn> kPropertyColumns = {
    {"P&roperty Code", "Check12", false, 0},
    {"Property &Description", "Check13", true, 0},
    {"Address &1", "Check14", true, 0},
    {"&Suburb", "Check16", true, 0},
};

// The values of a record in column order.
std::vector<std::string> valuesOf(const TenantRecord& t) {
    // The order must match kTenantColumns: the Suburb column takes Address3 and the Zip Code
    // column takes Postcode.
    return {t.TenantCode, t.TenantName, t.Address1, t.Address2, t.Address3, t.Postcode,
            t.Phone,      t.Fax,        t.Contact,  t.ContactPhone, t.Mobile};
}
std::vector<std::string> valuesOf(const PropertyRecord& p) {
    return {p.PropertyId, p.PropertyName, p.Address1, p.Address3};
}

// A value as its column writes it: trimmed, or at full width with its trailing blanks (a field
// never written holds NULs, which are blanks here too).
std::string written(std::string value, const ExportColumn& column) {
    // Width 0 means the value is trimmed.
    if (column.width == 0) return trimmed(value);
    // NULs become blanks before fitting, so a field that was never written comes out as blanks
    // rather than NUL bytes.
    std::replace(value.begin(), value.end(), '\0', ' ');
    return utf8::fit(value, column.width);
}

template <class Record>
std::vector<std::string> linesOf(const std::vector<Record>& records, const std::vector<ExportColumn>& columns,
                                 const std::vector<bool>& ticked) {
    std::vector<std::string> lines;
    lines.reserve(records.size());
    for (const auto& record : records) {
        const auto values = valuesOf(record);
        std::string line;
        bool first = true;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // A ticked vector shorter than the columns counts the missing flags as unticked; extra
            // flags are ignored.
            if (i >= ticked.size() || !ticked[i]) continue;
            // The comma comes only before a field after the first written one; with Tenant Name
            // and Suburb ticked a line is Smith,Springfield.
            line += (first ? "" : ",") + exportField(written(values[i], columns[i]));
            first = false;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

std::string exportField(const std::string& value) { return csvTextItem(value); }

const std::vector<ExportColumn>& ExportService::columns(ExportSource source) {
    return source == ExportSource::Tenants ? kTenantColumns : kPropertyColumns;
}

std::string ExportService::fileName(ExportSource source) {
    return source == ExportSource::Tenants ? "Tenant.txt" : "Property.txt";
}

std::string ExportService::optionName(const ExportColumn& column) {
    std::string name = column.caption;
    // With the access key gone, "Address &1" becomes address-1 and "&Zip Code" becomes zip-code.
    std::erase(name, '&');  // the check box's access key
    for (char& c : name) c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::vector<std::string> ExportService::lines(ExportSource source, const std::vector<bool>& ticked) {
    // Every record is read into memory before any line is built.
    if (source == ExportSource::Tenants) return linesOf(TenantService(store_).all(), kTenantColumns, ticked);
    return linesOf(PropertyService(store_).all(), kPropertyColumns, ticked);
}

void ExportService::write(const std::filesystem::path& file, ExportSource source, const std::vector<bool>& ticked) {
    fsys::replaceFile(file, joinLines(lines(source, ticked)));
}

}  // namespace kestrane
