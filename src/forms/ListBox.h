#pragma once
// A list box, of one selection or of several. With several, ListIndex is the item that
// has the focus, and Selected(i) says which items are chosen; changing a selection raises
// Click, from code or from a click.
#include <string>

#include "forms/ListControl.h"

namespace kestrane::forms {

enum class MultiSelect { None = 0, Simple = 1, Extended = 2 };

class ListBox : public ListControl {
public:
    using ListControl::ListControl;

    MultiSelect multiSelect() const { return s_.multiSelect; }
    void setMultiSelect(MultiSelect multiSelect);

    // The selected item's text, or "".
    std::string text() const { return listIndex() >= 0 ? item(listIndex()) : std::string(); }

    bool selected(int index) const;
    // With one selection, selecting an item is setting ListIndex to it, and unselecting the
    // selected item sets ListIndex to -1.
    void setSelected(int index, bool selected);
    int selCount() const;

    // A click on an item: with several selections it turns that item's selection over and
    // gives it the focus.
    void userSelect(int index) override;

private:
    struct State {
        MultiSelect multiSelect = MultiSelect::None;
    };
    bool single() const { return s_.multiSelect == MultiSelect::None; }
    void listIndexMoved() override;
    void saveState() override;
    void restoreState() override;

    State s_;
    State design_;
};

}  // namespace kestrane::forms
