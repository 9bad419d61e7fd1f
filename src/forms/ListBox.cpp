/*
 * Adds several selections to ListControl through a selected flag on each item. With one selection
 * the flags follow ListIndex through listIndexMoved, so code and clicks go through ListControl's
 * path.
 */
#include "forms/ListBox.h"

#include <algorithm>

namespace kestrane::forms {

void ListBox::setMultiSelect(MultiSelect multiSelect) {
    s_.multiSelect = multiSelect;
    changed(Property::Appearance);
}

bool ListBox::selected(int index) const {
    checkIndex(index);
    return items()[static_cast<std::size_t>(index)].selected;
}

void ListBox::setSelected(int index, bool selected) {
    // Unselecting an item that is not selected does nothing and raises no Click.
    if (single()) {
        if (selected)
            setListIndex(index);
        else if (this->selected(index))
            setListIndex(-1);
        return;
    }
    Item& it = itemAt(index);
    // An unchanged flag returns before views or Click are told.
    if (it.selected == selected) return;
    it.selected = selected;
    changed(Property::Selected);
    raise(onClick);
}

int ListBox::selCount() const {
    return static_cast<int>(
        std::count_if(items().begin(), items().end(), [](const Item& i) { return i.selected; }));
}

void ListBox::userSelect(int index) {
    if (single()) {
        ListControl::userSelect(index);
        return;
    }
    if (!reachable()) return;
    Item& it = itemAt(index);
    it.selected = !it.selected;
    changed(Property::Selected);
    // moveListIndex gives the clicked item the focus; listIndexMoved returns early here, so the
    // other flags stay.
    moveListIndex(index);
    raise(onClick);
}

void ListBox::listIndexMoved() {
    if (!single()) return;
    // With ListIndex -1 no item matches, so every flag is cleared.
    for (int i = 0; i < listCount(); ++i) itemAt(i).selected = i == listIndex();
    changed(Property::Selected);
}

void ListBox::saveState() {
    ListControl::saveState();
    design_ = s_;
}

void ListBox::restoreState() {
    ListControl::restoreState();
    s_ = design_;
}

}  // namespace kestrane::forms
