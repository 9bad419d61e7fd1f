#pragma once
// A chart of the overview on paper: its heading, the bars drawn as outlines and grey fills (the
// printer may have no colour), the amounts along the value axis, the categories and the legend.
#include <string>

#include "forms/Chart.h"
#include "print/PrintSurface.h"

namespace kestrane::reports {

struct ChartHeading {
    std::string business;  // the landlord's heading name
    std::string title;     // what the chart shows
    std::string month;     // "March 2010"
};

// Draws the chart on one page and ends the document.
void printChart(print::PrintSurface& s, const ChartHeading& heading, const forms::ChartData& data);

}  // namespace kestrane::reports
