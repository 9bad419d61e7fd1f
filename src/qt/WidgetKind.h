#pragma once
// The table the binder works from: which control type goes with which Qt class, how the
// model's state is shown on the object, and which of the object's signals are the person's
// actions. One entry per pairing; the binder itself knows no control type.
#include <QObject>
#include <string>
#include <vector>

#include "forms/Control.h"

class QLineEdit;
class QWidget;

namespace kestrane::qt {

class Binding;

struct WidgetKind {
    bool (*takesControl)(const forms::Control&) = nullptr;
    bool (*takesObject)(const QObject&) = nullptr;
    // Shows the model's state named by the property (Property::All: everything) on the object.
    void (*show)(Binding&, forms::Control&, QObject&, forms::Property) = nullptr;
    // Connects the object's signals to the control's user methods.
    void (*listen)(Binding&, forms::Control&, QObject&) = nullptr;
    // Makes the object for a control that has none in the layout (a timer); null: the object
    // is the layout's.
    QObject* (*make)(QWidget& window) = nullptr;
    // Enabled, Visible, ToolTip, Colors and Focus go to the object as a QWidget.
    bool widgetState = true;
    // A mouse click on the widget is the control's Click (labels, pictures, frames).
    bool clickByMouse = false;
    // Enter on the focused widget clicks the control (push buttons).
    bool clickByEnter = false;
};

// The pairing of control type C and Qt class W, with its functions.
template <class C, class W>
struct Pairing {
    using Show = void (*)(Binding&, C&, W&, forms::Property);
    using Listen = void (*)(Binding&, C&, W&);

    template <Show show, Listen listen>
    static WidgetKind kind(WidgetKind flags = {}) {
        flags.takesControl = [](const forms::Control& c) { return dynamic_cast<const C*>(&c) != nullptr; };
        flags.takesObject = [](const QObject& o) { return qobject_cast<const W*>(&o) != nullptr; };
        flags.show = [](Binding& b, forms::Control& c, QObject& o, forms::Property p) {
            show(b, static_cast<C&>(c), static_cast<W&>(o), p);
        };
        flags.listen = [](Binding& b, forms::Control& c, QObject& o) { listen(b, static_cast<C&>(c), static_cast<W&>(o)); };
        return flags;
    }
};

// Whether a change of `property` asks to show `what`.
inline bool shows(forms::Property property, forms::Property what) {
    return property == what || property == forms::Property::All;
}

// The same for a text the layout may hold a value of its own for (a caption, a tool tip, a
// picture): when the whole state is shown, an empty model value leaves the layout's.
inline bool showsDesigned(const std::string& value, forms::Property property, forms::Property what) {
    return property == what || (property == forms::Property::All && !value.empty());
}

const std::vector<WidgetKind>& widgetKinds();

// The parts of the table, one per family of controls.
void addTextKinds(std::vector<WidgetKind>& kinds);
void addButtonKinds(std::vector<WidgetKind>& kinds);
void addListKinds(std::vector<WidgetKind>& kinds);
void addTabKinds(std::vector<WidgetKind>& kinds);
void addMenuKinds(std::vector<WidgetKind>& kinds);
void addDisplayKinds(std::vector<WidgetKind>& kinds);
void addTimerKinds(std::vector<WidgetKind>& kinds);
void addChartKinds(std::vector<WidgetKind>& kinds);

}  // namespace kestrane::qt
