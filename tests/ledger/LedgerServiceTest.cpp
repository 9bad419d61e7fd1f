// The ledger's rewrites: an edited line, a delete, the sort and the archive.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "core/files/LedgerFile.h"
#include "core/files/RecordStore.h"
#include "core/records/PropertyRecord.h"
#include "core/text/Numbers.h"
#include "ledger/LedgerService.h"
#include "support/MainWindowFixture.h"
#include "support/LedgerLines.h"
#include "support/Records.h"

using namespace kestrane;
using test::ledgerLine;

namespace {

// Each test writes History.dat with writeRecords, drives the service, then reads the result back
// through lines() or archivedLines(), so every check sees the file as rewritten rather than any
// in-memory copy.
class LedgerServiceTest : public test::MainWindowFixture {
protected:
    // The service is built on the fixture session's store and date form, the same session the
    // written files and readers use.
    LedgerService service{session.store, session.dateForm};

    std::vector<HistoryRecord> ledger() { return service.lines(); }
    std::vector<HistoryRecord> archive() { return service.archivedLines(); }
    // Raw bytes let a test tell an empty file apart from a file of blank records, and compare a
    // whole file before and after a failed rewrite.
    std::string bytesOf(const std::string& name) { return test::readBytes(myBus(name)); }
};

TEST_F(LedgerServiceTest, SaveWritesTheEditorsFieldsAndKeepsTheRest) {
    HistoryRecord line = ledgerLine("A", "T1", "01/03/2010", "Receipt", 0, 0, 50, "R1");
    line.Filler = "0";
    writeRecords<HistoryRecord>("History.dat", {ledgerLine("B", "T2", "01/03/2010", "Rent", 1), line});
    // The index counts from 1, so 2 edits the second line (lines[1]). The editor's texts are read
    // as numbers: "12.345abc" keeps its leading 12.345 and rounds to 12.35, the empty tax reads as
    // 0, and "-3.004" rounds to -3.00. The date 4 March 2010 is written day first.
    service.save(2, {"A2", "T9", Date{2010, 3, 4}, "Receipt", "12.345abc", "", "-3.004", "R2"});
    const auto lines = ledger();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].PropId, "A2");
    EXPECT_EQ(lines[1].EntryDate, "04/03/2010");
    EXPECT_FLOAT_EQ(lines[1].Charges, 12.35f);
    EXPECT_FLOAT_EQ(lines[1].Tax, 0);
    EXPECT_FLOAT_EQ(lines[1].Receipts, -3.0f);
    // Filler is not one of the editor's fields, so the stored "0" survives the rewrite.
    EXPECT_EQ(lines[1].Filler, "0");
    EXPECT_EQ(lines[0].PropId, "B");
    // With two lines, 3 is past the end and 0 is before the first, so both throw FileError. The
    // count afterwards shows neither attempt wrote anything.
    EXPECT_THROW(service.save(3, {}), FileError);
    EXPECT_THROW(service.save(0, {}), FileError);
    EXPECT_EQ(ledger().size(), 2u);
}

// Read from each line's date field alone: a date stored with blanks around it counts, one that
// is not a date does not, and none earlier than today leaves today.
TEST_F(LedgerServiceTest, TheEarliestDateIsTheSmallestDateOfTheLinesAndToday) {
    writeRecords<HistoryRecord>("History.dat", {ledgerLine("A", "T", "05/03/2010", "Rent", 1),
                                                ledgerLine("B", "T", "not a date", "Rent", 2),
                                                ledgerLine("C", "T", " 2/03/2010", "Rent", 3),
                                                ledgerLine("D", "T", "03/03/2010", "Rent", 4)});
    // Traced: "not a date" is skipped and " 2/03/2010" reads as 2 March. So with today 31 March
    // the answer is 2 March. With today 1 March no line is earlier, and today comes back.
    EXPECT_EQ(service.earliestDate(Date{2010, 3, 31}), (Date{2010, 3, 2}));
    EXPECT_EQ(service.earliestDate(Date{2010, 3, 1}), (Date{2010, 3, 1}));
}

