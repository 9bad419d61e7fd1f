/*
 * Keeps one control of the form model and one Qt object in step both ways. Model changes reach
 * show through the observer, which pushes them into the object with its signals blocked so the
 * push does not come back as input; the kind's listen hooks the object's own signals. For kinds
 * with widgetState an event filter turns focus, mouse and key events into the model's focus,
 * click, double click, KeyDown and KeyPress calls. Handlers check attached() after each model
 * call, because that call may have detached the binding.
 */
#include "qt/Binding.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>

#include "core/text/Utf8.h"
#include "forms/TextBox.h"
#include "qt/KeyCodes.h"
#include "qt/QtText.h"

namespace kestrane::qt {
namespace {

// The top byte makes the color opaque: 0x00FF00 becomes 0xFF00FF00, opaque green.
QColor colorOf(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)); }

}  // namespace

Binding::Binding(forms::Control& control, QObject& object, const WidgetKind& kind)
    : control_(control), object_(object), kind_(kind) {
    // The observer's id is kept so detach can remove it.
    observer_ = control_.observe([this](forms::Control&, forms::Property p) { show(p); });
    // One push of every property makes the object match the model before listening starts.
    show(forms::Property::All);
    kind_.listen(*this, control_, object_);
    if (kind_.widgetState && object_.isWidgetType()) object_.installEventFilter(this);
}

Binding::~Binding() = default;

void Binding::detach() {
    if (!attached()) return;
    control_.unobserve(observer_);
    observer_ = 0;
}

void Binding::show(forms::Property property) {
    // holding_ stops every push; quiet_ skips only the property equal to it.
    if (holding_ || quiet_ == property) return;
    // Restoring the old flag keeps showing_ set through nested shows, and eventFilter ignores
    // events raised while it is set, such as the FocusIn that setFocus causes.
    const bool wasShowing = showing_;
    showing_ = true;
    {
        const QSignalBlocker blocker(&object_);
        if (kind_.widgetState && object_.isWidgetType()) showWidgetState(static_cast<QWidget&>(object_), property);
        kind_.show(*this, control_, object_, property);
    }
    showing_ = wasShowing;
}

void Binding::showWidgetState(QWidget& widget, forms::Property property) {
    using forms::Property;
    if (shows(property, Property::Enabled)) widget.setEnabled(control_.enabled());
    if (shows(property, Property::Visible)) {
        QWidget* parent = widget.parentWidget();
        // Visibility is compared against the parent, so a hidden window does not make a visible
        // control look hidden; setVisible runs only on a real difference.
        const bool shown = parent != nullptr ? widget.isVisibleTo(parent) : widget.isVisible();
        if (shown != control_.visible()) widget.setVisible(control_.visible());
    }
    if (showsDesigned(control_.toolTip(), property, Property::ToolTip)) widget.setToolTip(toQt(control_.toolTip()));
    if (shows(property, Property::Colors)) showColors(widget);
    // Focus moves only for an explicit Focus push, not for All, so the first show never takes the
    // focus.
    if (property == Property::Focus) widget.setFocus(Qt::OtherFocusReason);
}

void Binding::showColors(QWidget& widget) {
    const auto fore = control_.foreColor();
    const auto back = control_.backColor();
    // The palette the widget had before its first color change is kept, so a cleared color goes
    // back to the designed one.
    if (!fore && !back && !designPalette_) return;
    if (!designPalette_) designPalette_ = widget.palette();
    QPalette palette = *designPalette_;
    if (fore)
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, colorOf(*fore));
    if (back)
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, colorOf(*back));
    widget.setPalette(palette);
    // Without auto fill many widgets leave the Window role unpainted and the back color would not
    // show.
    if (back) widget.setAutoFillBackground(true);
}

