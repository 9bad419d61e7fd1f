#pragma once
// What combo boxes and list boxes share: a list of items, each with a number of its own
// (ItemData), and the selected item (ListIndex, -1 for none). Setting ListIndex raises
// Click every time it is set, also to the index it already has and to -1; adding,
// removing and clearing items raise nothing, and the selection follows its item.
#include <string>
#include <string_view>
#include <vector>

#include "forms/Control.h"

namespace kestrane::forms {

class ListControl : public Control {
public:
    using Control::Control;

    int listCount() const { return static_cast<int>(s_.items.size()); }
    // Index checks throw std::out_of_range.
    const std::string& item(int index) const;
    void setItem(int index, const std::string& text);
    int itemData(int index) const;
    void setItemData(int index, int data);
    // The first item whose text is exactly `text`, or -1.
    int findItem(std::string_view text) const;

    // A sorted list puts a new item after the items whose text is less or equal, comparing
    // character codes; an explicit index puts it there regardless.
    void addItem(const std::string& text);
    void addItem(const std::string& text, int index);  // 0 .. listCount()
    void removeItem(int index);
    void clear();
    // Replaces every item at once, in the order given (a sorted list keeps it too), each with
    // its data (0 where `data` has none); views are told once. No item is selected after.
    void setItems(const std::vector<std::string>& texts, const std::vector<int>& data = {});
    int newIndex() const { return s_.newIndex; }  // where the last addItem put its item, or -1

    // Set before adding items: it does not sort the items already there.
    bool sorted() const { return s_.sorted; }
    void setSorted(bool sorted) { s_.sorted = sorted; }

    int listIndex() const { return s_.listIndex; }
    // -1 .. listCount() - 1, otherwise std::out_of_range.
    void setListIndex(int index);
    // The person picks item `index`; ignored when the control cannot be reached.
    virtual void userSelect(int index);

protected:
    struct Item {
        std::string text;
        int data = 0;
        bool selected = false;  // list boxes of several selections
    };

    const std::vector<Item>& items() const { return s_.items; }
    Item& itemAt(int index);
    void checkIndex(int index) const;
    // Sets the index and tells the views, without the Click.
    void moveListIndex(int index);
    // After ListIndex moved: a combo box shows the item's text, a list box selects it.
    virtual void listIndexMoved() {}
    void saveState() override { design_ = s_; }
    void restoreState() override { s_ = design_; }

private:
    struct State {
        std::vector<Item> items;
        int listIndex = -1;
        int newIndex = -1;
        bool sorted = false;
    };

    State s_;
    State design_;
};

}  // namespace kestrane::forms
