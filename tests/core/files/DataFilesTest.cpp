/*
 * Exercises the fixed-length data files (properties, tenants, reminders and the ledger's
 * History.dat) through their file classes, checking both the records read back and the raw bytes
 * left on disk. The DataFiles fixture roots a DataStore at a fresh temporary folder and points it
 * at the company folder MyBus, so each file class built from that store opens its .dat file there.
 * data() gives the native path for reading bytes back. Tests append records, then search, remove,
 * sort or recover them. The LedgerAmounts tests need no folder; they check how amounts too large
 * for one ledger line are split.
 */
#include <gtest/gtest.h>

#include "core/files/LedgerFile.h"
#include "core/files/PropertyFile.h"
#include "core/files/ReminderFile.h"
#include "core/files/TenantFile.h"
#include "core/records/RecordCodec.h"
#include "core/text/Numbers.h"
#include "support/TempFolder.h"
#include "support/Records.h"

using namespace kestrane;
using kestrane::test::readBytes;
using kestrane::test::TempFolder;

namespace {

class DataFiles : public ::testing::Test {
protected:
    // The folder is created first so the store's data files land in it; it is passed in stored
    // form, with a trailing backslash.
    DataFiles() : store(dir.path()) {
        std::filesystem::create_directory(dir / "MyBus");
        store.setDataFolder("MyBus\\");
    }
    // Native path of a data file, for checking bytes on disk without going through the store.
    std::filesystem::path data(const std::string& name) const { return dir / "MyBus" / name; }

    // dir is declared before store, so it is constructed first and its path is ready for the
    // store's constructor.
    TempFolder dir;
    DataStore store;
};

using test::property;
using test::tenant;

// Reads every record of a file and returns one field of each, trimmed of blanks, in file order;
// get picks the field.
template <class File, class Get>
std::vector<std::string> column(File& file, Get get) {
    std::vector<std::string> out;
    for (const auto& r : file.readAll()) out.push_back(trimmed(get(r)));
    return out;
}

}  // namespace

TEST_F(DataFiles, PropertiesAreFoundByTrimmedCodeAndTenant) {
    PropertyFile properties(store);
    properties.open();
    properties.append(property("  A1", "Unit 1", "T1"));
    properties.append(property("B2", "Unit 2", "T2"));
    // Searches return the 1-based record number, or 0 when nothing matches. Both the stored code
    // and the searched one are trimmed, so "  A1" and " B2 " match.
    EXPECT_EQ(properties.findByCode("A1"), 1);
    EXPECT_EQ(properties.findByCode(" B2 "), 2);
    EXPECT_EQ(properties.findLastByCode("B2"), 2);
    EXPECT_EQ(properties.findByCode("C3"), 0);
    EXPECT_EQ(properties.findByTenant("T2"), 2);
    EXPECT_EQ(properties.codes(), (std::vector<std::string>{"A1", "B2"}));
    // A code typed with leading blanks is stored as typed.
    EXPECT_EQ(readBytes(data("Property.dat")).substr(10, 10), "  A1      ");
}

TEST_F(DataFiles, PropertyDeleteKeepsTheOrderOfTheOthers) {
    PropertyFile properties(store);
    properties.open();
    for (auto id : {"A", "B", "C"}) properties.append(property(id, id, ""));
    // Property records are 1791 bytes, so removing record 2 of three must leave record 1's bytes
    // followed directly by record 3's.
    const std::string before = readBytes(data("Property.dat"));
    properties.remove(2);
    EXPECT_EQ(readBytes(data("Property.dat")), before.substr(0, 1791) + before.substr(2 * 1791));
    // Each remove shifts the later records up by one, so removing record 1 twice empties the file
    // to zero length rather than deleting it.
    properties.remove(1);
    properties.remove(1);
    EXPECT_EQ(std::filesystem::file_size(data("Property.dat")), 0u);
}

