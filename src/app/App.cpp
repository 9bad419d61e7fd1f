#include "app/App.h"

namespace kestrane {

void App::end() {
    session.store.closeAll();
    session.endRequested = true;
    ui.endProgram();
}

}  // namespace kestrane
