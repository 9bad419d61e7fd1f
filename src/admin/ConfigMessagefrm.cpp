/*
 * Builds the first-run notice that the 'Date Format' must match the computer. On load it fills in
 * the order this computer writes dates in, today's date in that form and the matching setting; OK
 * only unloads it.
 */
#include "admin/ConfigMessagefrm.h"

namespace kestrane {

ConfigMessagefrm::ConfigMessagefrm(App& a) : Window(a, "ConfigMessagefrm") {
    setCaption("Kestrane");
    Label1.setCaption("This is the First time you've used Kestrane. ");
    Label2.setCaption(
        "Most of the Default settings can be left as is; however, you MUST set the 'Date Format' to the same as your "
        "computer setting.");
    Label3.setCaption("All the rest can be changed later.");
    cmdOK.setCaption("&OK");
    cmdOK.setDefault(true);
    cmdOK.onClick = [this] { unload(); };
}

void ConfigMessagefrm::Form_Load() {
    const ShortDateForm& form = session.dateForm;
    // Any order other than day first or month first is told as year first; matchingDateFormat
    // gives "dd/mm/yy" for it.
    const char* order = form.order() == DateOrder::DayMonthYear   ? "day first"
                        : form.order() == DateOrder::MonthDayYear ? "month first"
                                                                  : "year first";
    lblDateOrder.setCaption("This computer writes dates " + std::string(order) + " (today is " + form.format(session.today()) +
                            "): the matching 'Date Format' is \"" + matchingDateFormat(form) + "\".");
}

}  // namespace kestrane
