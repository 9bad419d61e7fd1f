// The report screen and the status screen, driven as a person would from the main window.
#include <gtest/gtest.h>

#include "core/files/TextFile.h"
#include "core/settings/SettingsFile.h"
#include "reports/ReportIncomefrm.h"
#include "reports/ReportService.h"
#include "reports/ViewStatusfrm.h"
#include "support/LedgerLines.h"
#include "support/SubsystemFixture.h"

using namespace kestrane;
using forms::MsgAnswer;
using reports::ReportChoice;
using reports::ReportType;

namespace {

// Every test starts from three properties, two tenants and three February ledger lines, with the
// report's start date set to 01/01/2010.
class ReportWindows : public test::SubsystemFixture {
protected:
    ReportWindows() : SubsystemFixture({addReportWindows}) {}

    void SetUp() override {
        SubsystemFixture::SetUp();
        auto a1 = property("A1", "Harbour View", "T1");
        // Filling one-time charge slot 4 with "Keys" makes slot 5 the first free one, which the
        // late fee test relies on.
        a1.ChargeDesc[4] = "Keys";
        a1.ChargeAmount[4] = 15;
        writeRecords<PropertyRecord>("Property.dat", {a1, property("B2", "Flat Two", "T2"), property("C3", "Shop")});
        writeRecords<TenantRecord>("Tenant.dat", {test::tenant("T1", "Ann Smith"), test::tenant("T2", "Bob Jones")});
        writeRecords<HistoryRecord>(
            "History.dat",
            {test::ledgerLine("A1", "T1", "01/02/2010", "Rent", 100, 10), test::ledgerLine("B2", "T2", "01/02/2010", "Rent", 50),
             test::ledgerLine("A1", "T1", "05/02/2010", "Receipt", 0, 0, 60, "CHQ1")});
        // Only DateStart lines are changed. Every other setting is written back as it was read.
        std::vector<std::string> settings = SettingsFile(session.store.programFile(SettingsFile::Name)).readLines();
        for (auto& line : settings)
            if (line.starts_with("DateStart=")) line = "DateStart=01/01/2010";
        SettingsFile(session.store.programFile(SettingsFile::Name)).writeLines(settings);
    }