bool Binding::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &object_ || !attached() || showing_) return false;
    auto& widget = static_cast<QWidget&>(object_);
    switch (event->type()) {
    case QEvent::FocusIn: {
        // A button that takes the focus by a mouse press moves the model's focus when the
        // click ends: a message that the box left shows then, and the click is not lost to it.
        const bool byMouse = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        // Qt still handles the press; the model's focus waits for the release.
        if (byMouse && qobject_cast<QAbstractButton*>(&widget) != nullptr) {
            focusOnRelease_ = true;
            return false;
        }
        // Tab, program and other focus changes move the model's focus at once.
        takeFocus(byMouse);
        return false;
    }
    case QEvent::MouseButtonRelease: {
        if (focusOnRelease_) {
            focusOnRelease_ = false;
            auto* button = qobject_cast<QAbstractButton*>(&widget);
            // Whether the button is down is read before takeFocus, since a message shown there may
            // take the press.
            const bool wasDown = button != nullptr && button->isDown();
            takeFocus(true);
            // A binding detached during takeFocus swallows the release.
            if (!attached()) return true;
            // A message shown meanwhile took the focus and with it the button's press; the
            // click is still the person's.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The click is raised only when the press was lost and a left release lands inside the
            // button; otherwise Qt's own release clicks it.
            if (wasDown && !button->isDown() && mouse->button() == Qt::LeftButton &&
                widget.rect().contains(mouse->position().toPoint())) {
                person([&] { control_.click(); });
                return true;
            }
        }
        if (selectionAfterClick_) {
            // The click has placed the caret by now; the selection GotFocus made comes back.
            QTimer::singleShot(0, this, [this, selection = *selectionAfterClick_] {
                auto* box = dynamic_cast<forms::TextBox*>(&control_);
                // The binding may be detached or the control not a box by the time the timer
                // fires.
                if (!attached() || box == nullptr) return;
                box->setSelStart(selection.first);
                box->setSelLength(selection.second);
            });
            selectionAfterClick_.reset();
        }
        // Only a click on the widget itself, not one a child passed on.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        // childAt is null only when the point is on the widget itself, not a child.
        if (kind_.clickByMouse && mouse->button() == Qt::LeftButton && widget.rect().contains(at) &&
            widget.childAt(at) == nullptr)
            control_.click();
        return false;
    }
    case QEvent::KeyPress:
        // Keys the focused widget left pass on to its parents; only the focused one hears them.
        return widget.hasFocus() && keyPressed(*watched, *event);
    case QEvent::MouseButtonDblClick:
        // Double clicks reach the model without stopping Qt's handling.
        control_.doubleClick();
        return false;
    default:
        return false;
    }
}

void Binding::takeFocus(bool byMouse) {
    auto* box = dynamic_cast<forms::TextBox*>(&control_);
    // For a control that is not a box both selections are (0, 0), so nothing is saved.
    const auto selectionOf = [box] { return box != nullptr ? std::pair{box->selStart(), box->selLength()} : std::pair{0, 0}; };
    const auto before = selectionOf();
    control_.setFocus();
    // A box whose GotFocus selected its text keeps that selection after the click that
    // focused it, which places the caret itself.
    if (byMouse && box != nullptr && attached() && selectionOf() != before) selectionAfterClick_ = selectionOf();
}

bool Binding::keyPressed(QObject& receiver, QEvent& event) {
    if (replayingKey_) return false;
    const auto& keyEvent = static_cast<const QKeyEvent&>(event);
    const ClassicKey key = classicKey(keyEvent);
    // A KeyDown handler that returns 0 swallows the key.
    if (key.keyCode != 0 && control_.keyDown(key.keyCode, key.shift) == 0) return true;
    if (!attached()) return true;
    if (key.ascii != 0) {
        const int typed = control_.keyPress(key.ascii);
        // A KeyPress result of 0 cancels the key.
        if (!attached() || typed == 0) return true;
        // A changed character is typed instead: a handler turning 97 into 65 makes the box receive
        // "A" with the same modifiers, and replayingKey_ lets that replay pass through unfiltered.
        if (typed != key.ascii) {
            const QString text = toQt(utf8::encode(static_cast<char32_t>(typed)));
            QKeyEvent replaced(QEvent::KeyPress, qtKeyTyping(typed), keyEvent.modifiers(), text);
            replayingKey_ = true;
            QCoreApplication::sendEvent(&receiver, &replaced);
            replayingKey_ = false;
            return true;
        }
    }
    // Enter clicks kinds with clickByEnter and is swallowed.
    if (kind_.clickByEnter && key.keyCode == forms::keys::Enter) {
        control_.click();
        return true;
    }
    // Keys nothing handled go on to Qt.
    return false;
}

}  // namespace kestrane::qt
