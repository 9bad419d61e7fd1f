/*
 * Builds one landlord record and one bill sheet filled with fixed sample values, so that printing
 * code can be run against the same input every time. sampleBill takes its heading texts, heading
 * fonts and title from the landlord record it is given. Everything else on the bill is literal
 * text.
 */
#pragma once
// A typical bill and its landlord record, for the printing tests and the printing benchmark:
// the heading on the left, a taxed charge, an untaxed one, a credit and a late fee.
#include "billing/BillSheet.h"
#include "core/records/LandlordRecord.h"
#include "core/text/Numbers.h"

namespace kestrane::test {

// Italic flags are kept as the words "False" or "True", not as booleans. The money symbol and the
// tax description are given trailing spaces.
inline LandlordRecord sampleLandlord() {
    LandlordRecord l;
    l.HeadingName = "Harbour Lets";
    l.HeadingNameFont = "Arial";
    l.HeadingNameSize = 20;
    l.HeadingNameItalic = "False";
    l.HeadingAddress = "12 Quay Street";
    l.HeadingAddressFont = "Arial";
    l.HeadingAddressSize = 12;
    l.HeadingAddressItalic = "False";
    l.HeadingOther1 = "Port Town 4000";
    l.HeadingOther1Font = "Arial";
    l.HeadingOther1Size = 12;
    l.HeadingOther1Italic = "False";
    l.HeadingOther2 = "ph 555 0101";
    l.HeadingOther2Font = "Arial";
    l.HeadingOther2Size = 10;
    l.HeadingOther2Italic = "False";
    l.HeadingOther3 = "rent@harbour.example";
    l.HeadingOther3Font = "Arial";
    l.HeadingOther3Size = 10;
    l.HeadingOther3Italic = "False";
    l.BillTitle = "INVOICE";
    l.BillTitleFont = "Arial";
    l.BillTitleSize = 18;
    l.BillTitleItalic = "False";
    l.MoneySymbol = "$    ";
    l.TaxDescription = "GST     ";
    l.BillPeriodHeading = "Rent Period";
    l.ShowTaxColumn = kSwitchOn;
    l.HeadingLeft = kSwitchOn;
    return l;
}

// The default argument is evaluated on each call, so every call without a landlord builds a fresh
// sampleLandlord.
inline BillSheet sampleBill(const LandlordRecord& l = sampleLandlord()) {
    BillSheet b;
    // Only four of the five heading lines are copied; HeadingOther3 is left off. The sizes are
    // written as literals rather than read from l, so another landlord passed in keeps these
    // sizes.
    b.heading = {{{l.HeadingName, l.HeadingNameFont, 20, false},
                  {l.HeadingAddress, l.HeadingAddressFont, 12, false},
                  {l.HeadingOther1, l.HeadingOther1Font, 12, false},
                  {l.HeadingOther2, l.HeadingOther2Font, 10, false}}};
    b.title = l.BillTitle;
    b.billDate = "01/03/2010";
    b.billingPeriod = "March  2010";
    b.dueBy = "1st of the month    ";
    b.tenantLines = {"Jo Tenant", "3 Elm Road", "Unit 2", "Springfield   4001"};
    b.propertyLines = {"A1", "Elm Road Flat", "3 Elm Road"};
    // Rows are indexed by slot, so rows 2, 4 and 5 stay default and print as empty.
    b.rows[0] = {"Rent", "1200.00", "120.00", "1320.00"};
    b.rows[1] = {"Water", "35.50", "", "35.50"};
    b.rows[3] = {"Repairs credit", "-25.00", "-2.50", "-27.50"};
    b.rows[6] = {"Late fee", "5", ".50", "5.50"};
    // Net 1200.00 + 35.50 - 25.00 + 5 = 1215.50, and tax 120.00 - 2.50 + .50 = 118.00. The amount
    // due is 1215.50 + 118.00, plus the 100.00 previous balance, less the 100.00 paid since,
    // giving 1333.50.
    b.tableNetTotal = "1215.50";
    b.tableTaxTotal = "118.00";
    b.netCharges = "1215.50";
    b.summaryTax = "118.00";
    b.previousBalance = "100.00";
    b.sincePaid = "100.00";
    b.amountDue = "1333.50";
    b.globalMessage = "Happy new year";
    b.propertyMessage = "Gutters cleaned in April";
    return b;
}

}  // namespace kestrane::test
