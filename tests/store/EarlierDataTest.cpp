// Data of earlier versions brought up to date when a company is opened: each conversion is
// decided by what the files hold, keeps the earlier file, and is never left half-done.
#include <gtest/gtest.h>

#include <cstring>

#include "core/files/SimpleFiles.h"
#include "core/records/ExpenseRecord.h"
#include "core/records/RecordCodec.h"
#include "core/records/SupplierRecord.h"
#include "store/EarlierData.h"
#include "support/FailurePoints.h"
#include "support/Records.h"
#include "support/TempFolder.h"

using namespace kestrane;
using test::readBytes;
using test::writeBytes;

namespace {

// A text field as the earlier versions wrote it: blank-padded to its width.
void put(std::string& record, std::size_t offset, std::size_t width, const std::string& text) {
    std::string field = text;
    field.resize(width, ' ');
    record.replace(offset, width, field);
}
// The value's bytes are copied as the machine holds them, 4 for a single and 2 for a 16-bit
// integer, so the record's length stays the same.
void putSingle(std::string& record, std::size_t offset, float value) { std::memcpy(record.data() + offset, &value, 4); }
void putInt16(std::string& record, std::size_t offset, std::int16_t value) { std::memcpy(record.data() + offset, &value, 2); }

// A property record of 1226 bytes: the fields up to SpareText where the present record has
// them, then the earlier versions' user-defined fields, each a 16-bit length and its text.
std::string earlierProperty(const std::string& id, const std::string& name, float rent) {
    // Blank-filled to the full 1226 bytes, so every field not set below reads as blanks. Each text
    // field is fitted to its width by put.
    std::string r(1226, ' ');
    // The tenant code is "T" followed by the id, so the second record built below carries "TB2".
    put(r, 0, 10, "T" + id);
    put(r, 10, 10, id);
    put(r, 40, 40, name);
    put(r, 80, 40, "1 High St");
    put(r, 210, 20, "1st of the Month");
    // Charge descriptions are 40 bytes each from offset 230, so slot 1 starts at 270.
    put(r, 230 + 40, 40, "Rent");
    // The 56 bytes from 510 hold two runs of seven 4-byte singles: charge amounts from 510 and tax
    // percentages from 538. They are zeroed so that every slot not set reads as 0 rather than as
    // blank bytes. Slot 1 of each run is at offset +4.
    r.replace(510, 56, std::string(56, '\0'));
    putSingle(r, 510 + 4, rent);
    putSingle(r, 538 + 4, 10);
    // MessageMode is a 16-bit value at 566, directly after the tax run, and is read back as 2.
    putInt16(r, 566, 2);
    put(r, 568, 100, "Thank you");
    put(r, 668, 3, "yes");
    put(r, 674, 6, "25.00");
    put(r, 1044, 80, "Two bedrooms");
    put(r, 1134, 5, "5th.");
    // LateFeeEnabled is the 16-bit value -1 at 1139.
    putInt16(r, 1139, -1);
    // The earlier user fields are two entries of the form 16-bit length (low byte first) followed
    // by text: 5 and "Pets:", then 2 and "No", which is 2+5+2+2 = 11 bytes. The count of 11 must
    // be given because the literal holds zero bytes that would otherwise end the string.
    r.replace(1151, 11, std::string("\x05\x00Pets:\x02\x00No", 11));
    return r;
}

// A tenant record of 280 bytes: TenantCode to Bond.
std::string earlierTenant(const std::string& code, const std::string& name) {
    // All of the earlier tenant record's fields fall within these 280 bytes, and the test below
    // checks that the rest of the present record is blank.
    std::string r(280, ' ');
    put(r, 0, 20, code);
    put(r, 20, 40, name);
    put(r, 60, 40, "2 Low Rd");
    put(r, 140, 20, "Oak Harbor");
    put(r, 250, 20, "0400 000 000");
    put(r, 270, 10, "800");
    return r;
}

// Only the pay-to name changes between expenses, because suppliers are built from that field
// alone.
ExpenseRecord expense(const std::string& payTo) {
    ExpenseRecord e;
    e.PropertyId = "A1";
    e.ExpenseDate = "01/03/2010";
    e.ExpenseText = "Repairs";
    e.Cost = 10;
    e.PayTo = payTo;
    return e;
}

template <class R>
std::string records(const std::vector<R>& all) {
    std::string bytes;
    for (const auto& r : all) bytes += encodeRecord(r);
    return bytes;
}

template <class R>
std::vector<R> decodeAll(const std::string& bytes) {
    std::vector<R> out;
    // Only whole records are decoded. Bytes left over after the last whole record are ignored, and
    // an empty string yields no records.
    for (std::size_t at = 0; at + R::kSize <= bytes.size(); at += R::kSize)
        out.push_back(decodeRecord<R>(std::string_view(bytes).substr(at, R::kSize)));
    return out;
}

class EarlierData : public ::testing::Test {
protected:
    // Every test starts with a company folder MyBus whose configuration says data version 6.1,
    // unless the test calls setVersion itself.
    EarlierData() {
        std::filesystem::create_directory(dir / "MyBus");
        setVersion("6.1");
    }
    std::filesystem::path file(const std::string& name) const { return dir / "MyBus" / name; }
    void setVersion(const std::string& version) {
        // landlord.dat is rewritten to hold one default record whose only change is its data
        // version.
        LandlordRecord r = defaultLandlordRecord("\\x");
        r.DataVersion = version;
        writeBytes(file("landlord.dat"), encodeRecord(r));
    }
    // The version is trimmed because the stored field is padded with blanks.
    std::string version() const { return trimmed(decodeRecord<LandlordRecord>(readBytes(file("landlord.dat"))).DataVersion); }
    // A new DataStore and EventLog are made on each call, so calling this twice acts like opening
    // the company twice. The log is KT.log in the temporary folder, and times come from the pinned
    // clock.
    earlierData::Upgrade upgrade() {
        DataStore store(dir.path());
        store.setDataFolder("MyBus\\");
        EventLog log(dir / "KT.log", clock);
        return earlierData::bringUpToDate(store, log);
    }
    // A log that was never created counts as empty, so "nothing logged" and "no log file" compare
    // the same way.
    std::string logText() const { return std::filesystem::exists(dir / "KT.log") ? readBytes(dir / "KT.log") : ""; }

