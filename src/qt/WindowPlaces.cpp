/*
 * Keeps each named window's place in a per-user INI file and places a window before it shows. A
 * window goes to its remembered rectangle, to the middle of its screen when the "centred" property
 * is set, or over a visible opener. Its frame, decorations included, is then moved and shrunk into
 * its screen's available area. The window is resized and moved to match. Centred windows are
 * neither restored nor saved.
 */
#include "qt/WindowPlaces.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <algorithm>

namespace kestrane::qt {
namespace {

QSettings places() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kestrane"), QStringLiteral("windows"));
}

QString key(const QString& name) { return QStringLiteral("places/%1").arg(name); }

std::optional<QRect> rememberedPlace(const QString& name) {
    // A missing or unreadable entry converts to an empty rectangle, which is invalid, so nothing
    // counts as remembered.
    const QRect place = places().value(key(name)).toRect();
    if (!place.isValid()) return std::nullopt;
    return place;
}

// The screen a frame is on: the one under its middle, else the one it overlaps most, else the
// one the window would open on.
const QScreen* screenOf(const QRect& frame, const QWidget& window) {
    if (const QScreen* under = QGuiApplication::screenAt(frame.center())) return under;
    const QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry().intersected(frame);
        // Widened to 64 bits before multiplying; a screen with no overlap gives 0 and is never
        // picked.
        const qint64 area = qint64{common.width()} * common.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best != nullptr ? best : window.screen();
}

}  // namespace

QRect movedInto(const QRect& frame, const QRect& area) {
    // The size is capped to the area first, so each clamp has a valid range. With an area 0..1919
    // wide and a frame at 1800 that is 400 wide, the left becomes 1919-400+1 = 1520.
    QRect moved(frame.topLeft(), frame.size().boundedTo(area.size()));
    moved.moveLeft(std::clamp(moved.left(), area.left(), area.right() - moved.width() + 1));
    moved.moveTop(std::clamp(moved.top(), area.top(), area.bottom() - moved.height() + 1));
    return moved;
}

void placeWindow(QWidget& window, const QString& name, const QWidget* opener) {
    // A window that was never resized gets its size hint first.
    if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
    window.winId();  // makes the native window, whose frame the platform may know already
    const bool centred = window.property("centred").toBool();
    const std::optional<QRect> remembered = centred ? std::nullopt : rememberedPlace(name);
    if (remembered) window.setGeometry(*remembered);
    // The frame around the window's inside, as far as it is known before the window is shown.
    const QMargins margins(window.geometry().left() - window.frameGeometry().left(),
                           window.geometry().top() - window.frameGeometry().top(),
                           window.frameGeometry().right() - window.geometry().right(),
                           window.frameGeometry().bottom() - window.geometry().bottom());
    // Before the platform knows the frame, the margins are zero and the frame equals the inside.
    QRect frame = window.geometry().marginsAdded(margins);
    if (centred) {
        if (const QScreen* screen = window.screen()) frame.moveCenter(screen->availableGeometry().center());
    } else if (!remembered && opener != nullptr && opener != &window && opener->isVisible()) {
        frame.moveCenter(opener->frameGeometry().center());
    }
    const QScreen* screen = screenOf(frame, window);
    if (screen != nullptr) frame = movedInto(frame, screen->availableGeometry());
    const QRect inside = frame.marginsRemoved(margins);
    // Resized only when the clamp shrank the frame.
    if (inside.size() != window.size()) window.resize(inside.size());
    // move places the frame's top-left, decorations included.
    window.move(frame.topLeft());
}

void rememberPlace(const QWidget& window, const QString& name) {
    // Centred windows store nothing, which matches placeWindow never reading a place for them.
    if (window.property("centred").toBool()) return;
    places().setValue(key(name), window.geometry());
}

}  // namespace kestrane::qt
