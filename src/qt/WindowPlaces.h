#pragma once
// Where windows open: each window at the place and size it had when it last closed (kept in the
// user's settings under the window's name, in the ini file "Kestrane/windows" of the user
// scope), else over the window it was opened from, and always on a screen: a place off every
// screen, or partly off, is brought onto the nearest screen's free area. A window whose layout
// sets the dynamic property "centred" opens in the middle of its screen every time.
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

namespace kestrane::qt {

// Places a window about to be shown for the first time since it was made; `opener` is the
// window it opens over, or null.
void placeWindow(QWidget& window, const QString& name, const QWidget* opener);

// Keeps the place and size of the window under its name, for the next time it opens.
void rememberPlace(const QWidget& window, const QString& name);

// The frame `frame` moved (and shrunk where it must be) into `area`.
QRect movedInto(const QRect& frame, const QRect& area);

}  // namespace kestrane::qt
