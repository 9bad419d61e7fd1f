#pragma once
// "Reminders": every reminder of the company, one line each in list order, with Add, Edit,
// Delete and the sort. Add and Edit open "Edit Reminders" over it; the list is read afresh when
// that window closes.
#include "app/Window.h"
#include "forms/Controls.h"
#include "reminders/ReminderService.h"

namespace kestrane {

class ReminderViewFrm : public Window {
public:
    explicit ReminderViewFrm(App& a);

    forms::ListBox list{*this, "List1"};
    forms::CommandButton addButton{*this, "cmdAdd"};
    forms::CommandButton deleteButton{*this, "cmdDelete"};
    forms::CommandButton editButton{*this, "CmdEdit"};
    forms::CommandButton sortButton{*this, "cmdSort"};
    forms::CommandButton exitButton{*this, "EndCmd"};
    forms::Frame sortFrame{*this, "SortFrm"};
    forms::ControlArray<forms::OptionButton> sortKeys{*this, "Option1", 2};
    forms::CommandButton sortOkButton{*this, "CmdOk"};

protected:
    void Form_Load() override;

private:
    void fill();
    void openEditor(bool adding);
    void remove();
    void sort();
    ReminderSortKey chosenKey() const;

    ReminderService reminders_;
};

}  // namespace kestrane
