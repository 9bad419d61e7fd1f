// The services below the subsystems: they read and write the properties, the tenants and the
// settings file of a data store, and throw FileError where a window would tell the person.
#include <gtest/gtest.h>

#include "core/platform/FileError.h"
#include "core/records/RecordCodec.h"
#include "store/PropertyService.h"
#include "store/SettingsService.h"
#include "store/TenantService.h"
#include "support/Records.h"
#include "support/TempFolder.h"

using namespace kestrane;

namespace {

class StoreServices : public ::testing::Test {
protected:
    // Property 1 has the code "A1 " with a trailing blank and is let to T2. Property 2 is let to
    // T1. Property 3 repeats code A1 and has no tenant.
    StoreServices() {
        std::filesystem::create_directory(dir / "MyBus");
        store.setDataFolder("MyBus\\");
        writeRecords<PropertyRecord>("Property.dat", {test::property("A1 ", "House A", "T2"), test::property("B2", "Flat B", "T1"),
                                                      test::property("A1", "Annex", "")});
        writeRecords<TenantRecord>("Tenant.dat", {test::tenant("T1", "Jo Smith"), test::tenant("T2", "Sam Lee")});
    }
    template <class R>
    void writeRecords(const std::string& name, const std::vector<R>& records) {
        std::string bytes;
        for (const auto& r : records) bytes += encodeRecord(r);
        test::writeBytes(dir / "MyBus" / name, bytes);
    }

    test::TempFolder dir;
    DataStore store{dir.path()};
};

TEST_F(StoreServices, PropertiesAreFoundByTheirTrimmedCodeAndNameTheirTenants) {
    PropertyService properties(store);
    // Codes come back trimmed and in file order. The argument 2 limits the list to the first two
    // records.
    EXPECT_EQ(properties.codes(), (std::vector<std::string>{"A1", "B2", "A1"}));
    EXPECT_EQ(properties.codes(2), (std::vector<std::string>{"A1", "B2"}));
    // Record numbers start at 1 and 0 means not found. findByCode gives the first match and
    // findLastByCode the last.
    EXPECT_EQ(properties.findByCode("A1"), 1);
    EXPECT_EQ(properties.findLastByCode("A1"), 3);
    EXPECT_EQ(properties.findByCode("C3"), 0);
    const auto [n, flat] = properties.withCode("B2");
    EXPECT_EQ(n, 2);
    EXPECT_EQ(trimmed(flat.PropertyName), "Flat B");
    EXPECT_EQ(properties.withCode("C3").first, 0);
    // Record 1 is passed here and the search is limited to the first 3 records, so the A1 of
    // record 3 is found. With the limit at 2 there is no other A1.
    EXPECT_TRUE(properties.codeInUse("A1", 1, 3));   // by property 3
    EXPECT_FALSE(properties.codeInUse("A1", 1, 2));  // property 3 is not among the first two
    // The flat's tenant code T1 names Jo Smith, and a blank code gives a blank name.
    EXPECT_EQ(properties.tenantName(flat.TenantCode), "Jo Smith");
    EXPECT_EQ(properties.tenantName(""), "");
    EXPECT_FALSE(properties.tenantExists("T9"));

    TenantService tenants(store);
    // T2 is the tenant of property 1, "House A".
    EXPECT_EQ(tenants.rentedProperty("T2"), "House A");
    EXPECT_EQ(tenants.rentedProperty(""), "");
    EXPECT_TRUE(tenants.isPropertyCode("B2"));
    EXPECT_EQ(tenants.findByName("Sam Lee"), 2);
}

TEST_F(StoreServices, AFailureIsThrownAndLeavesTheFileAsItWas) {
    const std::string before = test::readBytes(dir / "MyBus" / "Property.dat");
    try {
        // The file holds three records, so writing record 4 throws BadRecordNumber, and the file's
        // bytes are checked to be unchanged.
        PropertyService(store).write(4, test::property("D4", "Not on file"));
        FAIL() << "a record not on file was written";
    } catch (const FileError& e) {
        EXPECT_EQ(e.number(), err::BadRecordNumber);
    }
    EXPECT_EQ(test::readBytes(dir / "MyBus" / "Property.dat"), before);

    // A file that must be there is not made when it is missing.
    std::filesystem::remove(dir / "MyBus" / "Tenant.dat");
    try {
        // existing() throws FileNotFound rather than creating the file, as the check after it
        // shows.
        TenantService(store).existing();
        FAIL() << "a missing file was read";
    } catch (const FileError& e) {
        EXPECT_EQ(e.number(), err::FileNotFound);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "MyBus" / "Tenant.dat"));
}

TEST(ReceiptsPerPage, IsReadFromItsLineAndWrittenBackInPlace) {
    struct Case {
        std::vector<std::string> lines;
        int perPage;
    };
    // A missing or unreadable ReceiptsPerPage line gives 1. Writing 3 - perPage always changes the
    // value (2 becomes 1, 1 becomes 2).
    for (const Case& c : {Case{{"[Receipts]", "ReceiptsPerPage=2", "DefaultCompany=MyBus\\"}, 2},
                          Case{{"ReceiptsPerPage=1"}, 1},
                          Case{{"ReceiptsPerPage=x"}, 1},
                          Case{{"DefaultCompany=MyBus\\"}, 1}}) {
        test::TempFolder dir;
        SettingsFile(dir / SettingsFile::Name).writeLines(c.lines);
        // The store's folder is the temporary folder, and the settings file named
        // SettingsFile::Name was just written there.
        SettingsService settings(DataStore(dir.path()));
        EXPECT_EQ(settings.receiptsPerPage(), c.perPage);
        settings.setReceiptsPerPage(3 - c.perPage);
        std::vector<std::string> expected = c.lines;
        // Only a ReceiptsPerPage line is rewritten, in place. Where the file has no such line, its
        // lines are expected back unchanged.
        for (auto& line : expected)
            if (line.starts_with("ReceiptsPerPage=")) line = "ReceiptsPerPage=" + std::to_string(3 - c.perPage);
        EXPECT_EQ(settings.lines(), expected);
    }
}

}  // namespace
