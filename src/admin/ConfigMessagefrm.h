#pragma once
// The small window in front of the configuration screen on the first run.
#include "app/Window.h"
#include "forms/Controls.h"

namespace kestrane {

// The configuration's 'Date Format' that matches the order a computer writes dates in.
inline const char* matchingDateFormat(const ShortDateForm& form) {
    return form.order() == DateOrder::MonthDayYear ? "mm/dd/yy" : "dd/mm/yy";
}

class ConfigMessagefrm : public Window {
public:
    explicit ConfigMessagefrm(App& a);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label3{*this, "Label3"};
    // The order this computer writes dates in, and the 'Date Format' that matches it.
    forms::Label lblDateOrder{*this, "lblDateOrder"};
    forms::CommandButton cmdOK{*this, "cmdOK"};

protected:
    void Form_Load() override;
};

}  // namespace kestrane
