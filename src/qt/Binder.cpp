/*
 * Pairs each control of a form model with a Qt object by the control's name and the first widget
 * kind in widgetKinds() that accepts it. bindControls, unboundControls and boundObject all go
 * through match, so they agree on which controls bind and to what. A kind with a make function
 * builds its own object, named after the control, instead of searching the window.
 */
#include "qt/Binder.h"

#include <QtDebug>
#include <optional>

#include "forms/Control.h"
#include "qt/QtText.h"
#include "qt/WidgetKind.h"

namespace kestrane::qt {
namespace {

struct Match {
    const WidgetKind* kind = nullptr;
    QObject* object = nullptr;  // null when the kind makes the object
};

// The first kind that takes the control and, unless it makes its object, the window's object
// of that name it takes.
std::optional<Match> match(const forms::Control& control, const QWidget& window) {
    // findChildren searches all descendants by objectName, once, before the kinds are tried.
    const QList<QObject*> candidates = window.findChildren<QObject*>(toQt(control.name()));
    for (const WidgetKind& kind : widgetKinds()) {
        // Kinds are tried in table order; a kind that takes the control but none of the candidates
        // lets later kinds try.
        if (!kind.takesControl(control)) continue;
        // A making kind matches even with no object of that name in the window.
        if (kind.make != nullptr) return Match{&kind, nullptr};
        for (QObject* candidate : candidates)
            if (kind.takesObject(*candidate)) return Match{&kind, candidate};
    }
    return std::nullopt;
}

std::unique_ptr<Binding> bindControl(forms::Control& control, QWidget& window) {
    const auto found = match(control, window);
    if (!found) return nullptr;
    QObject* object = found->object;
    if (object == nullptr) {
        object = found->kind->make(window);
        // The made object carries the control's name like a found one.
        object->setObjectName(toQt(control.name()));
    }
    return std::make_unique<Binding>(control, *object, *found->kind);
}

}  // namespace

std::vector<std::unique_ptr<Binding>> bindControls(forms::Form& form, QWidget& window, [[maybe_unused]] bool warn) {
    std::vector<std::unique_ptr<Binding>> bindings;
    for (forms::Control* control : form.controls()) {
        // A null binding means match found nothing for the control.
        if (auto binding = bindControl(*control, window))
            bindings.push_back(std::move(binding));
#ifndef NDEBUG
        else if (warn)
            qWarning("%s: no widget for %s in the layout", form.name().c_str(), control->name().c_str());
#endif
    }
    return bindings;
}

std::vector<std::string> unboundControls(const forms::Form& form, const QWidget& window) {
    std::vector<std::string> names;
    for (const forms::Control* control : form.controls())
        if (!match(*control, window)) names.push_back(control->name());
    return names;
}

QObject* boundObject(const forms::Control& control, const QWidget& window) {
    const auto found = match(control, window);
    return found ? found->object : nullptr;
}

}  // namespace kestrane::qt
