/*
 * Tests for bill arithmetic. fillChargeRows turns a property's charge slots into text rows with
 * net, tax and total in cents. fillTableTotals and fillTotals add those texts up into the table
 * and summary totals. postedTax reads a tax text back as a number. computeLateFee and
 * periodicLateFee choose and price the late-fee row. The helpers charged and lateFeeProperty build
 * minimal PropertyRecords for these calls.
 */
#include <gtest/gtest.h>

#include "billing/BillArithmetic.h"
#include "billing/LateFee.h"

using namespace kestrane;

namespace {

// Fills one charge slot, slot 1 by default. The padded description checks that rows show it
// trimmed, as "Rent".
PropertyRecord charged(float amount, float taxPct, int slot = 1) {
    PropertyRecord p;
    p.ChargeDesc[static_cast<std::size_t>(slot)] = "  Rent  ";
    p.ChargeAmount[static_cast<std::size_t>(slot)] = amount;
    p.ChargeTaxPct[static_cast<std::size_t>(slot)] = taxPct;
    return p;
}

struct RowCase {
    float amount;
    float taxPct;
    BillRow row;
};

TEST(BillRows, EachChargeShowsItsNetTaxAndTotalInCents) {
    // Worked case: 1200.5 at 10% gives tax 120.05 and total 1320.55. At 12.5%, 12.3 gives 1.5375,
    // shown as 1.54, with total 13.84. Amounts under half a cent either way give an empty row.
    const RowCase cases[] = {
        {1200.5f, 10, {"Rent", "1200.50", "120.05", "1320.55"}},
        {-25, 10, {"Rent", "-25.00", "-2.50", "-27.50"}},  // a credit
        {0.004f, 10, {"", "", "", ""}},                    // too small to bill
        {-0.004f, 10, {"", "", "", ""}},
        {0.005f, 0, {"Rent", ".01", ".00", ".01"}},  // half a cent is billed, rounded away from zero
        {100, 0, {"Rent", "100.00", ".00", "100.00"}},
        {0.05f, 10, {"Rent", ".05", ".01", ".06"}},  // the tax is rounded before the total adds it
        {10, -100, {"Rent", "10.00", "", ""}},       // a total of zero shows neither tax nor total
        {12.3f, 12.5f, {"Rent", "12.30", "1.54", "13.84"}},
    };
    for (const auto& c : cases) {
        BillSheet sheet;
        // Slot 1 lands in rows[0]; the cases use that one row.
        fillChargeRows(sheet, charged(c.amount, c.taxPct));
        const BillRow& row = sheet.rows[0];
        EXPECT_EQ(row.desc, c.row.desc) << c.amount;
        EXPECT_EQ(row.net, c.row.net) << c.amount;
        EXPECT_EQ(row.tax, c.row.tax) << c.amount;
        EXPECT_EQ(row.total, c.row.total) << c.amount;
    }
}

TEST(BillRows, SlotsOneToSixMakeRowsOneToSixAndSlotZeroIsNeverBilled) {
    // Slot 0 carries 999 so that its absence shows: slots 1 to 6 fill rows 0 to 5 and row 6 stays
    // empty.
    PropertyRecord p = charged(999, 0, 0);
    for (int k = 1; k <= 6; ++k) {
        p.ChargeDesc[static_cast<std::size_t>(k)] = "Charge " + std::to_string(k);
        p.ChargeAmount[static_cast<std::size_t>(k)] = static_cast<float>(k);
    }
    BillSheet sheet;
    fillChargeRows(sheet, p);
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(sheet.rows[k].desc, "Charge " + std::to_string(k + 1));
        EXPECT_EQ(sheet.rows[k].net, std::to_string(k + 1) + ".00");
    }
    EXPECT_EQ(sheet.rows[6].desc, "");
}

TEST(BillTotals, TheTablesAddTheShownTextsAndTheAmountDueAddsTheBalance) {
    BillSheet sheet;
    sheet.rows[0] = {"Rent", "100.00", "10.00", "110.00"};
    sheet.rows[3] = {"Repair", "-25.00", "-2.50", "-27.50"};
    sheet.rows[6] = {"Late Fee", "5.00", ".35", "5.35"};
    sheet.previousBalance = "40.00";
    sheet.sincePaid = "15.50";
    fillTableTotals(sheet);
    EXPECT_EQ(sheet.tableNetTotal, "75.00");  // the late fee is not in the table's net total yet
    EXPECT_EQ(sheet.tableTaxTotal, "7.85");

    BillSheet cleared = sheet;
    // With false, the summary fields read "0" and the amount due is only the outstanding balance:
    // 40.00 - 15.50 = 24.50.
    fillTotals(cleared, false);
    EXPECT_EQ(cleared.netCharges, "0");
    EXPECT_EQ(cleared.summaryTax, "0");
    EXPECT_EQ(cleared.tableNetTotal, "75.00");
    EXPECT_EQ(cleared.amountDue, "24.50");  // only what is outstanding

    // With true, the late fee joins the net total (75 + 5 = 80). The amount due becomes 24.50 +
    // 80.00 + 7.85 = 112.35.
    fillTotals(sheet, true);
    EXPECT_EQ(sheet.tableNetTotal, "80.00");
    EXPECT_EQ(sheet.netCharges, "80.00");
    EXPECT_EQ(sheet.summaryTax, "7.85");
    EXPECT_EQ(sheet.amountDue, "112.35");
}

