// Charts: a bar chart of Qt Charts drawn inside the widget the layout holds for it, rebuilt
// whenever the model's data change; a click on a bar is the control's bar click, and the
// model's request to save the chart is answered with a picture or a PDF of what is shown.
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QToolTip>
#include <QValueAxis>
#include <cmath>

#include "forms/Chart.h"
#include "qt/Binding.h"
#include "qt/QtText.h"

namespace kestrane::qt {
namespace {

using forms::ChartData;
using forms::Property;

// The chart view inside the layout's widget, made the first time.
QChartView& viewIn(QWidget& widget) {
    // Looks for a chart view among the widget's direct children first, so every show after the
    // first reuses one view; the layout and view are made once, both owned by the widget.
    if (auto* view = widget.findChild<QChartView*>(QString(), Qt::FindDirectChildrenOnly)) return *view;
    auto* layout = new QHBoxLayout(&widget);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new QChartView(&widget);
    view->setRenderHint(QPainter::Antialiasing);
    // Nothing of it takes keys: the tab order passes it by.
    view->setFocusPolicy(Qt::NoFocus);
    view->viewport()->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(view);
    return *view;
}

QString amountText(const ChartData& data, double value) {
    // Whole amounts print without decimals and others with two: 12 gives "12", 12.5 gives "12.50",
    // and with the prefix "$" the latter becomes "$ 12.50". The English locale keeps the decimal
    // point the same on every system.
    const QString number = QLocale(QLocale::English).toString(value, 'f', std::fmod(value, 1.0) == 0 ? 0 : 2);
    return data.valuePrefix.empty() ? number : toQt(data.valuePrefix) + QLatin1Char(' ') + number;
}

// The categories as the axis lists them: an across chart lists from the bottom up, so its
// first category goes last to stand at the top.
int shownAt(const ChartData& data, int category) {
    // With three categories across, category 0 stands at 2 and 2 at 0. The mapping is its own
    // inverse, so the same formula turns a clicked or hovered index back into the model's
    // category.
    return data.bars == ChartData::Bars::Across ? static_cast<int>(data.categories.size()) - 1 - category : category;
}

// Builds a new chart from the control's current data, which showChart hands to the view. With no
// categories it shows only the data's empty text as its title, with no series, axes or legend.
QChart* makeChart(forms::Chart& control, Binding& b) {
    const ChartData& data = control.data();
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    if (data.categories.empty()) {
        chart->setTitle(toQt(data.empty));
        chart->legend()->hide();
        return chart;
    }
    const bool across = data.bars == ChartData::Bars::Across;
    QAbstractBarSeries* series = across ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                                        : static_cast<QAbstractBarSeries*>(new QBarSeries);
    const int count = static_cast<int>(data.categories.size());
    QStringList categories;
    for (int i = 0; i < count; ++i) categories << toQt(data.categories[static_cast<std::size_t>(shownAt(data, i))]);
    double top = 0;
    // Every series is read once per category in the order shownAt gives, so each needs at least as
    // many values as there are categories; top ends as the largest value of all series.
    for (const auto& s : data.series) {
        auto* set = new QBarSet(toQt(s.name));
        set->setColor(QColor::fromRgb(s.color));
        set->setBorderColor(QColor::fromRgb(s.color));
        for (int i = 0; i < count; ++i) {
            const double value = s.values[static_cast<std::size_t>(shownAt(data, i))];
            set->append(value);
            top = std::max(top, value);
        }
        // A click goes through the binding's person, so it is dropped while the binding is showing
        // or detached; the index is turned back into the model's category before clickBar.
        QObject::connect(set, &QBarSet::clicked, &b, [&b, &control, across, count](int index) {
            const int category = across ? count - 1 - index : index;
            b.person([&] { control.clickBar(category); });
        });
        // The tooltip reads the control's data when the hover happens and takes the amount from
        // the set itself at the hovered index.
        QObject::connect(set, &QBarSet::hovered, &b, [&control, set, across, count](bool on, int index) {
            if (!on) {
                QToolTip::hideText();
                return;
            }
            const ChartData& d = control.data();
            const int category = across ? count - 1 - index : index;
            QToolTip::showText(QCursor::pos(), toQt(d.categories[static_cast<std::size_t>(category)]) + QStringLiteral(": ") +
                                                   set->label() + QStringLiteral(" ") + amountText(d, set->at(index)));
        });
        series->append(set);
    }
    // Only across bars carry value labels, at the inner end of each bar; "@value" is the series'
    // placeholder for the bar's value, after the prefix when there is one.
    if (across) {
        series->setLabelsVisible(true);
        series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
        series->setLabelsFormat(data.valuePrefix.empty() ? QStringLiteral("@value")
                                                         : toQt(data.valuePrefix) + QStringLiteral(" @value"));
        series->setBarWidth(0.7);
    }
    chart->addSeries(series);
    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    auto* valueAxis = new QValueAxis;
    // The value axis runs from zero to 5% above the tallest bar, e.g. 0 to 210 for a top of 200,
    // before applyNiceNumbers rounds its ends; with no value above zero the range is 0 to 1.
    valueAxis->setRange(0, top > 0 ? top * 1.05 : 1);
    valueAxis->applyNiceNumbers();
    valueAxis->setLabelFormat(toQt(data.valuePrefix.empty() ? std::string("%.0f") : data.valuePrefix + " %.0f"));
    chart->addAxis(categoryAxis, across ? Qt::AlignLeft : Qt::AlignBottom);
    chart->addAxis(valueAxis, across ? Qt::AlignBottom : Qt::AlignLeft);
    series->attachAxis(categoryAxis);
    series->attachAxis(valueAxis);
    // A single series needs no legend; its name still shows in the tooltip.
    chart->legend()->setVisible(data.series.size() > 1);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// A name ending in ".pdf" in any case renders the chart's scene on an A4 landscape page at 150
// dpi, scaled to fit with its proportions kept; any other name is saved as a PNG of the view,
// whatever its extension. False reports a painter that could not start or finish, or a failed
// save.
bool saveView(QChartView& view, const QString& file) {
    if (file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setResolution(150);
        QPainter painter;
        if (!painter.begin(&writer)) return false;
        // The chart's scene, drawn as lines and text across the page.
        QGraphicsScene& scene = *view.chart()->scene();
        scene.render(&painter, QRectF(0, 0, writer.width(), writer.height()), view.chart()->sceneBoundingRect(),
                     Qt::KeepAspectRatio);
        return painter.end();
    }
    return view.grab().save(file, "PNG");
}

void showChart(Binding& b, forms::Chart& control, QWidget& widget, Property p) {
    QChartView& view = viewIn(widget);
    if (shows(p, Property::List)) {
        QChart* old = view.chart();
        // The new chart is set on the view before the old one is deleted, so the view never holds
        // a deleted chart.
        view.setChart(makeChart(control, b));
        delete old;
    }
    // A Picture change with a save file set is the model's save request; the outcome goes back
    // through setSaved.
    if (p == Property::Picture && control.saveFile()) control.setSaved(saveView(view, toQt(*control.saveFile())));
}

// Nothing to connect here: bar clicks and hovers are connected per bar set in makeChart, since the
// sets are remade on every rebuild.
void listenChart(Binding&, forms::Chart&, QWidget&) {}

}  // namespace

void addChartKinds(std::vector<WidgetKind>& kinds) {
    kinds.push_back(Pairing<forms::Chart, QWidget>::kind<showChart, listenChart>());
}

}  // namespace kestrane::qt
