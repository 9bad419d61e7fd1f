/*
 * Keeps a tab strip's tabs and its selection, and reports each change through changed(). Every
 * index goes through checkIndex first. A change of selection records the tab that was left and
 * raises Click.
 */
#include "forms/TabStrip.h"

#include <stdexcept>

namespace kestrane::forms {

int TabStrip::addTab(const std::string& caption) {
    s_.tabs.push_back(Tab{caption});
    // Only the first tab moves the selection off -1; later tabs leave the selection where it is.
    if (s_.selected < 0) s_.selected = 0;
    changed(Property::Tabs);
    return tabCount() - 1;
}

void TabStrip::checkIndex(int index) const {
    if (index < 0 || index >= tabCount()) throw std::out_of_range(name() + ": tab " + std::to_string(index));
}

Tab& TabStrip::tabAt(int index) {
    checkIndex(index);
    return s_.tabs[static_cast<std::size_t>(index)];
}

const Tab& TabStrip::tab(int index) const {
    checkIndex(index);
    return s_.tabs[static_cast<std::size_t>(index)];
}

void TabStrip::setTabCaption(int index, const std::string& caption) {
    tabAt(index).caption = caption;
    changed(Property::Tabs);
}

void TabStrip::setTabEnabled(int index, bool enabled) {
    tabAt(index).enabled = enabled;
    changed(Property::Tabs);
}

void TabStrip::setTabVisible(int index, bool visible) {
    tabAt(index).visible = visible;
    changed(Property::Tabs);
}

void TabStrip::setSelectedIndex(int index) {
    checkIndex(index);
    // Picking the tab that is already selected changes nothing and raises no Click, so
    // previousIndex keeps its old value.
    if (index == s_.selected) return;
    s_.previous = s_.selected;
    s_.selected = index;
    changed(Property::Value);
    raise(onClick);
}

void TabStrip::userSelect(int index) {
    const Tab& t = tabAt(index);
    // A refused pick still reports Value so the view returns to the tab that stays selected;
    // setSelectedIndex, used by code, skips these checks.
    if (reachable() && t.enabled && t.visible)
        setSelectedIndex(index);
    else
        changed(Property::Value);  // the view goes back to the selected tab
}

}  // namespace kestrane::forms
