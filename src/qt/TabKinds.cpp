// Tab strips on a QTabWidget (tabs with pages) or a bare QTabBar.
#include <QTabBar>
#include <QTabWidget>

#include "forms/TabStrip.h"
#include "qt/Binding.h"
#include "qt/QtText.h"

namespace kestrane::qt {
namespace {

using forms::Property;

// A placeholder with an empty caption; the tab widget parents the blank page.
void addEmptyTab(QTabWidget& tabs) { tabs.addTab(new QWidget(&tabs), QString()); }
void addEmptyTab(QTabBar& tabs) { tabs.addTab(QString()); }

template <class W>
void showTabs(Binding&, forms::TabStrip& strip, W& tabs, Property p) {
    // A strip the model has given no tabs keeps the layout's.
    if (shows(p, Property::Tabs) && strip.tabCount() > 0) {
        while (tabs.count() < strip.tabCount()) addEmptyTab(tabs);
        for (int i = 0; i < strip.tabCount(); ++i) {
            const forms::Tab& tab = strip.tab(i);
            tabs.setTabText(i, toQt(tab.caption));
            tabs.setTabEnabled(i, tab.enabled);
            tabs.setTabVisible(i, tab.visible);
        }
    }
    const int selected = strip.selectedIndex();
    // A negative selection or one past the widget's tabs is ignored.
    if (shows(p, Property::Value) && selected >= 0 && selected < tabs.count() && tabs.currentIndex() != selected)
        tabs.setCurrentIndex(selected);
}

template <class W>
void listenTabs(Binding& b, forms::TabStrip& strip, W& tabs) {
    QObject::connect(&tabs, &W::currentChanged, &b, [&b, &strip](int index) {
        // A tab the model does not have (a layout-only tab) is not reported to it.
        if (index >= 0 && index < strip.tabCount()) b.person([&] { strip.userSelect(index); }, Property::Value);
    });
}

}  // namespace

void addTabKinds(std::vector<WidgetKind>& kinds) {
    kinds.push_back(Pairing<forms::TabStrip, QTabWidget>::kind<showTabs<QTabWidget>, listenTabs<QTabWidget>>());
    kinds.push_back(Pairing<forms::TabStrip, QTabBar>::kind<showTabs<QTabBar>, listenTabs<QTabBar>>());
}

}  // namespace kestrane::qt
