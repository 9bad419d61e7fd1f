#pragma once
// The base of the toolkit-free controls that form models are made of. A control holds the
// state a window shows and raises the events its form model handles. Code that sets a value
// raises the same event as a person who changes it; views follow through observe().
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "forms/Observers.h"

namespace kestrane::forms {

class Form;

// What changed, for views. Focus is a request from the model to move the focus there.
enum class Property {
    Caption, Text, Enabled, Visible, Locked, ToolTip, Colors, Appearance, Value, Range,
    List, ListIndex, Selected, TextSelection, Tabs, Picture, Interval, Focus, All
};

// Key codes as the event handlers see them: characters are their Unicode code points.
namespace keys {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
}  // namespace keys

class Control {
public:
    // Registers the control with its form under `name`, or `name_index` for an element of a
    // control array ("Option1_0").
    Control(Form& form, const std::string& name, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 when not in a control array
    // The event log's name of this control's handler of `event` ("cmdSave_Click"), which the
    // window's name goes in front of.
    std::string routine(std::string_view event) const { return name_ + "_" + std::string(event); }

    const std::string& caption() const { return common_.caption; }
    void setCaption(const std::string& caption);
    bool enabled() const { return common_.enabled; }
    void setEnabled(bool enabled);
    bool visible() const { return common_.visible; }
    void setVisible(bool visible);
    bool locked() const { return common_.locked; }
    void setLocked(bool locked);
    const std::string& toolTip() const { return common_.toolTip; }
    void setToolTip(const std::string& toolTip);
    // 0xRRGGBB; none means the desktop's own colour.
    std::optional<std::uint32_t> foreColor() const { return common_.foreColor; }
    std::optional<std::uint32_t> backColor() const { return common_.backColor; }
    void setForeColor(std::optional<std::uint32_t> rgb);
    void setBackColor(std::optional<std::uint32_t> rgb);
    const std::string& tag() const { return common_.tag; }
    void setTag(const std::string& tag) { common_.tag = tag; }
    int tabIndex() const { return common_.tabIndex; }
    void setTabIndex(int tabIndex) { common_.tabIndex = tabIndex; }

    // The frame, picture box or tab strip the control sits in; none means the form itself.
    // Option buttons with the same container form one group.
    Control* container() const { return container_; }
    void setContainer(Control* container) { container_ = container; }
    // Enabled and visible, and so is every container around it: a person can reach it.
    bool reachable() const;

    // Event handlers, set by the form model.
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onChange;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    // A handler swallows the key by setting it to 0, or replaces it with another.
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int& keyCode, int shift)> onKeyDown;

    // What a person does. A control the person cannot reach ignores clicks; the return says
    // whether the click was taken.
    bool click();
    bool doubleClick();
    // Returns the key as the handler left it (0 = swallowed).
    int keyPress(int keyAscii);
    int keyDown(int keyCode, int shift);
    // Moves the focus here, raising LostFocus on the control that had it and GotFocus here.
    // Ignored for a control that cannot be reached. Used by the model and the front end alike.
    bool setFocus();

    // Views: called after every state change, before the event it raises.
    using Observer = std::function<void(Control&, Property)>;
    int observe(Observer observer) { return observers_.add(std::move(observer)); }
    void unobserve(int id) { observers_.remove(id); }

protected:
    void changed(Property property) { observers_.notify(*this, property); }
    static void raise(const std::function<void()>& handler) {
        if (handler) handler();
    }
    virtual void performClick() { raise(onClick); }
    virtual void captionChanged() {}
    // Each control type keeps a copy of its own state for saveDesign and restoreDesign.
    virtual void saveState() {}
    virtual void restoreState() {}

private:
    friend class Form;
    // The form keeps the values a control has when the form first loads and restores them
    // when it unloads, so that the next load starts as the first did.
    void saveDesign();
    void restoreDesign();

    struct Common {
        std::string caption;
        bool enabled = true;
        bool visible = true;
        bool locked = false;
        std::string toolTip;
        std::optional<std::uint32_t> foreColor;
        std::optional<std::uint32_t> backColor;
        std::string tag;
        int tabIndex = 0;
    };

    Form& form_;
    std::string name_;
    int index_;
    Control* container_ = nullptr;
    Common common_;
    Common designCommon_;
    Observers<Control&, Property> observers_;
};

}  // namespace kestrane::forms
