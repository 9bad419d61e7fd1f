/*
 * Draws an overview chart on a print surface. It prints a heading of business, month and title,
 * then either upright grouped bars or across bars with their value scale, then a legend.
 * printChart picks the drawing by the chart's bar direction. Either drawing returns the position
 * below it, where the legend goes. scaleOf and niceStep choose a round step and a top for the
 * value axis, and bar tells the series apart by pattern.
 */
#include "reports/OverviewPrint.h"

#include <algorithm>
#include <cmath>

#include "reports/OverviewFigures.h"

namespace kestrane::reports {

namespace {

using print::Fill;
using print::Rect;

print::Font arial(double size, bool bold = false) {
    print::Font font;
    font.name = "Arial";
    font.size = size;
    font.bold = bold;
    return font;
}

void text(print::PrintSurface& s, const print::Font& font, double x, double y, const std::string& t) {
    s.setFont(font);
    s.setCurrentX(x);
    s.setCurrentY(y);
    s.print({t}, print::LineEnd::Stay);
}

// A step of the value axis that gives four or five lines up to `top`: 1, 2 or 5 times a power of ten.
double niceStep(double top) {
    // Example: a top of 3700 gives a rough step of 925 and a power of 100. One, two and five
    // hundreds are too small, so the step is 1000.
    if (top <= 0) return 1;
    const double rough = top / 4;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= rough) return m * power;
    return 10 * power;
}

std::string amountText(const forms::ChartData& data, double value) {
    return overviewAmount(data.valuePrefix, std::llround(value * 100));
}

// The series tell apart on paper: grey, an outline, an outline crossed.
void bar(print::PrintSurface& s, std::size_t series, double x1, double y1, double x2, double y2) {
    // A bar under one unit wide or high draws nothing, so zero values leave no mark.
    if (std::abs(x2 - x1) < 1 || std::abs(y2 - y1) < 1) return;
    // The corners may come in either order, so the fill takes the smaller x and y as its corner.
    const double left = std::min(x1, x2), top = std::min(y1, y2);
    if (series % 3 == 0) {
        s.fill(Rect{left, top, std::abs(x2 - x1), std::abs(y2 - y1)}, Fill::LightGrey);
        return;
    }
    s.box(x1, y1, x2, y2);
    if (series % 3 == 2) {
        s.line(x1, y1, x2, y2);
        s.line(x1, y2, x2, y1);
    }
}

struct Scale {
    double step;
    double top;
};

Scale scaleOf(const forms::ChartData& data) {
    // Starting at zero keeps negative values out, and a chart of all zeros gets step 1 and top 1.
    double most = 0;
    for (const auto& series : data.series)
        for (const double v : series.values) most = std::max(most, v);
    const double step = niceStep(most);
    // The top is the largest value rounded up to a whole step: 3700 with step 1000 gives a top of
    // 4000.
    return {step, std::max(step, std::ceil(most / step) * step)};
}

void printLegend(print::PrintSurface& s, const forms::ChartData& data, double y) {
    if (data.series.size() < 2) return;
    const print::Font font = arial(9);
    double x = 0;
    for (std::size_t i = 0; i < data.series.size(); ++i) {
        bar(s, i, x, y + 30, x + 200, y + 200);
        text(s, font, x + 300, y, data.series[i].name);
        // Each entry takes a 200-wide swatch, a gap to the name, the name's width, and 500 more
        // before the next entry.
        x += 300 + s.textWidth(font, data.series[i].name) + 500;
    }
}

double printUpright(print::PrintSurface& s, const forms::ChartData& data, double top) {
    const print::Font font = arial(8);
    const Scale scale = scaleOf(data);
    double labels = 0;
    // The value labels are measured first, so the axis sits just right of the widest one.
    for (double v = 0; v <= scale.top + scale.step / 2; v += scale.step) labels = std::max(labels, s.textWidth(font, amountText(data, v)));
    const double left = labels + 150, right = s.printableWidth(), height = 6000, bottom = top + height;
    s.setFont(font);
    const double lineHeight = s.lineHeight();
    // The half-step slack lets the loop still reach the top line despite floating-point drift.
    for (double v = 0; v <= scale.top + scale.step / 2; v += scale.step) {
        const double y = bottom - height * v / scale.top;
        const std::string label = amountText(data, v);
        text(s, font, left - 100 - s.textWidth(font, label), y - lineHeight / 2 - 20, label);
        s.line(left, y, right, y);
    }
    s.line(left, top, left, bottom);
    const std::size_t n = data.categories.size();
    // n is never zero here, since printChart calls this only with categories. Each group keeps a
    // tenth of its width on either side and shares the rest among the series.
    const double group = (right - left) / static_cast<double>(n);
    const double width = group * 0.8 / static_cast<double>(std::max<std::size_t>(data.series.size(), 1));
    for (std::size_t c = 0; c < n; ++c) {
        const double x = left + group * static_cast<double>(c) + group * 0.1;
        for (std::size_t i = 0; i < data.series.size(); ++i) {
            // Negative values are drawn with zero height.
            const double h = height * std::max(data.series[i].values[c], 0.0) / scale.top;
            bar(s, i, x + width * static_cast<double>(i), bottom, x + width * static_cast<double>(i + 1), bottom - h);
        }
        const auto fitted = s.fit(font, data.categories[c], group - 60);
        text(s, fitted.font, left + group * static_cast<double>(c) + (group - s.textWidth(fitted.font, fitted.text)) / 2,
             bottom + 80, fitted.text);
    }
    return bottom + 500;
}

double printAcross(print::PrintSurface& s, const forms::ChartData& data, double top) {
    const print::Font font = arial(9);
    const Scale scale = scaleOf(data);
    // The names take 35% of the width and are right-aligned to it. The last 1500 on the right are
    // kept for the amount written after the longest bar.
    const double names = s.printableWidth() * 0.35;
    const double left = names + 150, right = s.printableWidth() - 1500;
    const double row = 450, bottom = top + row * static_cast<double>(data.categories.size());
    const double width = right - left;
    for (std::size_t c = 0; c < data.categories.size(); ++c) {
        const double y = top + row * static_cast<double>(c);
        const auto fitted = s.fit(font, data.categories[c], names);
        text(s, fitted.font, names - s.textWidth(fitted.font, fitted.text), y + 80, fitted.text);
        // Only the first series is drawn, one row per category.
        const double value = data.series.empty() ? 0 : std::max(data.series[0].values[c], 0.0);
        const double end = left + width * value / scale.top;
        bar(s, 0, left, y + 60, end, y + row - 60);
        text(s, font, end + 100, y + 80, amountText(data, value));
    }
    s.line(left, top, left, bottom);
    s.line(left, bottom, right, bottom);
    const print::Font small = arial(8);
    for (double v = 0; v <= scale.top + scale.step / 2; v += scale.step) {
        const double x = left + width * v / scale.top;
        const std::string label = amountText(data, v);
        s.line(x, bottom, x, bottom + 60);
        text(s, small, x - s.textWidth(small, label) / 2, bottom + 100, label);
    }
    return bottom + 600;
}

}  // namespace

void printChart(print::PrintSurface& s, const ChartHeading& heading, const forms::ChartData& data) {
    text(s, arial(10), 0, 0, heading.business);
    text(s, arial(10), s.printableWidth() - s.textWidth(arial(10), heading.month), 0, heading.month);
    text(s, arial(16, true), 0, 400, heading.title);
    const double top = 1400;
    // With no categories, the chart's empty text is printed instead, and no legend.
    if (data.categories.empty()) {
        text(s, arial(11), 0, top, data.empty);
    } else {
        const double below = data.bars == forms::ChartData::Bars::Across ? printAcross(s, data, top) : printUpright(s, data, top);
        printLegend(s, data, below);
    }
    s.endDocument();
}

}  // namespace kestrane::reports