TEST_F(DataFiles, PropertySortIsStableKeepsTheOldOrderInPropertyTmp) {
    PropertyFile properties(store);
    properties.open();
    properties.append(property("b1", "Zeta", "T2"));
    properties.append(property("B1", "alpha", ""));
    properties.append(property("A10", "Beta", "T1"));
    properties.append(property("A1", "Beta", "T1"));
    properties.append(property("1", "Gamma", ""));
    const std::string before = readBytes(data("Property.dat"));

    // Sentinels the progress callback must overwrite; its last call reports all 5 records done.
    int lastDone = -1, lastTotal = -1;
    // Codes order by byte value: digits before capitals, capitals before lower case. So "B1"
    // precedes "b1" though it was appended after it.
    properties.sort(PropertyFile::SortKey::PropertyId, [&](int done, int total) {
        lastDone = done;
        lastTotal = total;
    });
    EXPECT_EQ(column(properties, [](auto& r) { return r.PropertyId; }),
              (std::vector<std::string>{"1", "A1", "A10", "B1", "b1"}));
    EXPECT_EQ(lastDone, 5);
    EXPECT_EQ(lastTotal, 5);
    // The sort leaves Property.tmp behind, holding the file exactly as it was before the sort.
    EXPECT_EQ(readBytes(data("Property.tmp")), before);

    // Before this sort the order is 1, A1, A10, B1, b1. The blank-tenant records 1 and B1 keep
    // that order, as do T1's A1 and A10.
    properties.sort(PropertyFile::SortKey::TenantCode);
    // Blank tenant codes first; equal keys keep the order they had.
    EXPECT_EQ(column(properties, [](auto& r) { return r.PropertyId; }),
              (std::vector<std::string>{"1", "B1", "A1", "A10", "b1"}));
    // Sorting an already sorted file by the same key must leave it byte for byte unchanged.
    const std::string once = readBytes(data("Property.dat"));
    properties.sort(PropertyFile::SortKey::TenantCode);
    EXPECT_EQ(readBytes(data("Property.dat")), once);

    // Names also order by byte value, so "alpha" comes after "Zeta".
    properties.sort(PropertyFile::SortKey::PropertyName);
    EXPECT_EQ(column(properties, [](auto& r) { return r.PropertyName; }),
              (std::vector<std::string>{"Beta", "Beta", "Gamma", "Zeta", "alpha"}));
}

TEST_F(DataFiles, TenantSortPlacesEveryRecordOnceEvenWithEqualKeys) {
    TenantFile tenants(store);
    tenants.open();
    tenants.append(tenant("T3", "smith"));
    tenants.append(tenant("T1", "Jones"));
    tenants.append(tenant("T2", "Jones"));  // same name as T1, from a file the editor did not check
    tenants.append(tenant("T1", "Adams"));  // same code as the second record
    // Name order puts Adams first. The two Jones records stay in append order, T1 before T2, and
    // no record is dropped or doubled though codes and names repeat.
    tenants.sort(TenantFile::SortKey::TenantName);
    EXPECT_EQ(column(tenants, [](auto& r) { return r.TenantCode; }),
              (std::vector<std::string>{"T1", "T1", "T2", "T3"}));
    EXPECT_EQ(column(tenants, [](auto& r) { return r.TenantName; }),
              (std::vector<std::string>{"Adams", "Jones", "Jones", "smith"}));
    // Sorting by code keeps the two T1 records in their name order, so the names read the same as
    // before.
    tenants.sort(TenantFile::SortKey::TenantCode);
    EXPECT_EQ(column(tenants, [](auto& r) { return r.TenantName; }),
              (std::vector<std::string>{"Adams", "Jones", "Jones", "smith"}));
    EXPECT_EQ(tenants.count(), 4);
    // Unlike the property sort, the tenant sort leaves no work file behind.
    EXPECT_FALSE(std::filesystem::exists(data("Tenant.tmp")));
    // findByName returns the first of the two Jones records, now number 2.
    EXPECT_EQ(tenants.findByName("Jones"), 2);
    EXPECT_EQ(tenants.findByCode("T3"), 4);
}

