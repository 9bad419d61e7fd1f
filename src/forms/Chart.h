#pragma once
// A chart: named series of amounts over a row of categories, drawn as bars. The view draws it
// and takes the clicks on its bars; saving it as a picture or a document is asked of the view,
// which alone can draw it, and the view says how that went.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forms/Control.h"

namespace kestrane::forms {

struct ChartSeries {
    std::string name;
    std::uint32_t color = 0;     // 0xRRGGBB
    std::vector<double> values;  // one per category
};

struct ChartData {
    enum class Bars { Upright, Across };
    Bars bars = Bars::Upright;  // Across: one bar a category, from the left, the first at the top
    std::vector<std::string> categories;
    std::vector<ChartSeries> series;
    std::string valuePrefix;  // before the amounts of the value axis ("$")
    std::string empty;        // said instead of the chart when it has no categories
};

class Chart : public Control {
public:
    using Control::Control;

    const ChartData& data() const { return s_; }
    void setData(ChartData data) {
        s_ = std::move(data);
        changed(Property::List);
    }
    // The category of the bar clicked last; -1 before any.
    int clickedBar() const { return clicked_; }
    // A person clicks the bar of category `index`: Click is raised.
    bool clickBar(int index) {
        clicked_ = index;
        return click();
    }

    // Asks the view to save the chart to `file`, a picture (.png) or a document (.pdf); whether
    // it did is in saved() once this returns: false also where no view draws the chart.
    bool saveTo(const std::string& file) {
        saveFile_ = file;
        saved_ = false;
        changed(Property::Picture);
        saveFile_.reset();
        return saved_;
    }
    // The file the view is asked to save to, while it is being asked.
    const std::optional<std::string>& saveFile() const { return saveFile_; }
    void setSaved(bool saved) { saved_ = saved; }

private:
    void saveState() override { design_ = s_; }
    void restoreState() override { s_ = design_; }

    ChartData s_;
    ChartData design_;
    int clicked_ = -1;
    std::optional<std::string> saveFile_;
    bool saved_ = false;
};

}  // namespace kestrane::forms
