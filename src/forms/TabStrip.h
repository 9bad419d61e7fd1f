#pragma once
// A row of tabs. Click is raised when the selected tab changes, from code or from the
// person; previousIndex() then tells which tab was left. A person cannot pick a tab that
// is disabled or hidden; code can.
#include <string>
#include <vector>

#include "forms/Control.h"

namespace kestrane::forms {

struct Tab {
    std::string caption;
    bool enabled = true;
    bool visible = true;
};

class TabStrip : public Control {
public:
    using Control::Control;

    // Returns the new tab's index; the first tab added becomes the selected one.
    int addTab(const std::string& caption);
    int tabCount() const { return static_cast<int>(s_.tabs.size()); }
    // Index checks throw std::out_of_range.
    const Tab& tab(int index) const;
    void setTabCaption(int index, const std::string& caption);
    void setTabEnabled(int index, bool enabled);
    void setTabVisible(int index, bool visible);

    int selectedIndex() const { return s_.selected; }  // -1 while there are no tabs
    int previousIndex() const { return s_.previous; }
    void setSelectedIndex(int index);
    void userSelect(int index);

private:
    struct State {
        std::vector<Tab> tabs;
        int selected = -1;
        int previous = -1;
    };
    void checkIndex(int index) const;
    Tab& tabAt(int index);
    void saveState() override { design_ = s_; }
    void restoreState() override { s_ = design_; }

    State s_;
    State design_;
};

}  // namespace kestrane::forms
