#include "app/App.h"

#include "property/PropertyEditFrm.h"

namespace kestrane {

void App::start() { window<PropertyEditFrm>().show(); }

void App::end() {
    session.store.closeAll();
    session.endRequested = true;
    ui.endProgram();
}

}  // namespace kestrane
