/*
 * Implements the control base. Construction registers the control with its form, and destruction
 * removes it. Each setter returns early on an unchanged value; otherwise it stores the value and
 * notifies the views with the property. A person's clicks and focus moves are refused when
 * reachable() is false. saveDesign and restoreDesign copy both the common state and each type's
 * own state.
 */
#include "forms/Control.h"

#include "forms/Form.h"

namespace kestrane::forms {

Control::Control(Form& form, const std::string& name, int index)
    : form_(form), name_(index < 0 ? name : name + "_" + std::to_string(index)), index_(index) {
    form_.add(*this);
}

Control::~Control() { form_.remove(*this); }

void Control::setCaption(const std::string& caption) {
    if (caption == common_.caption) return;
    common_.caption = caption;
    changed(Property::Caption);
    captionChanged();
}

void Control::setEnabled(bool enabled) {
    if (enabled == common_.enabled) return;
    common_.enabled = enabled;
    changed(Property::Enabled);
}

void Control::setVisible(bool visible) {
    if (visible == common_.visible) return;
    common_.visible = visible;
    changed(Property::Visible);
}

void Control::setLocked(bool locked) {
    if (locked == common_.locked) return;
    common_.locked = locked;
    changed(Property::Locked);
}

void Control::setToolTip(const std::string& toolTip) {
    if (toolTip == common_.toolTip) return;
    common_.toolTip = toolTip;
    changed(Property::ToolTip);
}

void Control::setForeColor(std::optional<std::uint32_t> rgb) {
    if (rgb == common_.foreColor) return;
    common_.foreColor = rgb;
    changed(Property::Colors);
}

void Control::setBackColor(std::optional<std::uint32_t> rgb) {
    if (rgb == common_.backColor) return;
    common_.backColor = rgb;
    changed(Property::Colors);
}

bool Control::reachable() const {
    // Walks up the container chain, so a disabled or hidden frame makes every control inside it
    // unreachable.
    for (const Control* c = this; c != nullptr; c = c->container_)
        if (!c->enabled() || !c->visible()) return false;
    return true;
}

bool Control::click() {
    if (!reachable()) return false;
    // performClick is virtual, so a check box toggles its value here instead of raising Click
    // directly.
    performClick();
    return true;
}

bool Control::doubleClick() {
    if (!reachable()) return false;
    raise(onDblClick);
    return true;
}

int Control::keyPress(int keyAscii) {
    if (onKeyPress) onKeyPress(keyAscii);
    return keyAscii;
}

int Control::keyDown(int keyCode, int shift) {
    if (onKeyDown) onKeyDown(keyCode, shift);
    return keyCode;
}

bool Control::setFocus() {
    if (!reachable()) return false;
    form_.moveFocus(*this);
    return true;
}

void Control::saveDesign() {
    designCommon_ = common_;
    saveState();
}

void Control::restoreDesign() {
    common_ = designCommon_;
    restoreState();
    // Views are told All changed, since any part of the state may have been reset.
    changed(Property::All);
}

}  // namespace kestrane::forms