TEST_F(DataFiles, ReminderDeleteKeepsNoCopyBehindAndACopyComesBackAtStart) {
    ReminderFile reminders(store);
    reminders.open();
    for (auto text : {"one", "two", "three"}) {
        ReminderRecord r;
        r.ReminderText = text;
        reminders.append(r);
    }
    reminders.remove(2);
    EXPECT_EQ(column(reminders, [](auto& r) { return r.ReminderText; }), (std::vector<std::string>{"one", "three"}));
    EXPECT_FALSE(std::filesystem::exists(data("reminder.tmp")));

    // An interrupted delete: only the copy is left.
    std::filesystem::copy_file(data("reminder.dat"), data("reminder.tmp"));
    // Closes every channel the store holds, the reminder file's included, before reminder.dat is
    // deleted.
    store.closeAll();
    std::filesystem::remove(data("reminder.dat"));
    // recover() finds only reminder.tmp and restores reminder.dat from it: two 110-byte records,
    // 220 bytes. After that there is nothing to recover, so the second call returns false.
    EXPECT_TRUE(reminders.recover());
    EXPECT_EQ(std::filesystem::file_size(data("reminder.dat")), 220u);
    EXPECT_FALSE(reminders.recover());
}

TEST_F(DataFiles, LedgerLinesKeepTheirAmountsExactAndTheirFixedTexts) {
    LedgerFile ledger(store);
    ledger.open();
    // Dates are written and read day first with "/", so 2009-12-25 is stored as "25/12/2009".
    const ShortDateForm dayFirst(DateOrder::DayMonthYear, '/');
    // Fields run property, tenant, date, description, charges, tax, payments, then the ref and one
    // more text.
    LedgerPosting rent{"P1", "T1", Date{2009, 12, 25}, "Rent", 12.3, 1.23, 0, "", ""};
    LedgerPosting paid{"P1", "T1", Date{2010, 1, 2}, ledger::Receipt, 0, 0, 10.1, "0", "0"};
    LedgerPosting brought{"P2", "", Date{2010, 1, 1}, ledger::BalanceForward, -40.5, 0, 0, "", ""};
    LedgerPosting longText{"P2", "", Date{2010, 1, 3}, std::string(35, 'd'), 0, 0, 0, std::string(20, 'r'), ""};
    for (const auto& p : {rent, paid, brought, longText}) ledger.append(makeLedgerLine(p, dayFirst));

    auto lines = ledger.readAll();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].EntryDate, "25/12/2009");
    EXPECT_EQ(lineDate(lines[0], dayFirst), (Date{2009, 12, 25}));
    // A line's effect is charges plus tax less payments.
    EXPECT_DOUBLE_EQ(lineEffect(lines[0]), 12.3 + 1.23);
    // A ref of "0" is shown as empty.
    EXPECT_EQ(shownRef(lines[1]), "");
    // Texts longer than their fields are cut: the 35-character description to 30, the 20-character
    // ref to 16.
    EXPECT_EQ(lines[3].Description, std::string(30, 'd'));
    EXPECT_EQ(lines[3].Ref, std::string(16, 'r'));
    auto balances = balancesByProperty(lines);
    // Balances computed from the open file match those computed from the lines in memory.
    EXPECT_EQ(balancesByProperty(ledger), balances);
    // P1 is 12.3 + 1.23 - 10.1 = 3.43; P2 only carries the -40.5 brought forward.
    EXPECT_DOUBLE_EQ(balances["P1"], 3.43);
    EXPECT_DOUBLE_EQ(balances["P2"], -40.5);
    // Four History records of 170 bytes each.
    EXPECT_EQ(readBytes(data("History.dat")).size(), 680u);
}

TEST(LedgerAmounts, AnAmountALineCannotHoldIsSplitIntoAmountsThatEachHoldAndAddUp) {
    struct Case {
        double amount;
        std::vector<double> parts;
    };
    // Each part must survive conversion to a single-precision value and back unchanged, and the
    // parts must add back to the amount. Zero gives no parts and amounts that hold stay whole.
    // Larger ones are split, e.g. 12345678.9 into 12345670 + 8 + 0.9, with the sign carried on
    // every part.
    for (const Case& c : {Case{0, {}}, Case{12.3, {12.3}}, Case{99999.99, {99999.99}}, Case{123400, {123400}},
                          Case{123466.78, {123466, 0.78}}, Case{-123466.78, {-123466, -0.78}},
                          Case{100000.05, {100000, 0.05}}, Case{12345678.9, {12345670, 8, 0.9}}}) {
        const auto parts = heldParts(c.amount);
        EXPECT_EQ(parts, c.parts) << c.amount;
        double sum = 0;
        for (const double part : parts) {
            EXPECT_EQ(singleValue(toSingle(part)), part) << c.amount;  // read back as written
            sum += part;
        }
        EXPECT_DOUBLE_EQ(sum, c.amount);
    }
}