TEST_F(LedgerServiceTest, DeletingTheOnlyLineLeavesAnEmptyLedger) {
    writeRecords<HistoryRecord>("History.dat", {ledgerLine("A", "T", "01/03/2010", "Rent", 1)});
    // Index 1 is the only line. The file is left holding no bytes at all, not a blank record.
    service.remove(1);
    EXPECT_EQ(bytesOf("History.dat"), "");
}

TEST_F(LedgerServiceTest, DeleteKeepsTheOtherLinesInOrder) {
    writeRecords<HistoryRecord>("History.dat", {ledgerLine("A", "T", "01/03/2010", "Rent", 1),
                                                ledgerLine("B", "T", "01/03/2010", "Rent", 2),
                                                ledgerLine("C", "T", "01/03/2010", "Rent", 3)});
    // One-based again: 2 removes "B", and "C" moves up behind "A" without reordering.
    service.remove(2);
    const auto lines = ledger();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].PropId, "A");
    EXPECT_EQ(lines[1].PropId, "C");
}

TEST_F(LedgerServiceTest, SortIsStableAndRewritesDatesAndCents) {
    writeRecords<HistoryRecord>("History.dat", {
                                                   ledgerLine("B", "T2", "5/3/2010", "Rent", 1, 10.005f),
                                                   ledgerLine("A", "", "01/03/2010", "Rent", 2, 0, 0, "0"),
                                                   ledgerLine("A", "T1", "05/03/2010", "Receipt", 0, 0, 3.333f),
                                                   ledgerLine("B", "T1", "01/03/2010", "Water", 4),
                                               });
    // Date order, stable: the two 01/03 lines keep their file order (A's second line, then B's
    // Water line). Then "5/3/2010" (B) comes before A's 05/03 Receipt, because B stood first in
    // the file.
    service.sort(LedgerSortKey::Date);
    auto lines = ledger();
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> byDate = {
        {"A", "01/03/2010"}, {"B", "01/03/2010"}, {"B", "05/03/2010"}, {"A", "05/03/2010"}};
    for (std::size_t i = 0; i < byDate.size(); ++i) {
        EXPECT_EQ(lines[i].PropId, byDate[i].first) << i;
        EXPECT_EQ(lines[i].EntryDate, byDate[i].second) << i;
    }
    // That line was written with Ref "0", and the sort's rewrite gives it back empty.
    EXPECT_EQ(lines[0].Ref, "");
    // Rewriting rounds amounts to cents: tax 10.005 becomes 10.01, and receipts 3.333 becomes
    // 3.33.
    EXPECT_FLOAT_EQ(lines[2].Tax, 10.01f);
    EXPECT_FLOAT_EQ(lines[3].Receipts, 3.33f);

    // Starting from the date order, a stable property sort gives A Rent, A Receipt, B Water, B
    // Rent.
    service.sort(LedgerSortKey::Property);  // each property's lines stay in date order
    lines = ledger();
    EXPECT_EQ(lines[0].Description, "Rent");
    EXPECT_EQ(lines[1].Description, "Receipt");
    EXPECT_EQ(lines[2].Description, "Water");
    EXPECT_EQ(lines[3].Description, "Rent");

    // Starting from the property order, the tenants run "", T1, T1, T2. The empty id sorts before
    // any other.
    service.sort(LedgerSortKey::Tenant);  // an empty tenant id first
    lines = ledger();
    EXPECT_EQ(lines[0].TenantId, "");
    EXPECT_EQ(lines[1].TenantId, "T1");
}

