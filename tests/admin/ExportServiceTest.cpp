// The export's lines: which columns, in what order, how each value is written and quoted.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "admin/ExportService.h"
#include "support/AppFixture.h"
#include "support/Records.h"

using namespace kestrane;
namespace fs = std::filesystem;

namespace {

// Gives the base tenant every case changes; its default columns read Smith, 1 Main St, a blank
// Address2, Town and 3000.
TenantRecord smith() {
    TenantRecord t = test::tenant("T1", "Smith");
    t.Address1 = "1 Main St";
    t.Address3 = "Town";
    t.Postcode = "3000";
    return t;
}

// The default columns with some ticked or cleared by caption as shown (without its access key).
std::vector<bool> columns(ExportSource source, const std::vector<std::string>& tick,
                          const std::vector<std::string>& clear = {}) {
    // Captions carry '&' access keys, which are erased before comparing. A caption in tick wins
    // over one in clear, and a column named in neither keeps its default; for example, tick
    // {"Mobile"} turns only the Mobile column on.
    std::vector<bool> ticked;
    for (const auto& c : ExportService::columns(source)) {
        std::string shown = c.caption;
        std::erase(shown, '&');
        const bool on = std::ranges::find(tick, shown) != tick.end();
        const bool off = std::ranges::find(clear, shown) != clear.end();
        ticked.push_back(on || (c.ticked && !off));
    }
    return ticked;
}

class Export : public test::AppFixture {
protected:
    void SetUp() override {
        // The store reads from the MyBus subfolder, which is created before it is set.
        fs::create_directories(dir / "MyBus");
        session.store.setDataFolder("MyBus\\");
    }
    std::vector<std::string> tenantLines(const TenantRecord& t, const std::vector<bool>& ticked) {
        // Writes exactly this one tenant and returns the service's lines for it.
        writeRecords<TenantRecord>("Tenant.dat", {t});
        return ExportService(session.store).lines(ExportSource::Tenants, ticked);
    }
};

struct TenantCase {
    // change may be empty, which keeps the base tenant as it is.
    const char* name;
    std::function<void(TenantRecord&)> change;
    std::vector<std::string> tick, clear;
    std::string line;
};

TEST_F(Export, EachTenantLineHoldsTheTickedColumnsInOrderEachItsOwnField) {
    // Fields are joined by commas in column order. A field holding a comma, quote or line break is
    // quoted, with each inner quote doubled.
    const std::vector<TenantCase> cases = {
        {"the default columns", {}, {}, {}, "Smith,1 Main St,,Town,3000"},
        {"the mobile at its full width", [](TenantRecord& t) { t.Mobile = "0400 111 222"; }, {"Mobile"}, {},
         "Smith,1 Main St,,Town,3000,0400 111 222        "},
        {"a blank mobile is twenty blanks", {}, {"Mobile"}, {}, "Smith,1 Main St,,Town,3000," + std::string(20, ' ')},
        {"contact and contact phone at full width, letters counted as characters",
         [](TenantRecord& t) {
             // Contact and Contact Phone are padded to twenty characters counted as characters:
             // "Zoë" gets seventeen blanks even though ë takes two bytes in UTF-8, and "9555 0101"
             // gets eleven.
             t.Contact = "Zoë";
             t.ContactPhone = "9555 0101";
         },
         {"Contact", "Contact Phone"}, {"Tenant Name", "Address 1", "Address2", "Suburb", "Zip Code"},
         "Zoë                 ,9555 0101           "},
        {"the code, phone and fax trimmed",
         [](TenantRecord& t) {
             // Code, phone and fax are trimmed, so the blanks around the phone number vanish.
             t.Phone = "  9555 0100 ";
             t.Fax = "9555 0199";
         },
         {"Tenant Code", "Phone", "Fax"}, {}, "T1,Smith,1 Main St,,Town,3000,9555 0100,9555 0199"},
        {"a comma quotes the field", [](TenantRecord& t) { t.TenantName = "Smith, Jo"; }, {}, {},
         "\"Smith, Jo\",1 Main St,,Town,3000"},
        {"a quote is doubled", [](TenantRecord& t) { t.TenantName = "Sam \"Sammy\" Lee"; }, {}, {},
         "\"Sam \"\"Sammy\"\" Lee\",1 Main St,,Town,3000"},
        {"a line break quotes the field", [](TenantRecord& t) { t.Address2 = "Unit 4\r\nRear"; }, {}, {},
         "Smith,1 Main St,\"Unit 4\r\nRear\",Town,3000"},
        {"a formula is written as text",
         [](TenantRecord& t) {
             // A value starting with =, +, - or @ gets a leading apostrophe and is then quoted;
             // the quotes inside the HYPERLINK text are doubled.
             t.TenantName = "=HYPERLINK(\"http://x\",\"Pay\")";
             t.Address1 = "+61 Main";
             t.Address2 = "-1";
             t.Address3 = "@SUM(A1)";
         },
         {}, {}, "\"'=HYPERLINK(\"\"http://x\"\",\"\"Pay\"\")\",\"'+61 Main\",\"'-1\",\"'@SUM(A1)\",3000"},
        {"a sign inside a value is no formula", [](TenantRecord& t) { t.TenantName = "Lee-Smith + Co"; }, {}, {},
         "Lee-Smith + Co,1 Main St,,Town,3000"},
    };
    // SCOPED_TRACE names the failing case, and each case starts from a fresh copy of smith().
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TenantRecord t = smith();
        if (c.change) c.change(t);
        EXPECT_EQ(tenantLines(t, columns(ExportSource::Tenants, c.tick, c.clear)), std::vector<std::string>{c.line});
    }
}

