#pragma once
// The bill of one property as the billing screen shows it and the printed bill prints it: every
// value is the text shown, and every later sum reads these texts back as numbers, so all the
// arithmetic works on amounts already rounded to cents.
#include <array>
#include <string>

namespace kestrane {

struct BillHeadingLine {
    std::string text;
    std::string font;
    int size = 0;
    bool italic = false;
};

struct BillRow {
    std::string desc;
    std::string net;
    std::string tax;
    std::string total;
};

struct BillSheet {
    static constexpr std::size_t Rows = 7;  // 1-3 permanent charges, 4-6 one-time charges, 7 the late fee

    std::array<BillHeadingLine, 4> heading;
    std::string title;
    std::string billDate;       // in the short date form
    std::string billingPeriod;
    std::string dueBy;
    std::array<std::string, 4> tenantLines;    // name; address 1; address 2; suburb, three blanks, postcode
    std::array<std::string, 3> propertyLines;  // code, name, address 1
    std::array<BillRow, Rows> rows;
    std::string tableNetTotal;
    std::string tableTaxTotal;
    std::string netCharges;
    std::string summaryTax;
    std::string previousBalance;
    std::string sincePaid;
    std::string amountDue;
    std::string globalMessage;
    std::string propertyMessage;
};

}  // namespace kestrane
