#pragma once
// The month at a glance: the twelve months up to the month as bars of what was billed, received
// and spent, who is behind (a click opens the ledger on the property), the month in figures and
// the year so far against the year before. Each chart can be printed, with a preview, and saved
// as a picture or a PDF.
#include <string>

#include "app/ChosenPrinter.h"
#include "app/Window.h"
#include "forms/Chart.h"
#include "forms/Controls.h"
#include "reports/OverviewFigures.h"

namespace kestrane {

class OverviewFrm : public Window {
public:
    explicit OverviewFrm(App& a);

    forms::Label businessLabel{*this, "lblBusiness"};
    forms::CommandButton previousButton{*this, "cmdPrevious"};
    forms::Label monthLabel{*this, "lblMonth"};
    forms::CommandButton nextButton{*this, "cmdNext"};

    forms::Frame monthsFrame{*this, "fraMonths"};
    forms::Chart monthsChart{*this, "chtMonths"};
    forms::CommandButton previewMonthsButton{*this, "cmdPreviewMonths"};
    forms::CommandButton printMonthsButton{*this, "cmdPrintMonths"};
    forms::CommandButton saveMonthsButton{*this, "cmdSaveMonths"};

    forms::Frame behindFrame{*this, "fraBehind"};
    forms::Chart behindChart{*this, "chtBehind"};
    forms::Label behindNote{*this, "lblBehindNote"};
    forms::CommandButton previewBehindButton{*this, "cmdPreviewBehind"};
    forms::CommandButton printBehindButton{*this, "cmdPrintBehind"};
    forms::CommandButton saveBehindButton{*this, "cmdSaveBehind"};

    forms::Frame figuresFrame{*this, "fraFigures"};
    forms::ControlArray<forms::Label> figureNames{*this, "lblFigureName", 5};
    forms::ControlArray<forms::Label> figureValues{*this, "lblFigure", 5};

    forms::Frame yearFrame{*this, "fraYear"};
    forms::Chart yearChart{*this, "chtYear"};
    forms::CommandButton previewYearButton{*this, "cmdPreviewYear"};
    forms::CommandButton printYearButton{*this, "cmdPrintYear"};
    forms::CommandButton saveYearButton{*this, "cmdSaveYear"};

    forms::CommandButton closeButton{*this, "cmdClose"};

    // The figures shown.
    const reports::OverviewFigures& figures() const { return figures_; }
    const reports::Month& month() const { return month_; }

protected:
    void Form_Load() override;

private:
    // Reads the files afresh and shows the figures of `month`.
    void showMonth(const reports::Month& month, std::string_view routine);
    void openLedgerOf(int bar);
    void save(forms::Chart& chart, const std::string& name);
    // The chart on paper, under its frame's caption.
    print::Drawing printout(const forms::Chart& chart, const forms::Frame& frame) const;

    ChosenPrinter printer_{*this, "Print Chart", ChosenPrinter::OnCancel::AskAgain};
    reports::Month month_;
    reports::OverviewFigures figures_;
};

}  // namespace kestrane
