/*
 * Checks a loaded layout two ways, each giving one line of text per problem and none when all
 * agree. layoutDisagreements sets a form model beside its layout and reports a differing title,
 * controls with no widget, and captions, tool tips and tab captions that differ. It also reports
 * named widgets or actions that no control owns. keyboardProblems looks at a window's visible
 * buttons, checkable group boxes and menu bar through KeyLevel, one level at a time.
 */
#include "qt/LayoutCheck.h"

#include <QAbstractButton>
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <map>
#include <set>

#include "forms/Control.h"
#include "forms/TabStrip.h"
#include "qt/Binder.h"
#include "qt/QtText.h"

namespace kestrane::qt {
namespace {

// The text the layout gives the object where the binder shows a control's caption; empty when
// the object has no such text.
QString layoutCaption(const QObject& object) {
    if (const auto* box = qobject_cast<const QGroupBox*>(&object)) return box->title();
    if (const auto* menu = qobject_cast<const QMenu*>(&object)) return menu->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&object)) return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&object)) return label->text();
    if (const auto* action = qobject_cast<const QAction*>(&object)) return action->text();
    return {};
}

QString layoutTabCaption(const QObject& object, int index) {
    const auto* tabs = qobject_cast<const QTabWidget*>(&object);
    const QTabBar* bar = tabs != nullptr ? tabs->tabBar() : qobject_cast<const QTabBar*>(&object);
    // A tab past the layout's last has no text, which compare skips.
    if (bar == nullptr || index >= bar->count()) return {};
    return bar->tabText(index);
}

class Disagreements {
public:
    // A text of the model against the layout's. Where either has none there is one owner.
    void compare(const std::string& name, const char* what, const std::string& model, const QString& layout) {
        // The comparison is exact, '&' and case included. A model caption "Save" against "&Save"
        // in the layout of cmdSave gives the line: cmdSave: caption "&Save" in the layout, "Save"
        // in the model.
        if (model.empty() || layout.isEmpty() || layout == toQt(model)) return;
        lines.push_back(name + ": " + what + " \"" + fromQt(layout) + "\" in the layout, \"" + model + "\" in the model");
    }
    void add(const std::string& name, const char* what) { lines.push_back(name + ": " + what); }

    std::vector<std::string> lines;
};

void compareTexts(const forms::Control& control, const QObject& object, Disagreements& found) {
    const std::string& name = control.name();
    found.compare(name, "caption", control.caption(), layoutCaption(object));
    found.compare(name, "tool tip", control.toolTip(), object.property("toolTip").toString());
    // Tab captions are matched by index, and only for tab strip controls.
    if (const auto* strip = dynamic_cast<const forms::TabStrip*>(&control))
        for (int i = 0; i < strip->tabCount(); ++i)
            found.compare(name, "tab caption", strip->tab(i).caption, layoutTabCaption(object, i));
}

// Widgets that only hold, frame or divide others: a main window's central widget and bars,
// lines, and the pages of Qt's own containers (a tab widget's stack); and Qt's own parts.
bool laysOutOnly(const QObject& object) {
    // Any object whose name starts with qt_, or whose parent's does, counts as Qt's own.
    if (object.objectName().startsWith(QLatin1String("qt_"))) return true;
    if (qobject_cast<const QMenuBar*>(&object) || qobject_cast<const QToolBar*>(&object) ||
        qobject_cast<const QStatusBar*>(&object))
        return true;
    if (const auto* frame = qobject_cast<const QFrame*>(&object);
        frame != nullptr && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine))
        return true;
    const QObject* parent = object.parent();
    if (parent == nullptr) return false;
    if (const auto* main = qobject_cast<const QMainWindow*>(parent); main != nullptr && main->centralWidget() == &object)
        return true;
    return parent->objectName().startsWith(QLatin1String("qt_"));
}

