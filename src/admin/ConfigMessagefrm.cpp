#include "admin/ConfigMessagefrm.h"

namespace kestrane {

ConfigMessagefrm::ConfigMessagefrm(App& a) : Window(a, "ConfigMessagefrm") {
    setCaption("Kestrane");
    Label1.setCaption("This is the First time you've used Kestrane. ");
    Label2.setCaption(
        "Most of the Default settings can be left as is; however, you MUST set the 'Date Format' to the same as your "
        "computer setting.");
    Label3.setCaption("All the rest can be changed later.");
    cmdOK.setCaption("OK");
    cmdOK.setDefault(true);
    cmdOK.onClick = [this] { unload(); };
}

}  // namespace kestrane
