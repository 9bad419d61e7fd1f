/*
 * Declares the "Edit Reminders" window: its controls as public members under their layout names,
 * Form_Load, save, and the service, the record being edited and its number.
 */
#pragma once
// "Edit Reminders": one reminder, new or chosen in the reminder list, with its property, date,
// message, days ahead, repeat and suppression.
#include "app/Window.h"
#include "forms/Controls.h"
#include "reminders/ReminderService.h"

namespace kestrane {

class ReminderEditFrmNew : public Window {
public:
    explicit ReminderEditFrmNew(App& a);

    forms::Label propertyLabel{*this, "lblProperty"};
    forms::ComboBox property{*this, "cboPropertyId"};
    forms::Label dateLabel{*this, "lblDate"};
    forms::DatePicker date{*this, "ReminderDateTxt"};
    forms::Label messageLabel{*this, "lblMessage"};
    forms::TextBox message{*this, "ReminderMessageTxt"};
    forms::Label remindLabel{*this, "lblRemind"};
    forms::TextBox daysAhead{*this, "DaysAheadTxt"};
    forms::Label daysLabel{*this, "lblDaysAhead"};
    // The three option buttons are the repeat kinds: yearly, monthly and remove-when-past.
    forms::OptionButton everyYear{*this, "Option1"};
    forms::OptionButton everyMonth{*this, "Option2"};
    forms::OptionButton once{*this, "Option3"};
    forms::CheckBox suppress{*this, "Check1"};
    forms::CommandButton cancelButton{*this, "cmdCancel"};
    forms::CommandButton saveButton{*this, "cmdSave"};

protected:
    void Form_Load() override;

private:
    void save();

    ReminderService reminders_;
    // The record as loaded, or blank when adding; save writes the window's entries over it.
    ReminderRecord editing_;
    // The 1-based record number to write, or 0 when there is nothing to save.
    int record_ = 0;
};

}  // namespace kestrane