void findUncontrolled(const forms::Form& form, const QWidget& layout, Disagreements& found) {
    std::set<QString> controls;
    for (const forms::Control* control : form.controls()) controls.insert(toQt(control->name()));
    // The layout's "layoutOnly" property lists, separated by spaces, the names it declares to have
    // no control.
    const QStringList declared =
        layout.property("layoutOnly").toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::set<QString> named;
    for (const QObject* object : layout.findChildren<QObject*>()) {
        // Only widgets and actions count. Unnamed ones cannot match a control and are passed over.
        if (!object->isWidgetType() && qobject_cast<const QAction*>(object) == nullptr) continue;
        const QString name = object->objectName();
        if (name.isEmpty()) continue;
        named.insert(name);
        if (!controls.count(name) && !declared.contains(name) && !laysOutOnly(*object))
            found.add(fromQt(name), "no control");
    }
    // A declared name that no named widget or action carries is reported as well.
    for (const QString& name : declared)
        if (!named.count(name)) found.add(fromQt(name), "declared layout-only but not in the layout");
}

// The buttons or menu items of one level: each needs an access key or a shortcut, and no two
// may share an access key.
class KeyLevel {
public:
    void add(const QString& name, const QString& caption, const QKeySequence& shortcut) {
        const QString plain = QString(caption).remove(QLatin1Char('&')).trimmed();
        // A caption that is blank once '&' is removed is not checked.
        if (plain.isEmpty()) return;
        const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
        if (mnemonic.isEmpty()) {
            if (shortcut.isEmpty()) lines.push_back(fromQt(name) + ": no access key or shortcut");
            return;
        }
        const QString key = mnemonic.toString();
        // The first holder of a key keeps it, so "&Save", then "&Send", then "&Sort" give two
        // lines, each naming the Save control with the newcomer. The key is written as
        // QKeySequence writes it, such as Alt+S.
        if (const auto other = byKey_.find(key); other != byKey_.end())
            lines.push_back(fromQt(other->second) + ", " + fromQt(name) + ": both on " + fromQt(key));
        else byKey_.emplace(key, name);
    }

    std::vector<std::string> lines;

private:
    std::map<QString, QString> byKey_;
};

QString nameOf(const QObject& object, const QString& caption) {
    // An object without a name is named by its caption, with '&' removed.
    return object.objectName().isEmpty() ? QString(caption).remove(QLatin1Char('&')) : object.objectName();
}

// Each menu level has its own KeyLevel, so a submenu may reuse its parent's keys. The lines of
// submenus come before those of the level that holds them.
void checkMenuLevel(const QList<QAction*>& actions, std::vector<std::string>& lines) {
    KeyLevel level;
    for (const QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible()) continue;
        const QMenu* sub = action->menu();
        level.add(sub != nullptr ? nameOf(*sub, action->text()) : nameOf(*action, action->text()), action->text(),
                  action->shortcut());
        if (sub != nullptr) checkMenuLevel(sub->actions(), lines);
    }
    lines.insert(lines.end(), level.lines.begin(), level.lines.end());
}

}  // namespace

std::vector<std::string> keyboardProblems(const QWidget& window) {
    std::vector<std::string> lines;
    KeyLevel buttons;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // A tool bar's buttons are its items, which a menu holds too; Qt's own buttons are Qt's.
        if (!button->isVisibleTo(&window) || button->objectName().startsWith(QLatin1String("qt_")) ||
            qobject_cast<const QToolBar*>(button->parentWidget()) != nullptr)
            continue;
        buttons.add(nameOf(*button, button->text()), button->text(), button->shortcut());
    }
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        if (box->isCheckable() && box->isVisibleTo(&window)) buttons.add(nameOf(*box, box->title()), box->title(), {});
    lines = buttons.lines;
    // Only a main window's menu bar is checked, level by level from its top menus.
    if (const auto* main = qobject_cast<const QMainWindow*>(&window); main != nullptr && main->menuWidget() != nullptr)
        checkMenuLevel(main->menuWidget()->actions(), lines);
    return lines;
}

std::vector<std::string> layoutDisagreements(const forms::Form& form, const QWidget& layout) {
    Disagreements found;
    // Lines come in this order: the form's title under the form's name, each control without a
    // widget, the texts of each bound control, then widgets without controls.
    found.compare(form.name(), "title", form.caption(), layout.windowTitle());
    for (const std::string& name : unboundControls(form, layout)) found.add(name, "no widget");
    for (const forms::Control* control : form.controls())
        if (const QObject* object = boundObject(*control, layout)) compareTexts(*control, *object, found);
    findUncontrolled(form, layout, found);
    return found.lines;
}

}  // namespace kestrane::qt
