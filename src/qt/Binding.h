#pragma once
// One control of a form model bound to one Qt object of its window. The model's changes are
// shown on the object without coming back as the person's actions; the person's actions go
// to the control's user methods, so the model's handlers run as they do in tests.
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <optional>

#include "forms/Control.h"
#include "qt/WidgetKind.h"

namespace kestrane::qt {

class Binding final : public QObject {
public:
    Binding(forms::Control& control, QObject& object, const WidgetKind& kind);
    // Leaves the control alone: it may be gone already. Call detach() while it is not.
    ~Binding() override;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    forms::Control& control() const { return control_; }
    QObject& object() const { return object_; }
    bool attached() const { return observer_ != 0; }

    // Shows the model's state on the object; the object's signals stay quiet meanwhile.
    void show(forms::Property property);
    // A person's action on the object: runs it on the model unless the object is being
    // updated from the model, then shows `after` again, so that an action the model refused
    // does not stay on screen.
    // An action may close the window, and a nested event loop (a message box) may then delete
    // this binding before the action returns: nothing of it is touched after that.
    template <class Action>
    void person(Action&& action, std::optional<forms::Property> after = std::nullopt) {
        if (showing_ || !attached()) return;
        const QPointer<Binding> self(this);
        action();
        if (self && after && attached()) show(*after);
    }
    // The same, for an action that moves the object's own state (the caret and selection),
    // which the model's echo of it must not move back.
    template <class Action>
    void personQuietly(Action&& action, forms::Property quiet) {
        if (showing_ || !attached()) return;
        const QPointer<Binding> self(this);
        quiet_ = quiet;
        action();
        if (self) quiet_.reset();
    }
    // The same for an action that changes several things of the model at once (an editable
    // combo's text and selection): the object shows only the end state, once, so that the
    // person's caret is not lost to the steps between.
    template <class Action>
    void personAtOnce(Action&& action, forms::Property after) {
        if (showing_ || !attached()) return;
        const QPointer<Binding> self(this);
        holding_ = true;
        action();
        if (!self) return;
        holding_ = false;
        if (attached()) show(after);
    }
    // Stops following the model.
    void detach();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showWidgetState(QWidget& widget, forms::Property property);
    void showColors(QWidget& widget);
    bool keyPressed(QObject& receiver, QEvent& event);
    // Moves the model's focus here, raising LostFocus and GotFocus.
    void takeFocus(bool byMouse);

    forms::Control& control_;
    QObject& object_;
    const WidgetKind& kind_;
    int observer_ = 0;
    bool showing_ = false;
    bool replayingKey_ = false;
    bool focusOnRelease_ = false;
    bool holding_ = false;
    std::optional<std::pair<int, int>> selectionAfterClick_;  // a text box's, put back after the click
    std::optional<forms::Property> quiet_;
    std::optional<QPalette> designPalette_;  // the widget's palette before the model coloured it
};

}  // namespace kestrane::qt
