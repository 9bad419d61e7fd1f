/*
 * Gives a window the platform's standard Print, Save, Quit and Close keys. Each key goes first to
 * a named menu action. Where the window has no such action, Print and Save go to a shortcut over
 * the matching push buttons. A key that any action or shortcut in the window already holds is left
 * alone. Close gets a shortcut to QWidget::close when the window shows a close box.
 */
#include "qt/StandardKeys.h"

#include <QPushButton>
#include <QAction>
#include <QRegularExpression>
#include <QShortcut>

namespace kestrane::qt {
namespace {

// Matches exact sequences across every QAction and QShortcut under the window, including shortcuts
// added here earlier.
bool taken(const QWidget& window, const QKeySequence& key) {
    for (const QAction* action : window.findChildren<QAction*>())
        if (action->shortcuts().contains(key)) return true;
    for (const QShortcut* shortcut : window.findChildren<QShortcut*>())
        if (shortcut->keys().contains(key)) return true;
    return false;
}

// One standard key may stand for several sequences on a platform, and any one of them being held
// counts.
bool takenAny(const QWidget& window, QKeySequence::StandardKey key) {
    for (const QKeySequence& sequence : QKeySequence::keyBindings(key))
        if (taken(window, sequence)) return true;
    return false;
}

// The item named gets the key; false when the window has no such item.
bool giveToAction(QWidget& window, const QString& name, QKeySequence::StandardKey key) {
    auto* action = window.findChild<QAction*>(name);
    if (action == nullptr) return false;
    // An action with a shortcut of its own keeps it, yet true still comes back, so the buttons are
    // not tried.
    if (action->shortcut().isEmpty() && !takenAny(window, key)) action->setShortcuts(key);
    return true;
}

// The key clicks the one button of those matched that a person can click now: the save button
// of the tab shown, say. Where none or several can be clicked, the key does nothing.
void giveToButtons(QWidget& window, const QRegularExpression& names, QKeySequence::StandardKey key) {
    QList<QPushButton*> buttons;
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (names.match(button->objectName()).hasMatch()) buttons.push_back(button);
    // The button list is fixed here, so buttons created later are not covered, and no shortcut is
    // made without a match.
    if (buttons.isEmpty() || takenAny(window, key)) return;
    auto* shortcut = new QShortcut(key, &window);
    shortcut->setObjectName(QStringLiteral("qt_standardKey"));
    QObject::connect(shortcut, &QShortcut::activated, &window, [&window, buttons] {
        QPushButton* only = nullptr;
        for (QPushButton* button : buttons) {
            if (!button->isVisibleTo(&window) || !button->isEnabled()) continue;
            // A second clickable button ends the search with nothing clicked.
            if (only != nullptr) return;
            only = button;
        }
        if (only != nullptr) only->click();
    });
}

bool hasCloseBox(const QWidget& window) {
    const Qt::WindowFlags flags = window.windowFlags();
    if (flags.testFlag(Qt::FramelessWindowHint)) return false;
    // Without CustomizeWindowHint the platform's default decorations, close button included, are
    // shown; with it, only WindowCloseButtonHint gives one.
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowCloseButtonHint);
}

}  // namespace

void giveStandardKeys(QWidget& window) {
    const auto buttonsNamed = [](const char* word) {
        // Anchored at the start only, so "cmdPrintAll" and "printButton" match, while "btnSave"
        // does not.
        return QRegularExpression(QStringLiteral("^(cmd)?%1").arg(QLatin1String(word)),
                                  QRegularExpression::CaseInsensitiveOption);
    };
    if (!giveToAction(window, QStringLiteral("mnuPrint"), QKeySequence::Print))
        giveToButtons(window, buttonsNamed("print"), QKeySequence::Print);
    if (!giveToAction(window, QStringLiteral("mnuSave"), QKeySequence::Save))
        giveToButtons(window, buttonsNamed("save"), QKeySequence::Save);
    if (window.property("exitQuits").toBool()) giveToAction(window, QStringLiteral("mnuExit"), QKeySequence::Quit);
    if (hasCloseBox(window) && !takenAny(window, QKeySequence::Close)) {
        auto* close = new QShortcut(QKeySequence::Close, &window);
        close->setObjectName(QStringLiteral("qt_closeKey"));
        QObject::connect(close, &QShortcut::activated, &window, &QWidget::close);
    }
}

QString toolTipWithKey(const QString& tip, const QKeySequence& key) {
    // An empty tip stays empty, and with no key the tip stays unchanged.
    if (tip.isEmpty() || key.isEmpty()) return tip;
    return QStringLiteral("%1 (%2)").arg(tip, key.toString(QKeySequence::NativeText));
}

}  // namespace kestrane::qt
