#include "qt/Binder.h"

#include <QtDebug>

#include "forms/Control.h"
#include "qt/QtText.h"
#include "qt/WidgetKind.h"

namespace kestrane::qt {
namespace {

std::unique_ptr<Binding> bindControl(forms::Control& control, QWidget& window) {
    const QString name = toQt(control.name());
    const QList<QObject*> candidates = window.findChildren<QObject*>(name);
    for (const WidgetKind& kind : widgetKinds()) {
        if (!kind.takesControl(control)) continue;
        if (kind.make != nullptr) {
            QObject* made = kind.make(window);
            made->setObjectName(name);
            return std::make_unique<Binding>(control, *made, kind);
        }
        for (QObject* candidate : candidates)
            if (kind.takesObject(*candidate)) return std::make_unique<Binding>(control, *candidate, kind);
    }
    return nullptr;
}

}  // namespace

std::vector<std::unique_ptr<Binding>> bindControls(forms::Form& form, QWidget& window, [[maybe_unused]] bool warn) {
    std::vector<std::unique_ptr<Binding>> bindings;
    for (forms::Control* control : form.controls()) {
        if (auto binding = bindControl(*control, window))
            bindings.push_back(std::move(binding));
#ifndef NDEBUG
        else if (warn)
            qWarning("%s: no widget for %s in the layout", form.name().c_str(), control->name().c_str());
#endif
    }
    return bindings;
}

}  // namespace kestrane::qt
