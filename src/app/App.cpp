/*
 * Finds windows by name and reloads every loaded window. loadAfresh lists the loaded windows
 * before unloading any, unloads each one, and remembers the visible ones whose unload went
 * through; it then unloads and shows main again. end closes the files, marks the run ended and
 * stops the Ui.
 */
#include "app/App.h"

#include <vector>

#include "app/WindowTypes.h"

namespace kestrane {

forms::Form* App::windowNamed(std::string_view name) {
    if (types_ == nullptr) return nullptr;
    for (const auto& type : types_->all())
        if (type.name == name) return &type.window(*this);
    return nullptr;
}

void App::loadAfresh(forms::Form& main, const forms::Form& keep) {
    std::vector<forms::Form*> loaded;
    for (const auto& [type, form] : windows_)
        if (form.get() != &main && form.get() != &keep && form->loaded()) loaded.push_back(form.get());
    std::vector<forms::Form*> onView;
    for (forms::Form* form : loaded) {
        const bool visible = form->visible();
        if (form->unload() && visible) onView.push_back(form);
    }
    main.unload();
    main.show();
    for (forms::Form* form : onView)
        if (!ended() && !form->loaded()) form->show();
}

void App::end() {
    session.store.closeAll();
    session.endRequested = true;
    ui.endProgram();
}

}  // namespace kestrane
