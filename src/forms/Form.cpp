/*
 * Keeps a form's controls as pointers in the order they were made, tracks the focused control, and
 * runs the load, show, hide and unload cycle, telling observers of each change through changed().
 * The first load takes a snapshot of the caption and of every control's state, and each successful
 * unload puts them back, so a reload starts from those values. show goes through load before
 * handing the form to the Ui, and unload asks Form_QueryUnload and then Form_Unload, either of
 * which can cancel.
 */
#include "forms/Form.h"

#include <algorithm>
#include <stdexcept>

#include "forms/Control.h"
#include "forms/Ui.h"

namespace kestrane::forms {

Form::Form(Ui& ui, std::string name) : ui_(ui), name_(std::move(name)) {}

Form::~Form() = default;

void Form::setCaption(const std::string& caption) {
    // An equal caption returns early, so observers hear only of real changes.
    if (caption == caption_) return;
    caption_ = caption;
    changed(FormChange::Caption);
}

void Form::setSize(int width, int height) {
    width_ = width;
    height_ = height;
    // Unlike setCaption, observers are told even when the size is the same.
    changed(FormChange::Size);
}

Control* Form::control(std::string_view name) const {
    const auto it = std::find_if(controls_.begin(), controls_.end(),
                                 [name](const Control* c) { return c->name() == name; });
    return it == controls_.end() ? nullptr : *it;
}

void Form::add(Control& control) {
    // Names must be unique because control() returns only the first match; a duplicate throws
    // before its pointer is stored.
    if (this->control(control.name()) != nullptr)
        throw std::logic_error(name_ + " has two controls named " + control.name());
    controls_.push_back(&control);
}

void Form::remove(Control& control) {
    std::erase(controls_, &control);
    // Clearing the focus here keeps activeControl from pointing at a control that has left the
    // form.
    if (active_ == &control) active_ = nullptr;
}

void Form::moveFocus(Control& control) {
    if (active_ == &control) return;
    Control* previous = active_;
    // active_ moves before LostFocus runs, so the previous control's handler already sees the new
    // active control.
    active_ = &control;
    if (previous != nullptr) Control::raise(previous->onLostFocus);
    control.changed(Property::Focus);
    Control::raise(control.onGotFocus);
}

void Form::load() {
    if (loaded_) return;
    // designSaved_ keeps the snapshot from the first load; loads after an unload do not take it
    // again.
    if (!designSaved_) {
        designCaption_ = caption_;
        for (Control* c : controls_) c->saveDesign();
        designSaved_ = true;
    }
    loaded_ = true;
    Form_Load();
}

void Form::show(ShowMode mode) {
    const bool modal = mode == ShowMode::Modal;
    if (modal && visible_) throw std::logic_error(name_ + " is already shown; it cannot be shown modally");
    load();
    // Form_Load may itself call unload, which clears loaded_; the form is then neither shown nor
    // passed to the Ui.
    if (!loaded_) return;  // Form_Load unloaded it
    if (!visible_) {
        visible_ = true;
        changed(FormChange::Shown);
    }
    ui_.showForm(*this, modal);
}

void Form::hide() {
    if (!visible_) return;
    visible_ = false;
    changed(FormChange::Hidden);
}

bool Form::unload(UnloadMode mode) {
    if (!loaded_) return true;
    bool cancel = false;
    Form_QueryUnload(cancel, mode);
    if (cancel) return false;
    Form_Unload(cancel);
    if (cancel) return false;
    loaded_ = false;
    visible_ = false;
    active_ = nullptr;
    changed(FormChange::Closed);
    // The design values come back only after observers hear Closed.
    caption_ = designCaption_;
    for (Control* c : controls_) c->restoreDesign();
    return true;
}

}  // namespace kestrane::forms