TEST_F(LedgerServiceTest, SortHasNoLimitOfAThousandLines) {
    std::vector<HistoryRecord> many;
    // Day 28 - i % 28 runs 28, 27, ..., 1 and repeats. formatNumber with "00" pads the day to two
    // digits, so every date is full width.
    for (int i = 0; i < 1500; ++i)
        many.push_back(ledgerLine("P" + std::to_string(i), "T", formatNumber(28 - i % 28, "00") + "/02/2010", "Rent", 1));
    writeRecords<HistoryRecord>("History.dat", many);
    service.sort(LedgerSortKey::Date);
    const auto lines = ledger();
    ASSERT_EQ(lines.size(), 1500u);
    EXPECT_EQ(lines.front().EntryDate, "01/02/2010");
    // Day 1 first appears at i = 27, so a stable sort puts P27 first.
    EXPECT_EQ(lines.front().PropId, "P27");
    EXPECT_EQ(lines.back().EntryDate, "28/02/2010");
    // Day 28 falls on every i with i % 28 == 0. The last such i below 1500 is 1484 (53 * 28), so
    // P1484 ends the file.
    EXPECT_EQ(lines.back().PropId, "P1484");
}

TEST_F(LedgerServiceTest, ALineWhoseDateCannotBeReadKeepsItsText) {
    writeRecords<HistoryRecord>("History.dat", {ledgerLine("A", "T", "01/03/2010", "Rent", 1),
                                                ledgerLine("B", "T", "someday", "Rent", 2)});
    // The unreadable date sorts ahead of every readable one, and its text is written back
    // unchanged rather than reformatted.
    service.sort(LedgerSortKey::Date);
    const auto lines = ledger();
    EXPECT_EQ(lines[0].EntryDate, "someday");
    EXPECT_EQ(lines[1].EntryDate, "01/03/2010");
}

// Adds Property.dat with A, B and C. ids names the properties whose balances archive() brings
// forward.
class ArchiveTest : public LedgerServiceTest {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        writeRecords<PropertyRecord>("Property.dat", {test::property("A", "House A"), test::property("B", "House B"),
                                                      test::property("C", "House C")});
    }
    const std::vector<std::string> ids{"A", "B", "C"};
};

TEST_F(ArchiveTest, BringsEachBalanceForwardAndMovesTheRealPostings) {
    writeRecords<HistoryRecord>("History.dat", {
                                                   ledgerLine("A", "T1", "01/03/2010", "Rent", 400, 40),
                                                   ledgerLine("B", "T2", "01/03/2010", "Rent", 300),
                                                   ledgerLine("B", "T2", "02/03/2010", "Receipt", 0, 0, 350, "X"),
                                                   ledgerLine("C", "T3", "02/03/2010", "Rent", 100),
                                                   ledgerLine("C", "T3", "03/03/2010", "Receipt", 0, 0, 100),
                                                   ledgerLine("GONE", "T4", "03/03/2010", "Rent", 75),
                                                   ledgerLine("A", "T1", "04/03/2010", "Receipt", 0, 0, 440),
                                               });
    const auto before = balancesByProperty(ledger());
    // The first six lines go to history.old and the seventh, A's receipt of 440, stays. Within
    // those six, A owes 400 + 40 = 440, B owes 300 - 350 = -50, C nets 0, and GONE is not in ids.
    const ArchiveResult result = service.archive(6, ids);
    EXPECT_EQ(result.archived, 6);
    // Two lines are brought forward (A and B). C's zero balance and GONE's 75 produce none.
    EXPECT_EQ(result.broughtForward, 2);
    const auto lines = ledger();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].PropId, "A");
    EXPECT_EQ(lines[0].Description, ledger::BalanceForward);
    EXPECT_FLOAT_EQ(lines[0].Charges, 440);
    EXPECT_EQ(lines[1].PropId, "B");  // a credit is carried forward as negative charges
    EXPECT_EQ(lines[1].TenantId, "T2");
    // B's carried line takes the tenant and date of B's last archived line, the 02/03 receipt.
    EXPECT_EQ(lines[1].EntryDate, "02/03/2010");
    EXPECT_FLOAT_EQ(lines[1].Charges, -50);
    EXPECT_EQ(lines[2].Description, "Receipt");  // C balanced to 0: nothing brought forward
    EXPECT_EQ(archive().size(), 6u);
    const auto after = balancesByProperty(lines);
    // A property with no lines left counts as 0. GONE is not checked because only the ids are
    // compared.
    for (const auto& id : ids) EXPECT_DOUBLE_EQ(after.count(id) ? after.at(id) : 0.0, before.at(id)) << id;
}