    std::vector<std::string> settings() { return SettingsFile(session.store.programFile(SettingsFile::Name)).readLines(); }
    // Builds the report straight from the service with the same store and date form, so the
    // screen's text can be compared with it.
    reports::BuiltReport expected(const ReportChoice& choice) {
        return reports::ReportService(session.store, session.dateForm).build(choice, false, true, false);
    }
    // Runs `act` in the report screen opened from the main window's Reports button.
    void inReports(const std::function<void(ReportIncomefrm&)>& act) {
        // The handler runs while the Reports button's click shows the report screen.
        ui.onModal<ReportIncomefrm>("ReportIncomefrm", act);
        open().menus.reportsButton.click();
    }
};

TEST_F(ReportWindows, TheReportScreenBuildsTheReportItsSettingsHoldAtOnce) {
    inReports([&](ReportIncomefrm& w) {
        ReportChoice choice;
        choice.from = Date{2010, 1, 1};
        choice.to = Date{2010, 3, 1};
        EXPECT_EQ(w.choice(), choice);  // income by property, charges, as a first run keeps them
        EXPECT_EQ(w.reportBox.text(), expected(choice).text.screenText());
        EXPECT_EQ(w.titleLabel.caption(), "Income Report");
        EXPECT_EQ(w.subtitleLabel.caption(), "by Properties");
        EXPECT_EQ(w.datesLabel.caption(), "01/01/2010  To  01/03/2010");
        EXPECT_NE(w.reportBox.text().find("Harbour View"), std::string::npos);
    });
}

TEST_F(ReportWindows, OkKeepsTheChoicesAndShowsTheirReport) {
    inReports([&](ReportIncomefrm& w) {
        // Tenant grouping, receipts and totals are chosen before Ok, so the saved lines below must
        // reflect each of them.
        w.tenantOption.click();
        w.receiptsCheck.click();
        w.totalsCheck.click();
        w.okButton.click();
        const auto lines = settings();
        for (const char* kept : {"Tenant=yes", "Property=no", "IncludeCharges=yes", "IncludeReceipts=yes", "Totals=yes",
                                 "DateStart=01/01/2010", "DateEnd=01/03/2010", "LastReportBy=Tenant", "LastReportType=Income"})
            EXPECT_NE(std::find(lines.begin(), lines.end(), kept), lines.end()) << kept;
        EXPECT_EQ(w.reportBox.text(), expected(w.choice()).text.screenText());
        EXPECT_EQ(w.subtitleLabel.caption(), "by Tenants");
        // A second Ok must reproduce the report exactly and not build on the first one.
        const std::string once = w.reportBox.text();
        w.okButton.click();
        EXPECT_EQ(w.reportBox.text(), once) << "a second Ok without changes shows the same report";
    });
}

TEST_F(ReportWindows, TheReportTypeChoosesWhatCanBeChosen) {
    inReports([&](ReportIncomefrm& w) {
        // Choosing tenant first and then expenses shows that the tenant grouping is dropped rather
        // than kept while hidden.
        w.tenantOption.click();
        w.expensesOption.click();
        EXPECT_FALSE(w.chargesCheck.enabled());
        EXPECT_FALSE(w.receiptsCheck.enabled());
        EXPECT_FALSE(w.tenantOption.visible());
        EXPECT_TRUE(w.propertyOption.value()) << "expenses are not grouped by tenant";
        EXPECT_TRUE(w.descriptionOption.visible());
        // Description chosen under expenses must give way to property when income is chosen,
        // because income hides description.
        w.descriptionOption.click();
        w.incomeOption.click();
        EXPECT_TRUE(w.propertyOption.value()) << "income is not grouped by description";
        EXPECT_FALSE(w.descriptionOption.visible());
        // The combined report locks the grouping and sets the checkboxes as followType does:
        // charges off, receipts on.
        w.bothOption.click();
        EXPECT_FALSE(w.propertyOption.enabled());
        EXPECT_EQ(w.chargesCheck.value(), forms::CheckBox::Unchecked);
        EXPECT_EQ(w.receiptsCheck.value(), forms::CheckBox::Checked);
        w.okButton.click();
        EXPECT_EQ(w.titleLabel.caption(), "Income/Expenses Report");
        // rfind from position 0 only checks whether the report text starts with "  INCOME".
        EXPECT_EQ(w.reportBox.text().rfind("  INCOME", 0), 0u);
    });
}

TEST_F(ReportWindows, PrintPrintsTheReportShownAndAPreviewWritesNothing) {
    // Queues the printer dialog's answer that the Print button below will use.
    ui.printers.answers.push_back(forms::PrinterChoice{});
    inReports([&](ReportIncomefrm& w) {
        // Description is set before expenses is chosen and clicked after it, so the report shown
        // is expenses by description.
        w.descriptionOption.setValue(true);
        w.expensesOption.click();
        w.descriptionOption.click();
        const auto before = settings();
        // A preview gives one preview, leaves the settings as they were and writes no
        // DescTotals.lst.
        w.previewButton.click();
        EXPECT_EQ(printers.previews.size(), 1u);
        EXPECT_EQ(settings(), before);
        EXPECT_FALSE(std::filesystem::exists(myBus("DescTotals.lst")));
        // Printing writes the document and DescTotals.lst, and saves the report type to the
        // settings.
        w.printButton.click();
        ASSERT_EQ(printers.documents.size(), 1u);
        const auto printed = printers.texts(0);
        EXPECT_NE(std::find(printed.begin(), printed.end(), "Expenses Report"), printed.end());
        EXPECT_TRUE(std::filesystem::exists(myBus("DescTotals.lst")));
        EXPECT_NE(std::find(settings().begin(), settings().end(), std::string("LastReportType=Expenses")), settings().end());
    });
}

TEST_F(ReportWindows, SaveAsCsvWritesTheLinesShown) {
    // The save dialog is answered with a file in the test's own folder.
    const auto file = dir / "report.csv";
    ui.saveFiles.answers.push_back(file.string());
    inReports([&](ReportIncomefrm& w) {
        w.saveCsvItem.click();
        // The file holds exactly the CSV of the report the screen shows.
        EXPECT_EQ(test::readBytes(file), reports::csvText(expected(w.choice()).text));
    });
    EXPECT_NE(test::readBytes(file).find("Harbour View"), std::string::npos);
}

// Reaches the status screen through the report screen's Ledger option, with the same seeded data.
class StatusWindow : public ReportWindows {
protected:
    // Runs `act` in the status screen, reached by the report screen's "Ledger".
    void inStatus(const std::function<void(ViewStatusfrm&)>& act) {
        ui.onModal<ViewStatusfrm>("ViewStatusfrm", act);
        inReports([](ReportIncomefrm& w) { w.ledgerOption.click(); });
    }
    // Selects a list line as a user would, so the screen reacts to the selection.
    void choose(ViewStatusfrm& w, int line) { w.reportList.userSelect(line); }
};

TEST_F(StatusWindow, ListsThePropertiesAndTheTotal) {
    inStatus([&](ViewStatusfrm& w) {
        // There are five lines: A1, B2, C3, a line of dots and the total. The total is 100.00,
        // from A1's 110 - 60 = 50 plus B2's 50 plus 0 for C3, right-aligned after 64 spaces.
        ASSERT_EQ(w.reportList.listCount(), 5);
        EXPECT_EQ(w.reportList.item(0).substr(0, 17), "T1           Ann ");
        EXPECT_EQ(w.reportList.item(4), std::string(64, ' ') + "   100.00");
        EXPECT_FALSE(w.lateFeeFrame.visible());
        w.showUnpaidOption.click();
        EXPECT_EQ(w.reportList.listCount(), 4);  // A1 and B2 owe; the shop has no lines
    });
}

TEST_F(StatusWindow, ALateFeeGoesIntoTheFirstFreeOneTimeChargeAndTheMainWindowKeepsIt) {
    inStatus([&](ViewStatusfrm& w) {
        choose(w, 0);
        EXPECT_TRUE(w.lateFeeFrame.visible());
        // "1,25.00" is not a valid amount, so Apply only raises one message and writes nothing.
        w.lateFeeBox.setText("1,25.00");
        w.applyButton.click();
        EXPECT_EQ(ui.messageTexts().size(), 1u) << "the amount is checked";
        w.lateFeeBox.setText("25.00");
        w.taxBox.setText("10");
        w.applyButton.click();
        EXPECT_TRUE(w.enteredLabel.visible());
        EXPECT_EQ(w.tenantLabel.caption(), "Ann Smith");
        // Apply is disabled once the fee is entered, so the same fee cannot be entered twice.
        EXPECT_FALSE(w.applyButton.enabled());
    });
    // Property 1 is A1. The fee lands in slot 5 because SetUp filled slot 4 with Keys.
    const PropertyRecord a1 = storedProperty(1);
    EXPECT_EQ(a1.ChargeDesc[5], "Late Fee");
    EXPECT_EQ(a1.ChargeAmount[5], 25.f);
    EXPECT_EQ(a1.ChargeTaxPct[5], 10.f);
    // The main window read the property afresh: saving it keeps the late fee.
    app.window<PropertyEditFrm>().charges.save();
    EXPECT_EQ(storedProperty(1).ChargeDesc[5], "Late Fee");
}

TEST_F(StatusWindow, ALineWithoutATenantOrTheTotalTakesNoLateFee) {
    for (int line : {2, 3, 4}) {
        // Messages are cleared on each round so the count checks only this line's refusal.
        ui.messages.asked.clear();
        inStatus([&](ViewStatusfrm& w) {
            choose(w, line);
            w.lateFeeBox.setText("25.00");
            w.applyButton.click();
            ASSERT_EQ(ui.messageTexts().size(), 1u) << line;
            EXPECT_NE(ui.messageTexts()[0].find("a tenant"), std::string::npos);
        });
    }
    // Nothing was written into C3's first one-time slot.
    EXPECT_EQ(storedProperty(3).ChargeAmount[4], 0.f);
}

TEST_F(StatusWindow, FullOneTimeChargesTakeNoLateFee) {
    auto b2 = storedProperty(2);
    // Setting slots 4 to 6 of B2 leaves no free one-time charge slot.
    for (std::size_t slot = 4; slot <= 6; ++slot) b2.ChargeAmount[slot] = 1;
    auto all = storedProperties();
    all[1] = b2;
    writeRecords<PropertyRecord>("Property.dat", all);
    // Queues OK for the message box that the refusal raises.
    ui.answer({MsgAnswer::OK});
    inStatus([&](ViewStatusfrm& w) {
        choose(w, 1);
        w.lateFeeBox.setText("25.00");
        w.applyButton.click();
        ASSERT_EQ(ui.messages.asked.size(), 1u);
        EXPECT_EQ(ui.messages.asked[0].text, "One Time Charges limit Exceeded. Late Fee not Entered.");
        EXPECT_EQ(ui.messages.asked[0].title, "Charges limit Exceeded");
    });
    // B2's charge amounts are exactly as they were written before the attempt.
    EXPECT_EQ(storedProperty(2).ChargeAmount, b2.ChargeAmount);
}

TEST_F(StatusWindow, PrintsTheLedgerStatusReport) {
    ui.printers.answers.push_back(forms::PrinterChoice{});
    inStatus([&](ViewStatusfrm& w) { w.printButton.click(); });
    ASSERT_EQ(printers.documents.size(), 1u);
    const auto printed = printers.texts(0);
    EXPECT_NE(std::find(printed.begin(), printed.end(), "Ledger Status Report"), printed.end());
    EXPECT_EQ(ui.messageTexts().back(), "Data Sent to Printer !");
}

}  // namespace
