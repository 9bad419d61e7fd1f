// The printed list of expenses on the recording surface with the printout margins: its column
// headings over its columns on every page, and every line on the page.
#include <gtest/gtest.h>

#include <algorithm>

#include "expenses/ExpenseReport.h"
#include "expenses/ExpenseService.h"
#include "print/PageCheck.h"
#include "print/PrintRecord.h"
#include "print/RecordingSurface.h"
#include "support/ExpenseRecords.h"

using namespace kestrane;
using namespace kestrane::print;

// Enough expenses for three pages, among them the widest lines: a ten-character id, a cost of a
// million and a credit.
TEST(ExpenseReport, EveryPageStartsWithTheColumnHeadingsAndKeepsItsLinesOnThePage) {
    std::vector<ExpenseRecord> listed;
    for (int i = 0; i < 150; ++i)
        listed.push_back(i % 3 == 0   ? test::expense("FLAT-0012A", "05/01/2010", "Plumbing of the whole block", 1000000,
                                                      "Harbourside Plumbers")
                         : i % 3 == 1 ? test::expense("A1", "06/01/2010", "Refund of a deposit", -250, "Council")
                                      : test::expense("B2", "07/01/2010", "Rates", 80.25f, "Council"));
    LandlordRecord landlord;
    landlord.HeadingName = "Harbour Lets";
    landlord.PropertyTerm = "Unit";
    for (const Size paper : {A4Paper, LetterPaper}) {
        SCOPED_TRACE(paper == A4Paper ? "A4" : "Letter");
        RecordingSurface s(paper, kPageMargin);
        PrintRecord record;
        s.recordInto(&record);
        printExpenseReport(s, landlord, ExpenseView::ByProperty, "01/03/2010", listed);
        EXPECT_EQ(pageProblems(record), std::vector<std::string>{});
        ASSERT_GE(record.pages().size(), 3u);
        const std::string heading = expenseReportHeading("Unit");
        for (std::size_t p = 0; p < record.pages().size(); ++p) {
            const auto& marks = record.pages()[p].marks;
            const auto first = std::find_if(marks.begin(), marks.end(), [&](const Mark& m) {
                const auto* t = std::get_if<PrintedText>(&m);
                return t && t->text == heading;
            });
            ASSERT_NE(first, marks.end()) << "page " << p + 1;
            if (p > 0) {
                EXPECT_EQ(first, marks.begin()) << "page " << p + 1;
            }
        }
    }
}