TEST_F(ArchiveTest, ASecondArchiveCarriesTheFirstForwardWithoutCopyingIt) {
    writeRecords<HistoryRecord>("History.dat", {
                                                   ledgerLine("A", "T1", "01/03/2010", "Rent", 400),
                                                   ledgerLine("A", "T1", "02/03/2010", "Receipt", 0, 0, 100),
                                                   ledgerLine("A", "T1", "03/03/2010", "Water", 20),
                                               });
    // First pass: rent 400 less receipt 100 leaves a 300 balance forward, followed by the Water 20
    // line.
    service.archive(2, ids);
    service.archive(2, ids);  // the brought-forward line and the water
    const auto lines = ledger();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Description, ledger::BalanceForward);
    // Second pass: the 300 forward plus the 20 water gives 320 in one new line.
    EXPECT_FLOAT_EQ(lines[0].Charges, 320);
    const auto archived = archive();
    ASSERT_EQ(archived.size(), 3u);
    // Three lines are archived: rent, receipt and water. The first balance-forward line is
    // absorbed into the new one and never reaches history.old.
    for (const auto& line : archived) EXPECT_NE(line.Description, ledger::BalanceForward);
}

TEST_F(ArchiveTest, EveryBalanceIsKeptWhereverTheArchiveEnds) {
    // Amounts up to 999.99, and up to 99,999.99, which make balances above 100,000 with cents.
    for (const int largest : {99999, 9999999}) {
        // A fixed seed means each pass of `largest` builds the same 300 lines every run. Roughly
        // one line in three is a receipt, and a rent carries a tenth of its amount as tax.
        std::mt19937 random(7);
        std::vector<HistoryRecord> lines;
        for (int i = 0; i < 300; ++i) {
            const std::string id = ids[random() % 3];
            const float amount = static_cast<float>(random() % static_cast<unsigned>(largest + 1)) / 100.0f;
            lines.push_back(random() % 3 == 0 ? ledgerLine(id, "T", "01/03/2010", "Receipt", 0, 0, amount)
                                              : ledgerLine(id, "T", "01/03/2010", "Rent", amount, amount / 10));
        }
        // The cut points cover archiving nothing, one line, a middle point, all but one, and every
        // line.
        for (int last : {0, 1, 57, 299, 300}) {
            writeRecords<HistoryRecord>("History.dat", lines);
            // Removing history.old before each cut makes the archive hold only this pass's lines,
            // so its size must equal `last`.
            std::filesystem::remove(myBus("history.old"));
            service.archive(last, ids);
            const auto before = balancesByProperty(lines);
            const auto after = balancesByProperty(ledger());
            for (const auto& id : ids)
                EXPECT_NEAR(after.count(id) ? after.at(id) : 0.0, before.at(id), 1e-9) << id << " " << last << " " << largest;
            EXPECT_EQ(archive().size(), static_cast<std::size_t>(last));
        }
    }
}

