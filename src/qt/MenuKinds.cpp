// Menu items and toolbar buttons on QActions, and menus on QMenus (shown through their
// menu action; opening a menu is its Click).
#include <QAction>
#include <QMenu>

#include "forms/MenuItem.h"
#include "qt/Binding.h"
#include "qt/QtText.h"
#include "qt/StandardKeys.h"

namespace kestrane::qt {
namespace {

using forms::Property;

void showOnAction(forms::MenuItem& item, QAction& action, Property p) {
    if (showsDesigned(item.caption(), p, Property::Caption)) {
        action.setSeparator(item.caption() == "-");
        action.setText(toQt(item.caption()));
    }
    if (shows(p, Property::Value)) {
        // A click does not tick the item; only the model does.
        if (item.checked()) action.setCheckable(true);
        action.setChecked(item.checked());
    }
    if (shows(p, Property::Enabled)) action.setEnabled(item.enabled());
    if (shows(p, Property::Visible)) action.setVisible(item.visible());
    // A tool tip names the item's key, as a menu shows it beside the caption.
    if (showsDesigned(item.toolTip(), p, Property::ToolTip))
        action.setToolTip(toolTipWithKey(toQt(item.toolTip()), action.shortcut()));
}

void showAction(Binding&, forms::MenuItem& item, QAction& action, Property p) { showOnAction(item, action, p); }

void listenAction(Binding& b, forms::MenuItem& item, QAction& action) {
    QObject::connect(&action, &QAction::triggered, &b, [&b, &item] { b.person([&] { item.click(); }, Property::Value); });
}

void showMenu(Binding&, forms::MenuItem& item, QMenu& menu, Property p) { showOnAction(item, *menu.menuAction(), p); }

void listenMenu(Binding& b, forms::MenuItem& item, QMenu& menu) {
    QObject::connect(&menu, &QMenu::aboutToShow, &b, [&b, &item] { b.person([&] { item.click(); }); });
}

}  // namespace

void addMenuKinds(std::vector<WidgetKind>& kinds) {
    WidgetKind notAWidget;
    notAWidget.widgetState = false;
    kinds.push_back(Pairing<forms::MenuItem, QAction>::kind<showAction, listenAction>(notAWidget));
    kinds.push_back(Pairing<forms::MenuItem, QMenu>::kind<showMenu, listenMenu>(notAWidget));
}

}  // namespace kestrane::qt
