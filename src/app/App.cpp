#include "app/App.h"

namespace kestrane {

void App::end() {
    session.store.closeAll();
    session.EndRequested = true;
    ui.endProgram();
}

}  // namespace kestrane
