// The windows of the window base that the person sees.
#include "app/StartupWindows.h"
#include "app/WindowTypes.h"

namespace kestrane {

void addAppWindows(WindowTypes& types) {
    types.add<ClosingMessagefrm>("ClosingMessagefrm");
    types.add<frmAbout>("frmAbout");
}

}  // namespace kestrane
