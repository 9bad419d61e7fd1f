#pragma once
// The window of one form model: its layout ":/ui/<form name>.ui" loaded at run time, its
// controls bound, and the window following the form (caption, size, hidden, closed). The
// close box asks the form to unload; Enter and Escape press its default and cancel buttons.
// The layout's top-level widget may ask for window flags, a centred place and a place behind
// the other windows with dynamic properties ("windowFlags", "centred", "behind"; see
// FormWindow.cpp and WindowPlaces.h). Other windows open where they last closed, or over the
// window in front.
#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "forms/Form.h"
#include "qt/Binding.h"

namespace kestrane::qt {

// The layout of the form named, as a window loads it, before anything is bound; null when
// there is none.
std::unique_ptr<QWidget> loadLayout(const std::string& formName);

class FormWindow final : public QObject {
public:
    // Date edits show dates in `dateFormat`. `closed` is called when the form has unloaded and
    // the window is gone from the screen.
    FormWindow(forms::Form& form, const QString& dateFormat, std::function<void()> closed);
    // Leaves the form alone: it may be gone already. Call detach() while it is not.
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    QWidget& widget() const { return *widget_; }
    void show(bool modal);
    // Stops following the form and its controls.
    void detach();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(forms::FormChange change);
    void showSize();
    // Remembers where the window is on screen, for the next time it opens.
    void keepPlace();
    // Clicks the form's default (or cancel) button; false when it has none to click.
    bool pressButton(bool cancel);

    forms::Form& form_;
    std::unique_ptr<QWidget> widget_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::function<void()> closed_;
    int observer_ = 0;
    bool placed_ = false;  // shown once, at the place the layout asks for
};

}  // namespace kestrane::qt