TEST(LedgerAmounts, ALineOfASumTooLargeForOneLineBecomesLinesThatAddUpToIt) {
    const ShortDateForm dayFirst(DateOrder::DayMonthYear, '/');
    // Charges of 123466.78 cannot be held on one line; the tax of 12346.68 can.
    const LedgerPosting fee{"P1", "T1", Date{2010, 3, 1}, ledger::LateFee, 123466.78, 12346.68, 0, "R", "0"};
    const auto lines = makeLedgerLines(fee, dayFirst);
    // The charges split into 123466 and 0.78. The tax goes on the first line only, and both lines
    // copy description and ref. Together they add up to 123466.78 + 12346.68 = 135813.46.
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.Description, ledger::LateFee);
        EXPECT_EQ(line.Ref, "R");
    }
    EXPECT_EQ(singleValue(lines[0].Charges), 123466);
    EXPECT_EQ(singleValue(lines[0].Tax), 12346.68);
    EXPECT_EQ(singleValue(lines[1].Charges), 0.78);
    EXPECT_EQ(singleValue(lines[1].Tax), 0);
    EXPECT_DOUBLE_EQ(balancesByProperty(lines)["P1"], 135813.46);
    // A posting of all zeros still makes one line.
    EXPECT_EQ(makeLedgerLines(LedgerPosting{"P1", "", Date{2010, 3, 1}, ledger::BillProcessed, 0, 0, 0, "", ""}, dayFirst).size(), 1u);
}

TEST_F(DataFiles, AFullLedgerSaysArchiveUnlessHistoryOldIsFullToo) {
    LedgerFile ledger(store);
    ledger.open();
    // Sizing History.dat to 32767 records of 170 bytes fills the ledger without appending records
    // one by one.
    std::filesystem::resize_file(data("History.dat"), static_cast<std::uintmax_t>(kMaxRecords) * HistoryRecord::kSize);
    // Returns the CapacityError's description, or "not refused" when appendAll accepts the two
    // lines.
    const auto refusal = [&] {
        try {
            ledger.appendAll({HistoryRecord{}, HistoryRecord{}});
        } catch (const CapacityError& e) {
            return e.description();
        }
        return std::string("not refused");
    };
    const std::string full = "History.dat holds 32767 records and cannot take 2 more: it holds at most 32767. Nothing was written. ";
    EXPECT_EQ(refusal(), full + "Archive or remove old records first.");
    // A history.old of the same full size changes the advice from archiving to moving the archive
    // out.
    test::writeBytes(data("history.old"), std::string(static_cast<std::size_t>(kMaxRecords) * HistoryRecord::kSize, ' '));
    EXPECT_EQ(refusal(), full + "Its archive history.old is full too (32767 records), so no line can be sent to it: move "
                                "history.old out of the company's folder and keep it elsewhere (a new archive then "
                                "starts), or remove old lines first.");
    // Neither refusal wrote anything: the count is still the maximum.
    EXPECT_EQ(ledger.count(), kMaxRecords);
}

TEST_F(DataFiles, LedgerWarnsAbove880Lines) {
    LedgerFile ledger(store);
    ledger.open();
    // 880 lines of 170 bytes is the largest size without a warning; one more line turns it on.
    std::filesystem::resize_file(data("History.dat"), 880 * 170);
    EXPECT_FALSE(ledger.nearCapacity());
    std::filesystem::resize_file(data("History.dat"), 881 * 170);
    EXPECT_TRUE(ledger.nearCapacity());
}