// A owes 99999.99 + 23466.79 = 123466.78, and B is credited the same. At that size a
// single-precision amount cannot hold the cents exactly.
TEST_F(ArchiveTest, ABalanceOneLineCannotHoldIsBroughtForwardInLinesThatEachHoldIt) {
    writeRecords<HistoryRecord>("History.dat", {
                                                   ledgerLine("A", "T1", "01/03/2010", "Rent", 99999.99f),
                                                   ledgerLine("A", "T1", "02/03/2010", "Rent", 23466.79f),
                                                   ledgerLine("B", "T2", "01/03/2010", "Receipt", 0, 0, 99999.99f),
                                                   ledgerLine("B", "T2", "03/03/2010", "Receipt", 0, 0, 23466.79f),
                                                   ledgerLine("C", "T3", "03/03/2010", "Rent", 10),
                                               });
    const ArchiveResult result = service.archive(5, ids);
    // Three balances (A, B and C) become five lines, because A and B each need two.
    EXPECT_EQ(result.broughtForward, 3);  // balances, not lines
    const auto lines = ledger();
    ASSERT_EQ(lines.size(), 5u);
    const std::vector<std::pair<std::string, double>> expected{
        {"A", 123466}, {"A", 0.78}, {"B", -123466}, {"B", -0.78}, {"C", 10}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i].PropId, expected[i].first);
        EXPECT_EQ(lines[i].Description, ledger::BalanceForward);
        EXPECT_EQ(singleValue(lines[i].Charges), expected[i].second) << i;
    }
    // A's second carried line takes the date of A's last archived line.
    EXPECT_EQ(lines[1].EntryDate, "02/03/2010");
    const auto balances = balancesByProperty(lines);
    EXPECT_DOUBLE_EQ(balances.at("A"), 123466.78);
    EXPECT_DOUBLE_EQ(balances.at("B"), -123466.78);
}

TEST_F(ArchiveTest, ALedgerThatCannotBeRewrittenLeavesBothFilesAsTheyWere) {
    writeRecords<HistoryRecord>("History.dat", {ledgerLine("A", "T1", "01/03/2010", "Rent", 400),
                                                ledgerLine("A", "T1", "02/03/2010", "Rent", 400)});
    writeRecords<HistoryRecord>("history.old", {ledgerLine("A", "T1", "01/01/2010", "Rent", 1)});
    const std::string ledgerBytes = bytesOf("History.dat");
    const std::string archiveBytes = bytesOf("history.old");
    // A directory in place of the temporary file makes writing the new ledger fail after the
    // archive lines have been gathered.
    std::filesystem::create_directory(myBus("history.tmp.new"));  // the new ledger cannot be written
    try {
        service.archive(1, ids);
        ADD_FAILURE() << "archived";
    } catch (const FileError& e) {
        // The error names History.dat, not the temporary file whose write actually failed.
        EXPECT_EQ(e.path().filename(), "History.dat");  // the file the person knows
    }
    EXPECT_EQ(bytesOf("History.dat"), ledgerBytes);
    EXPECT_EQ(bytesOf("history.old"), archiveBytes);
}

TEST_F(ArchiveTest, AFullArchiveRefusesTheLinesAndSaysWhy) {
    writeRecords<HistoryRecord>("History.dat", {ledgerLine("A", "T1", "01/03/2010", "Rent", 400),
                                                ledgerLine("A", "T1", "02/03/2010", "Rent", 400)});
    // Blank bytes sized as kMaxRecords - 1 records make history.old hold one record fewer than its
    // limit, 32766 by the message below.
    test::writeBytes(myBus("history.old"), std::string(static_cast<std::size_t>(kMaxRecords - 1) * HistoryRecord::kSize, ' '));
    const std::string ledgerBytes = bytesOf("History.dat");
    try {
        service.archive(2, ids);
        ADD_FAILURE() << "archived";
    } catch (const FileError& e) {
        EXPECT_EQ(e.forPerson(),
                  "history.old holds 32766 records and cannot take 2 more: it holds at most 32767. Nothing was written. "
                  "Send fewer lines to the archive, or move history.old out of the company's folder and keep it "
                  "elsewhere (a new archive then starts).");
    }
    EXPECT_EQ(bytesOf("History.dat"), ledgerBytes);
    // The refusal happens before anything is written, so the archive keeps its 32766 records.
    EXPECT_EQ(archive().size(), static_cast<std::size_t>(kMaxRecords - 1));
}

}  // namespace
