/*
 * Runs the overview window. It reads the report files, builds one month's figures, and fills the
 * three charts and the five figure labels from them. showMonth does all of this and rereads the
 * files on each call. It is called on load with today's month, by the month buttons, and after a
 * ledger opened from the behind chart closes. monthsData, behindData and yearData turn the figures
 * into chart series. The print, preview and save buttons work on whatever data a chart holds at
 * the click.
 */
#include "reports/OverviewFrm.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "core/records/Fields.h"
#include "core/text/DateText.h"
#include "ledger/PropertyHistoryFrm.h"
#include "reports/OverviewPrint.h"
#include "reports/ReportService.h"

namespace kestrane {

namespace {

constexpr std::uint32_t BilledColor = 0x4472C4;
constexpr std::uint32_t ReceivedColor = 0x70AD47;
constexpr std::uint32_t ExpensesColor = 0xED7D31;
constexpr std::uint32_t OwingColor = 0xC0504D;
constexpr std::uint32_t YearBeforeColor = 0xA5A5A5;

// Turns cents into whole units for the charts: 123450 becomes 1234.5.
double amount(long long cents) { return static_cast<double>(cents) / 100; }

// "Jan '26" for the first month and each January, else "Feb".
std::string monthCategory(const reports::Month& month, bool first) {
    // Example: March 2025 as the first category gives "Mar '25", a later January 2026 gives "Jan
    // '26", and February gives "Feb".
    const std::string name = monthName(month.month).substr(0, 3);
    const std::string year = std::to_string(month.year);
    return first || month.month == 1 ? name + " '" + year.substr(year.size() - 2) : name;
}

forms::ChartData monthsData(const reports::OverviewFigures& f) {
    forms::ChartData data;
    data.valuePrefix = f.symbol;
    // The series order sets the printed pattern: billed is filled grey, received is outlined, and
    // expenses are outlined and crossed.
    data.series = {{"Billed", BilledColor, {}}, {"Received", ReceivedColor, {}}, {"Expenses", ExpensesColor, {}}};
    for (const auto& m : f.months) {
        data.categories.push_back(monthCategory(m.month, data.categories.empty()));
        data.series[0].values.push_back(amount(m.billed));
        data.series[1].values.push_back(amount(m.received));
        data.series[2].values.push_back(amount(m.expenses));
    }
    return data;
}

forms::ChartData behindData(const reports::OverviewFigures& f) {
    forms::ChartData data;
    data.bars = forms::ChartData::Bars::Across;
    data.valuePrefix = f.symbol;
    // printChart prints this text in place of the chart when nobody owes anything.
    data.empty = "Nobody owes anything at the end of " + f.month.month.name() + ".";
    data.series = {{"Owing", OwingColor, {}}};
    // The bars follow figures_.owing one for one, which openLedgerOf relies on to map a clicked
    // bar back to its property.
    for (const auto& o : f.owing) {
        data.categories.push_back((o.tenantName.empty() ? o.propertyName : o.tenantName) + " (" + o.propertyId + ")");
        data.series[0].values.push_back(amount(o.balance));
    }
    return data;
}

forms::ChartData yearData(const reports::OverviewFigures& f) {
    forms::ChartData data;
    data.valuePrefix = f.symbol;
    data.categories = {"Received", "Expenses"};
    // The series are named by the years of yearSoFar and yearBefore, whose month is January of
    // each year.
    data.series = {{std::to_string(f.yearSoFar.month.year), BilledColor,
                    {amount(f.yearSoFar.received), amount(f.yearSoFar.expenses)}},
                   {std::to_string(f.yearBefore.month.year), YearBeforeColor,
                    {amount(f.yearBefore.received), amount(f.yearBefore.expenses)}}};
    return data;
}

// Only `text` is lower-cased, so `end` must be given in lower case; "Chart.PDF" then ends with
// ".pdf".
bool endsWith(std::string text, const std::string& end) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

OverviewFrm::OverviewFrm(App& a) : Window(a, "OverviewFrm") {
    setCaption("Overview");
    previousButton.setCaption("<");
    previousButton.setToolTip("The month before");
    nextButton.setCaption(">");
    nextButton.setToolTip("The month after");
    monthsFrame.setCaption("The last twelve months");
    behindFrame.setCaption("Who is behind");
    figuresFrame.setCaption("This month in figures");
    yearFrame.setCaption("The year so far against the year before");
    // One set of buttons under each chart, each with an access key of its own.
    const struct {
        forms::CommandButton& preview;
        forms::CommandButton& print;
        forms::CommandButton& save;
        const char* keys[3];
    } sets[] = {{previewMonthsButton, printMonthsButton, saveMonthsButton, {"Pre&view", "&Print", "&Save..."}},
                {previewBehindButton, printBehindButton, saveBehindButton, {"Previe&w", "P&rint", "S&ave..."}},
                {previewYearButton, printYearButton, saveYearButton, {"Prev&iew", "Pri&nt", "Sav&e..."}}};
    for (const auto& set : sets) {
        set.preview.setCaption(set.keys[0]);
        set.preview.setToolTip("Shows the chart as it will be printed");
        set.print.setCaption(set.keys[1]);
        set.save.setCaption(set.keys[2]);
        set.save.setToolTip("Saves the chart as a picture (PNG) or a PDF document");
    }
    closeButton.setCaption("&Close");
    const std::tuple<forms::CommandButton*, forms::CommandButton*, forms::Chart*, forms::Frame*> printed[] = {
        {&printMonthsButton, &previewMonthsButton, &monthsChart, &monthsFrame},
        {&printBehindButton, &previewBehindButton, &behindChart, &behindFrame},
        {&printYearButton, &previewYearButton, &yearChart, &yearFrame}};
    for (const auto& set : printed) {
        // Named copies: a lambda cannot capture the names of a structured binding everywhere.
        forms::CommandButton* print = std::get<0>(set);
        forms::CommandButton* preview = std::get<1>(set);
        forms::Chart* chart = std::get<2>(set);
        forms::Frame* frame = std::get<3>(set);
        // Print and preview both log the button's Click routine and hand the chart's printout to
        // the same chosen printer under that routine.
        print->onClick = [this, print, chart, frame] {
            logEntry(print->routine("Click"));
            printer_.print(print->routine("Click"), printout(*chart, *frame));
        };
        preview->onClick = [this, preview, chart, frame] {
            logEntry(preview->routine("Click"));
            printer_.preview(preview->routine("Click"), printout(*chart, *frame));
        };
    }

    previousButton.onClick = [this] { showMonth(month_.plus(-1), "cmdPrevious_Click"); };
    nextButton.onClick = [this] { showMonth(month_.plus(1), "cmdNext_Click"); };
    behindChart.onClick = [this] { openLedgerOf(behindChart.clickedBar()); };
    saveMonthsButton.onClick = [this] { save(monthsChart, "months"); };
    saveBehindButton.onClick = [this] { save(behindChart, "behind"); };
    saveYearButton.onClick = [this] { save(yearChart, "year"); };
    closeButton.onClick = [this] { unload(); };
}

void OverviewFrm::Form_Load() {
    logEntry("Form_Load");
    const Date today = session.today();
    // The window opens on the month of the session's today.
    showMonth(reports::Month{today.year, today.month}, "Form_Load");
}

void OverviewFrm::showMonth(const reports::Month& month, std::string_view routine) {
    reports::ReportSources sources;
    // The files are read inside step under the caller's routine name. Each file that could not be
    // read is logged as an error under the same routine.
    step(routine, [&] {
        sources = reports::ReportService(session.store, session.dateForm).read(reports::ReportType::IncomeExpenses);
    });
    for (const auto& u : sources.unread) session.log.error(operation(routine), u.error);
    // month_ is set here, so the month buttons step from the month now shown.
    month_ = month;
    figures_ = reports::overviewFigures(sources, month);

    businessLabel.setCaption(trimmed(sources.landlord.HeadingName));
    monthLabel.setCaption(month.name());
    const Date today = session.today();
    // Next is enabled only while the month shown is before today's month, so the window never
    // steps past the current month. Previous is never disabled.
    nextButton.setEnabled(month < reports::Month{today.year, today.month});

    monthsChart.setData(monthsData(figures_));
    behindChart.setData(behindData(figures_));
    behindNote.setCaption(figures_.owing.empty() ? std::string()
                                                 : "Owing at the end of " + month.name() +
                                                       ". Click a bar to open the ledger on that property.");
    yearChart.setData(yearData(figures_));

    const std::string& symbol = figures_.symbol;
    const std::string& tax = figures_.taxName;
    // Billed names the tax when there is one, since the month's billed amount includes the tax.
    // The five rows match the five labels of each control array.
    const std::pair<std::string, std::string> rows[] = {
        {tax.empty() ? "Billed" : "Billed (with " + tax + ")", reports::overviewAmount(symbol, figures_.month.billed)},
        {"Received", reports::overviewAmount(symbol, figures_.month.received)},
        {"Outstanding", reports::overviewAmount(symbol, figures_.outstanding)},
        {"Expenses", reports::overviewAmount(symbol, figures_.month.expenses)},
        {"Vacant properties", std::to_string(figures_.vacant)},
    };
    for (int i = 0; i < 5; ++i) {
        figureNames[i].setCaption(rows[i].first);
        figureValues[i].setCaption(rows[i].second);
    }
}

void OverviewFrm::openLedgerOf(int bar) {
    // A bar index outside the owing list, a negative one included, does nothing.
    if (bar < 0 || bar >= static_cast<int>(figures_.owing.size())) return;
    const reports::Owing& owing = figures_.owing[static_cast<std::size_t>(bar)];
    // The property's 1-based position in the property list becomes the session's selection before
    // the ledger opens.
    session.properties.selected = owing.property;
    auto& ledger = app.window<PropertyHistoryFrm>();
    ledger.startOn(owing.propertyId);
    // The ledger is shown modally, so unload and the rereading showMonth run only after it closes,
    // picking up any changes made there.
    ledger.show(forms::ShowMode::Modal);
    ledger.unload();
    showMonth(month_, "chtBehind_Click");
}

print::Drawing OverviewFrm::printout(const forms::Chart& chart, const forms::Frame& frame) const {
    // The heading and the chart data are captured by value, so the drawing does not depend on the
    // window after the click.
    return [heading = reports::ChartHeading{businessLabel.caption(), frame.caption(), month_.name()},
            data = chart.data()](print::PrintSurface& s) { reports::printChart(s, heading, data); };
}

void OverviewFrm::save(forms::Chart& chart, const std::string& name) {
    forms::FileRequest request;
    request.title = "Save the Chart";
    request.filter = "PNG picture (*.png)|*.png|PDF document (*.pdf)|*.pdf";
    // Example: the behind chart for March 2010 is offered as "Overview 2010-03 behind.png".
    request.fileName = "Overview " + month_.iso() + " " + name + ".png";
    std::optional<std::string> file = ui().saveFile(request);
    if (!file) return;
    // A name that ends in neither .png nor .pdf, in any case, gets .png added: "chart" becomes
    // "chart.png", while "chart.PDF" stays as it is.
    if (!endsWith(*file, ".png") && !endsWith(*file, ".pdf")) *file += ".png";
    if (!chart.saveTo(*file)) tell("The chart could not be saved to " + *file + ".");
}

}  // namespace kestrane
