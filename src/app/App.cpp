#include "app/App.h"

#include "app/WindowTypes.h"

namespace kestrane {

forms::Form* App::windowNamed(std::string_view name) {
    if (types_ == nullptr) return nullptr;
    for (const auto& type : types_->all())
        if (type.name == name) return &type.window(*this);
    return nullptr;
}

void App::end() {
    session.store.closeAll();
    session.endRequested = true;
    ui.endProgram();
}

}  // namespace kestrane