TEST(BillTotals, AnEmptyBillIsDueNothing) {
    BillSheet sheet;
    fillTableTotals(sheet);
    // With no rows and no balances, totals read ".00", not "0".
    fillTotals(sheet, true);
    EXPECT_EQ(sheet.tableNetTotal, ".00");
    EXPECT_EQ(sheet.amountDue, ".00");
}

TEST(PostedTax, WholeCentsTakenDownAfterAddingSixThousandths) {
    const std::pair<const char*, double> cases[] = {
        {"", 0}, {".00", 0}, {"2.50", 2.5}, {"-2.50", -2.5}, {"120.05", 120.05}, {".01", 0.01}, {"-.01", -0.01},
    };
    // An empty text posts 0, and negative texts keep their sign.
    for (const auto& [text, posted] : cases) EXPECT_DOUBLE_EQ(postedTax(text), posted) << text;
}

PropertyRecord lateFeeProperty(const std::string& everyDays, const std::string& amount) {
    PropertyRecord p;
    p.LateFeeApplies = "yes";
    p.LateFeeEveryDays = everyDays;
    p.LateFeeAmount = amount;
    return p;
}

TEST(LateFees, ThePeriodicRuleChargesForEveryWholePeriodLate) {
    struct Case {
        const char* daysLate;
        const char* taxRate;
        BillRow row;
        double fee;
    };
    const Case cases[] = {
        {"6", "", {}, 0},  // less than one period: no row
        {"7", "", {"Late Fee", "5.00", ".00", "5.00"}, 5},
        {"10", "", {"Late Fee", "5.00", ".00", "5.00"}, 5},
        {"14", "10", {"Late Fee", "10.00", "1.00", "11.00"}, 10},
        {"-8", "", {}, 0},
        {"", "", {}, 0},
    };
    for (const auto& c : cases) {
        // The period is 7 days and the fee 5 per whole period. Six days gives no row, 7 and 10
        // days give one period (5), and 14 days gives two periods (10) with 10% tax of 1.00.
        const auto fee = computeLateFee(lateFeeProperty("7", "5"), c.daysLate, c.taxRate);
        // Asserted because the result is dereferenced. Even negative or empty day counts return a
        // value, with an empty row and a fee of 0.
        ASSERT_TRUE(fee) << c.daysLate;
        EXPECT_EQ(fee->row.desc, c.row.desc) << c.daysLate;
        EXPECT_EQ(fee->row.net, c.row.net) << c.daysLate;
        EXPECT_EQ(fee->row.tax, c.row.tax) << c.daysLate;
        EXPECT_EQ(fee->row.total, c.row.total) << c.daysLate;
        EXPECT_DOUBLE_EQ(fee->fee, c.fee) << c.daysLate;
    }
}

TEST(LateFees, ThePeriodicRuleWithDaysThatReadAsNoneHasNoFee) {
    // A period of "0", of "x" or of " 0 " gives no result at all, unlike a short delay.
    for (const char* every : {"0", "x", " 0 "}) EXPECT_FALSE(computeLateFee(lateFeeProperty(every, "5"), "30", "")) << every;
}

TEST(LateFees, TheDueDayRuleChargesTheAmountOnceWhateverTheDays) {
    // With no period the amount is charged once, whatever the days. 25.00 at 7.5% is 1.875, shown
    // as 1.88, with total 26.88.
    const auto fee = computeLateFee(lateFeeProperty("", "25.00"), "1", "7.5");
    ASSERT_TRUE(fee);
    EXPECT_EQ(fee->row.net, "25.00");
    EXPECT_EQ(fee->row.tax, "1.88");
    EXPECT_EQ(fee->row.total, "26.88");
    // A period of only spaces is not taken as periodic.
    EXPECT_FALSE(periodicLateFee(lateFeeProperty("   ", "25")));
}

}  // namespace
