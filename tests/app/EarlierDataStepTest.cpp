// The main window's load brings a company's data of earlier versions up to date, for the
// company in use and for the one it changes to, and tells what it did.
#include <gtest/gtest.h>

#include "core/files/TenantFile.h"
#include "store/CompanyService.h"
#include "support/MainWindowFixture.h"

using namespace kestrane;

namespace {

// A property record as versions before the user-defined fields of fixed width wrote it: the
// fields up to SpareText (1151 bytes) as now, then 75 bytes of their user-defined fields.
std::string earlierProperty(const std::string& id, const std::string& name) {
    std::string r = encodeRecord(test::property(id, name)).substr(0, 1151);
    return r + std::string(75, ' ');
}

class EarlierDataAtLoad : public test::MainWindowFixture {};

TEST_F(EarlierDataAtLoad, TheMainWindowConvertsTheCompanyInUseAndTellsWhatItDid) {
    test::writeBytes(myBus("Property.dat"), earlierProperty("A1", "Unit 1") + earlierProperty("B2", "Unit 2"));
    auto& w = app.window<PropertyEditFrm>();
    w.show();
    ASSERT_EQ(ui.messages.asked.size(), 1u);
    EXPECT_EQ(ui.messages.asked[0].text, "Property.dat: 2 records of 1226 bytes became records of 1791 bytes; the earlier "
                                         "file is kept as Property.dat.1226.");
    EXPECT_EQ(session.properties.count, 2);
    EXPECT_EQ(w.details.code.text(), "A1");
    EXPECT_EQ(trimmed(storedLandlord().DataVersion), "6.2");
    EXPECT_TRUE(std::filesystem::exists(myBus("Property.dat.1226")));

    // The next load finds nothing to do.
    w.unload();
    ui.messages = {};
    w.show();
    EXPECT_TRUE(ui.messages.asked.empty());
    EXPECT_EQ(session.properties.count, 2);
}

TEST_F(EarlierDataAtLoad, AChangeOfCompanyConvertsTheCompanyItOpens) {
    ASSERT_EQ(CompanyService(session.store).add("Shop2").added, CompanyService::Added::Done);
    CompanyService(session.store).choose("MyBus");
    session.store.setDataFolder("MyBus\\");
    std::string tenant(280, ' ');
    tenant.replace(0, 2, "T1");
    test::writeBytes(dir / "Shop2" / "Tenant.dat", tenant);

    auto& w = open();
    w.tabs.setSelectedIndex(PropertyEditFrm::TabCompanies);
    w.companies.Option3[1].click();
    w.companies.OkCmd3.click();
    EXPECT_EQ(session.store.dataFolder(), "Shop2\\");
    EXPECT_EQ(std::filesystem::file_size(dir / "Shop2" / "Tenant.dat"), 995u);
    EXPECT_TRUE(std::filesystem::exists(dir / "Shop2" / "Tenant.dat.280"));
    EXPECT_EQ(trimmed(stored<TenantFile>().at(0).TenantCode), "T1");
}

}  // namespace
