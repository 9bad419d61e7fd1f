/*
 * Holds the items, their data, ListIndex and where the last item was added, and keeps ListIndex on
 * the same item when others are inserted or removed. Adding, removing and clearing tell views
 * through changed() but raise no Click; only setListIndex raises it. moveListIndex is the shared
 * step that stores the index, lets the subclass react through listIndexMoved, then tells views.
 */
#include "forms/ListControl.h"

#include <algorithm>
#include <stdexcept>

namespace kestrane::forms {

void ListControl::checkIndex(int index) const {
    if (index < 0 || index >= listCount())
        throw std::out_of_range(name() + ": list index " + std::to_string(index));
}

ListControl::Item& ListControl::itemAt(int index) {
    checkIndex(index);
    return s_.items[static_cast<std::size_t>(index)];
}

const std::string& ListControl::item(int index) const {
    checkIndex(index);
    return s_.items[static_cast<std::size_t>(index)].text;
}

void ListControl::setItem(int index, const std::string& text) {
    itemAt(index).text = text;
    changed(Property::List);
    // Editing the selected item's text reruns listIndexMoved, so a subclass can show the new text.
    if (index == s_.listIndex) listIndexMoved();
}

int ListControl::itemData(int index) const {
    checkIndex(index);
    return s_.items[static_cast<std::size_t>(index)].data;
}

// Item data is not shown, so views are not told.
void ListControl::setItemData(int index, int data) { itemAt(index).data = data; }

int ListControl::findItem(std::string_view text) const {
    const auto it = std::find_if(s_.items.begin(), s_.items.end(),
                                 [text](const Item& i) { return i.text == text; });
    return it == s_.items.end() ? -1 : static_cast<int>(it - s_.items.begin());
}

void ListControl::addItem(const std::string& text) {
    auto at = s_.items.end();
    if (s_.sorted)
        at = std::upper_bound(s_.items.begin(), s_.items.end(), text,
                              [](const std::string& t, const Item& i) { return t < i.text; });
    addItem(text, static_cast<int>(at - s_.items.begin()));
}

void ListControl::addItem(const std::string& text, int index) {
    // index equal to listCount() appends at the end.
    if (index < 0 || index > listCount())
        throw std::out_of_range(name() + ": list index " + std::to_string(index));
    s_.items.insert(s_.items.begin() + index, Item{text});
    s_.newIndex = index;
    changed(Property::List);
    // With ListIndex 2 and an insert at 2, the selected item moves to 3, so ListIndex becomes 3;
    // -1 never shifts.
    if (s_.listIndex >= index) {
        ++s_.listIndex;
        changed(Property::ListIndex);
    }
}

void ListControl::removeItem(int index) {
    checkIndex(index);
    s_.items.erase(s_.items.begin() + index);
    s_.newIndex = -1;
    changed(Property::List);
    if (s_.listIndex > index) {
        --s_.listIndex;
        changed(Property::ListIndex);
    } else if (s_.listIndex == index) {
        moveListIndex(-1);
    }
}

void ListControl::clear() {
    s_.items.clear();
    s_.newIndex = -1;
    changed(Property::List);
    moveListIndex(-1);
}

void ListControl::setItems(const std::vector<std::string>& texts, const std::vector<int>& data) {
    std::vector<Item> items;
    items.reserve(texts.size());
    // Texts without a matching data entry get 0; extra data entries are ignored.
    for (std::size_t i = 0; i < texts.size(); ++i) items.push_back(Item{texts[i], i < data.size() ? data[i] : 0});
    s_.items = std::move(items);
    s_.newIndex = -1;
    changed(Property::List);
    moveListIndex(-1);
}

void ListControl::moveListIndex(int index) {
    s_.listIndex = index;
    listIndexMoved();
    changed(Property::ListIndex);
}

void ListControl::setListIndex(int index) {
    // -1 skips the check, so the selection can always be cleared.
    if (index != -1) checkIndex(index);
    moveListIndex(index);
    raise(onClick);
}

void ListControl::userSelect(int index) {
    if (reachable())
        setListIndex(index);
    else
        changed(Property::ListIndex);  // the view goes back to the selection as it is
}

}  // namespace kestrane::forms
