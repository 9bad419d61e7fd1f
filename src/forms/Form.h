#pragma once
// The base of every form model: its controls by name, and the load, show, hide and unload
// cycle with the Form_Load, Form_QueryUnload and Form_Unload handlers.
#include <string>
#include <string_view>
#include <vector>

#include "forms/Observers.h"

namespace kestrane::forms {

class Control;
class Ui;

enum class ShowMode { Modeless, Modal };
// Why a form unloads, numbered as the classic QueryUnload numbers it.
enum class UnloadMode { ControlMenu = 0, Code = 1, AppWindows = 2, TaskManager = 3 };
// What a view of the form follows. Closed: the form has unloaded, the window goes away.
enum class FormChange { Caption, Size, Shown, Hidden, Closed };

class Form {
public:
    Form(Ui& ui, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    Ui& ui() const { return ui_; }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    // A size hint in pixels for the window; 0 lets the layout decide.
    int width() const { return width_; }
    int height() const { return height_; }
    void setSize(int width, int height);

    // Controls and menu items in the order they were made.
    const std::vector<Control*>& controls() const { return controls_; }
    Control* control(std::string_view name) const;
    template <class T>
    T* find(std::string_view name) const {
        return dynamic_cast<T*>(control(name));
    }

    bool loaded() const { return loaded_; }
    bool visible() const { return visible_; }
    Control* activeControl() const { return active_; }

    // Runs Form_Load once; nothing when already loaded.
    void load();
    // Loads the form if needed and hands it to the Ui. A modal show returns when the form
    // has been hidden or unloaded. Showing modally a form already shown throws
    // std::logic_error.
    void show(ShowMode mode = ShowMode::Modeless);
    void hide();
    // Asks Form_QueryUnload, then Form_Unload; either may cancel, and then the form stays
    // as it was and false is returned. Otherwise the controls return to the values they had
    // when the form first loaded, and a later load() runs Form_Load again.
    bool unload(UnloadMode mode = UnloadMode::Code);

    using Observer = std::function<void(Form&, FormChange)>;
    int observe(Observer observer) { return observers_.add(std::move(observer)); }
    void unobserve(int id) { observers_.remove(id); }

protected:
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(bool& /*cancel*/, UnloadMode /*mode*/) {}
    virtual void Form_Unload(bool& /*cancel*/) {}

private:
    friend class Control;
    void add(Control& control);
    void remove(Control& control);
    void moveFocus(Control& control);
    void changed(FormChange change) { observers_.notify(*this, change); }

    Ui& ui_;
    std::string name_;
    std::string caption_;
    std::string designCaption_;
    int width_ = 0;
    int height_ = 0;
    std::vector<Control*> controls_;
    Control* active_ = nullptr;
    bool loaded_ = false;
    bool visible_ = false;
    bool designSaved_ = false;
    Observers<Form&, FormChange> observers_;
};

}  // namespace kestrane::forms