    test::TempFolder dir;
    FixedClock clock{DateTime{Date{2010, 3, 1}, 9, 0, 0}};
};

TEST_F(EarlierData, PropertyRecordsOf1226BytesBecome1791ByteRecordsAndTheEarlierFileIsKept) {
    // 1200.5 is exactly representable as a float, so the exact comparison of the amount below is
    // sound.
    const std::string earlier = earlierProperty("A1", "Unit 1", 400) + earlierProperty("B2", "Unit 2", 1200.5f);
    writeBytes(file("Property.dat"), earlier);

    const auto done = upgrade();
    EXPECT_TRUE(done.failed.empty());
    EXPECT_EQ(done.converted, (std::vector<std::string>{"Property.dat: 2 records of 1226 bytes became records of 1791 bytes; "
                                                        "the earlier file is kept as Property.dat.1226."}));
    const std::string now = readBytes(file("Property.dat"));
    // Two records of 1791 bytes give 3582 bytes.
    ASSERT_EQ(now.size(), 2 * 1791u);
    const auto all = decodeAll<PropertyRecord>(now);
    const PropertyRecord& p = all[1];
    EXPECT_EQ(p.TenantCode, "TB2");
    EXPECT_EQ(p.PropertyId, "B2");
    EXPECT_EQ(p.PropertyName, "Unit 2");
    EXPECT_EQ(p.Address1, "1 High St");
    EXPECT_EQ(p.PaymentDue, "1st of the Month");
    EXPECT_EQ(p.ChargeDesc[1], "Rent");
    EXPECT_EQ(p.ChargeAmount[1], 1200.5f);
    EXPECT_EQ(p.ChargeTaxPct[1], 10.0f);
    EXPECT_EQ(p.MessageMode, 2);
    EXPECT_EQ(p.PropertyMessage, "Thank you");
    EXPECT_EQ(p.LateFeeApplies, "yes");
    EXPECT_EQ(p.LateFeeAmount, "25.00");
    EXPECT_EQ(p.PropertyDescription, "Two bedrooms");
    EXPECT_EQ(p.LateFeeDueDay, "5th.");
    EXPECT_EQ(p.LateFeeEnabled, -1);
    // The earlier user-defined fields are not taken over: the new ones are blank.
    for (const auto& label : p.UserLabel) EXPECT_EQ(label, "");
    for (const auto& data : p.UserData) EXPECT_EQ(data, "");
    // From offset 1151 on, the second converted record (1791 + 1151) must match a default record.
    // This shows that the earlier length-and-text user fields leave no bytes behind.
    EXPECT_EQ(now.substr(1791 + 1151), encodeRecord(PropertyRecord{}).substr(1151));

    EXPECT_EQ(readBytes(file("Property.dat.1226")), earlier);
    // PropNew.dat is the conversion's working name, and it must not remain after a conversion that
    // ends normally.
    EXPECT_FALSE(std::filesystem::exists(file("PropNew.dat")));
    EXPECT_EQ(version(), "6.2");
    EXPECT_EQ(done.dataVersion, "6.2");

    // Opened again, the file is of the present records and stays as it is.
    EXPECT_TRUE(upgrade().converted.empty());
    EXPECT_EQ(readBytes(file("Property.dat")), now);
}

TEST_F(EarlierData, TenantRecordsOf280BytesBecome995ByteRecordsWithBlankUserFields) {
    const std::string earlier = earlierTenant("T1", "Jo Smith") + earlierTenant("T2", "Sam Lee");
    writeBytes(file("Tenant.dat"), earlier);

    const auto done = upgrade();
    EXPECT_EQ(done.converted, (std::vector<std::string>{"Tenant.dat: 2 records of 280 bytes became records of 995 bytes; "
                                                        "the earlier file is kept as Tenant.dat.280."}));
    const std::string now = readBytes(file("Tenant.dat"));
    ASSERT_EQ(now.size(), 2 * 995u);
    const auto all = decodeAll<TenantRecord>(now);
    EXPECT_EQ(all[1].TenantCode, "T2");
    EXPECT_EQ(all[1].TenantName, "Sam Lee");
    EXPECT_EQ(all[1].Address1, "2 Low Rd");
    EXPECT_EQ(all[1].Address3, "Oak Harbor");
    EXPECT_EQ(all[1].Mobile, "0400 000 000");
    EXPECT_EQ(all[1].Bond, "800");
    // Past the 280 bytes taken over, the second record's remaining 995 - 280 = 715 bytes are
    // blanks.
    EXPECT_EQ(now.substr(995 + 280), std::string(715, ' '));
    EXPECT_EQ(readBytes(file("Tenant.dat.280")), earlier);
    // The tenant file brings no data version of its own.
    EXPECT_EQ(version(), "6.1");
    EXPECT_EQ(done.dataVersion, "");
}

TEST_F(EarlierData, SuppliersAreMadeFromThePayToNamesOfTheExpensesWhenThereAreNone) {
    // Version 5.3 is below 6.03, the version the supplier step brings the data to.
    setVersion("5.3");
    // The first and fourth names match once blanks are trimmed, and the blank name is skipped.
    // That leaves three suppliers, in the order their names are first met.
    writeBytes(file("expenses.dat"), records(std::vector<ExpenseRecord>{expense("  Plumber "), expense("Council"), expense(""),
                                                                         expense("Plumber"), expense("Smith, J")}));
    const auto done = upgrade();
    EXPECT_EQ(done.converted, (std::vector<std::string>{"Supplier.dat: 3 suppliers made from the pay-to names of expenses.dat."}));
    const auto suppliers = decodeAll<SupplierRecord>(readBytes(file("Supplier.dat")));
    ASSERT_EQ(suppliers.size(), 3u);
    EXPECT_EQ(suppliers[0].SupplierName, "Plumber");
    EXPECT_EQ(suppliers[1].SupplierName, "Council");
    EXPECT_EQ(suppliers[2].SupplierName, "Smith, J");
    // Bytes 20 to 149 of the first supplier record are all blank: nothing but the name is filled
    // in.
    EXPECT_EQ(readBytes(file("Supplier.dat")).substr(20, 130), std::string(130, ' '));
    EXPECT_EQ(version(), "6.03");

    // A supplier list that exists is the person's: it is never built again.
    writeBytes(file("Supplier.dat"), "");
    EXPECT_TRUE(upgrade().converted.empty());
    EXPECT_EQ(readBytes(file("Supplier.dat")), "");
}

TEST_F(EarlierData, AFolderWithoutExpensesGetsNoSupplierFileAndAVersionIsNeverLowered) {
    // An empty expenses file gives no names, so no supplier file is made and nothing is reported.
    writeBytes(file("expenses.dat"), "");
    EXPECT_TRUE(upgrade().converted.empty());
    EXPECT_FALSE(std::filesystem::exists(file("Supplier.dat")));

    // 6.1 is above 6.03, so suppliers are still made but the stored version is left at 6.1 and
    // none is reported.
    setVersion("6.1");
    writeBytes(file("expenses.dat"), encodeRecord(expense("Plumber")));
    const auto done = upgrade();
    EXPECT_EQ(done.converted.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(file("Supplier.dat")));
    EXPECT_EQ(version(), "6.1");
    EXPECT_EQ(done.dataVersion, "");
}

TEST_F(EarlierData, AFileIsJudgedByItsLengthAndOneThatCannotBeToldIsLeftAndLogged) {
    // Two present-day property records, 3582 bytes, which is not a whole number of 1226-byte
    // records.
    const std::string present = records(std::vector<PropertyRecord>{test::property("A1", "Unit 1"), test::property("B2", "Unit 2")});
    struct Case {
        const char* what;
        const char* name;
        std::string bytes;
        // Null when nothing should be refused or logged for the case.
        const char* logged;  // nothing when the file is simply left alone
    } cases[] = {
        {"an empty property file", "Property.dat", "", nullptr},
        {"properties of 1791 bytes", "Property.dat", present, nullptr},
        {"1226 properties of 1791 bytes, also 1791 of 1226", "Property.dat", std::string(1226u * 1791u, 'x'),
         "Property.dat: its length of 2195766 bytes is a whole number of records of 1791 bytes and of 1226 bytes (an "
         "earlier version's) alike, so what it holds cannot be told; it is left as it is."},
        {"properties and some bytes", "Property.dat", present + "abc",
         "Property.dat: its length of 3585 bytes is a whole number neither of records of 1791 bytes nor of 1226 bytes "
         "(an earlier version's); it is left as it is."},
        {"tenants of 995 bytes", "Tenant.dat", records(std::vector<TenantRecord>{test::tenant("T1", "Jo")}), nullptr},
        {"56 tenants of 995 bytes, also 199 of 280", "Tenant.dat", std::string(56u * 995u, 'x'),
         "Tenant.dat: its length of 55720 bytes is a whole number of records of 995 bytes and of 280 bytes (an earlier "
         "version's) alike, so what it holds cannot be told; it is left as it is."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is removed for each case, so the log text checked below belongs to this case
        // only.
        std::filesystem::remove(dir / "KT.log");
        writeBytes(file(c.name), c.bytes);
        const auto done = upgrade();
        EXPECT_TRUE(done.converted.empty());
        EXPECT_EQ(readBytes(file(c.name)), c.bytes);
        EXPECT_EQ(version(), "6.1");
        // No case may leave a kept earlier file or a working file behind.
        for (const char* kept : {"Property.dat.1226", "Tenant.dat.280", "PropNew.dat", "TenantNew.dat"})
            EXPECT_FALSE(std::filesystem::exists(file(kept))) << kept;
        if (c.logged) {
            EXPECT_EQ(done.refused, (std::vector<std::string>{c.logged}));
            EXPECT_NE(logText().find(c.logged), std::string::npos) << logText();
        } else {
            EXPECT_TRUE(done.refused.empty());
            EXPECT_EQ(logText(), "");
        }
        // Removing the file keeps it from affecting the cases that follow.
        std::filesystem::remove(file(c.name));
    }
}

TEST_F(EarlierData, AFolderWithoutItsConfigurationIsConvertedWithoutAVersion) {
    // An empty landlord.dat holds no configuration record. The property file is still converted,
    // but no version is read or written, and the file stays empty.
    writeBytes(file("landlord.dat"), "");
    writeBytes(file("Property.dat"), earlierProperty("A1", "Unit 1", 400));
    const auto done = upgrade();
    EXPECT_EQ(done.converted.size(), 1u);
    EXPECT_TRUE(done.failed.empty());
    EXPECT_EQ(done.dataVersion, "");
    EXPECT_EQ(readBytes(file("landlord.dat")), "");
}

TEST_F(EarlierData, ASecondConversionKeepsTheFirstOnesEarlierFile) {
    // The kept name is already taken by an earlier conversion, so the new copy goes to the same
    // name with "-2" added and the first is not overwritten.
    writeBytes(file("Property.dat.1226"), "kept the first time");
    writeBytes(file("Property.dat"), earlierProperty("A1", "Unit 1", 400));
    EXPECT_EQ(upgrade().converted.size(), 1u);
    EXPECT_EQ(readBytes(file("Property.dat.1226")), "kept the first time");
    EXPECT_EQ(readBytes(file("Property.dat.1226-2")), earlierProperty("A1", "Unit 1", 400));
}

TEST_F(EarlierData, WhatACrashLeftIsDroppedOrFinished) {
    const std::string earlier = earlierProperty("A1", "Unit 1", 400);
    // The new file was being written: it is dropped and the conversion runs again.
    writeBytes(file("Property.dat"), earlier);
    // A 900-byte PropNew.dat.new stands for a new file whose writing was cut short. It is removed
    // and the conversion redone from Property.dat, giving one 1791-byte record.
    writeBytes(file("PropNew.dat.new"), std::string(900, 'x'));
    EXPECT_EQ(upgrade().converted.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(file("PropNew.dat.new")));
    const std::string converted = readBytes(file("Property.dat"));
    EXPECT_EQ(converted.size(), 1791u);

    // The new file was whole and the earlier one already kept: the conversion is finished.
    setVersion("6.1");
    // This leaves the state after the new file was written whole and the earlier file kept
    // (Property.dat.1226 is there from the first run), but before the new file was renamed into
    // place. Finishing moves it into place and is not reported as a conversion.
    std::filesystem::rename(file("Property.dat"), file("PropNew.dat"));
    EXPECT_TRUE(upgrade().converted.empty());
    EXPECT_EQ(readBytes(file("Property.dat")), converted);
    EXPECT_EQ(readBytes(file("Property.dat.1226")), earlier);
    EXPECT_FALSE(std::filesystem::exists(file("PropNew.dat")));
    EXPECT_EQ(version(), "6.2");

    // A new file beside a file of present records belongs to no conversion: it is dropped.
    writeBytes(file("PropNew.dat"), std::string(1791, 'x'));
    EXPECT_TRUE(upgrade().converted.empty());
    EXPECT_EQ(readBytes(file("Property.dat")), converted);
    EXPECT_FALSE(std::filesystem::exists(file("PropNew.dat")));
}

TEST_F(EarlierData, EveryConversionIsWholeOrUndoneAtEveryFailurePoint) {
    // The files whose contents are compared from one failure point to the next.
    const std::vector<std::string> files = {"landlord.dat",     "Property.dat",   "Property.dat.1226", "PropNew.dat",
                                            "PropNew.dat.new",  "Tenant.dat",     "Tenant.dat.280",    "TenantNew.dat",
                                            "TenantNew.dat.new", "Supplier.dat", "SupplierNew.dat",   "SupplierNew.dat.new"};
    struct Case {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"properties", [&] { writeBytes(file("Property.dat"), earlierProperty("A1", "Unit 1", 400) + earlierProperty("B2", "Unit 2", 500)); }},
        {"tenants", [&] { writeBytes(file("Tenant.dat"), earlierTenant("T1", "Jo Smith")); }},
        {"suppliers", [&] { writeBytes(file("expenses.dat"), records(std::vector<ExpenseRecord>{expense("Plumber"), expense("Council")})); }},
    };
    for (const auto& c : cases) {
        // Each case starts at 5.3, below the version every conversion brings the data to, so that
        // each conversion also writes the version.
        setVersion("5.3");
        c.write();
        // The first lambda hands out the run to be cut short. That run reports its converted and
        // failed messages together. The second lambda gives the state of the listed files. The
        // last lambda finishes a cut-short conversion with earlierData::finishCutShort on a fresh
        // store.
        const auto tally = test::tryEveryFailurePoint(
            dir / "MyBus",
            {c.name,
             [this] {
                 return [this] {
                     const auto done = upgrade();
                     test::Messages shown = done.converted;
                     shown.insert(shown.end(), done.failed.begin(), done.failed.end());
                     return shown;
                 };
             },
             [&] { return test::fileState(dir / "MyBus", files); }, false, false,
             [this] {
                 DataStore store(dir.path());
                 store.setDataFolder("MyBus\\");
                 earlierData::finishCutShort(store);
             }});
        // At least one failure point must have been reached, or the case would prove nothing.
        EXPECT_GT(tally.tried, 0);
        // The folder is emptied so that the next case holds only its own input and the
        // configuration it writes.
        for (const auto& e : std::filesystem::directory_iterator(dir / "MyBus")) std::filesystem::remove(e.path());
    }
}

}  // namespace