// Property columns default to description, Address1 and Address3; Address2 is never written. B2
// has no addresses, giving "Garage,,", and ticking Property Code puts the code first.
TEST_F(Export, PropertyLinesHoldCodeDescriptionAddressAndSuburb) {
    PropertyRecord p = test::property("A1", "Unit 1, upstairs");
    p.Address1 = "14 Harbour St";
    p.Address2 = "not exported";
    p.Address3 = "Town";
    writeRecords<PropertyRecord>("Property.dat", {p, test::property("B2", "Garage")});
    ExportService service(session.store);
    EXPECT_EQ(service.lines(ExportSource::Properties, columns(ExportSource::Properties, {})),
              (std::vector<std::string>{"\"Unit 1, upstairs\",14 Harbour St,Town", "Garage,,"}));
    EXPECT_EQ(service.lines(ExportSource::Properties, columns(ExportSource::Properties, {"Property Code"})),
              (std::vector<std::string>{"A1,\"Unit 1, upstairs\",14 Harbour St,Town", "B2,Garage,,"}));
}

// write creates the file even with no tenants and ends each record's line with CR LF. It replaces
// the whole content, so the third export leaves only Jones's line.
TEST_F(Export, TheFileHasALineEndedByCrLfForEachRecordAndIsReplacedByTheNextExport) {
    const fs::path file = dir / "Tenant.txt";
    ExportService service(session.store);
    const auto ticked = columns(ExportSource::Tenants, {});
    // No tenants: an empty file.
    service.write(file, ExportSource::Tenants, ticked);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(test::readBytes(file), "");
    // Jones has only a name, so his other four default columns are empty.
    writeRecords<TenantRecord>("Tenant.dat", {smith(), test::tenant("T2", "Jones")});
    service.write(file, ExportSource::Tenants, ticked);
    EXPECT_EQ(test::readBytes(file), "Smith,1 Main St,,Town,3000\r\nJones,,,,\r\n");
    writeRecords<TenantRecord>("Tenant.dat", {test::tenant("T2", "Jones")});
    service.write(file, ExportSource::Tenants, ticked);
    EXPECT_EQ(test::readBytes(file), "Jones,,,,\r\n");
    // No temporary file is left beside it.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_TRUE(entry.path().filename() == "Tenant.txt" || !entry.path().filename().string().starts_with("Tenant"))
            << entry.path();
}

TEST_F(Export, ColumnNamesOfTheCommandLineComeFromTheCaptions) {
    std::vector<std::string> names;
    // Each name is the caption lower-cased, with '&' removed and spaces turned into hyphens;
    // "Address2" has no space, so it stays "address2".
    for (const auto& c : ExportService::columns(ExportSource::Tenants)) names.push_back(ExportService::optionName(c));
    EXPECT_EQ(names, (std::vector<std::string>{"tenant-code", "tenant-name", "address-1", "address2", "suburb", "zip-code",
                                               "phone", "fax", "contact", "contact-phone", "mobile"}));
}

}  // namespace
