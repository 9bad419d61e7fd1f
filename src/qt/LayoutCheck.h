#pragma once
// Whether a window's layout and its form model agree. The model owns the texts and the layout
// owns the places: a text that both hold must be the same, every control must find its
// widget, and every named widget must have its control.
#include <QWidget>
#include <string>
#include <vector>

#include "forms/Form.h"

namespace kestrane::qt {

// Where `layout` (as loaded, before anything is bound) and the form disagree, one line each:
//   "cmdExit: caption \"E&xit\" in the layout, \"&Exit\" in the model" (captions, group box
//     and menu titles, tab captions, tool tips, the window's title; where either is empty,
//     there is nothing to disagree),
//   "lblNowhere: no widget" (a control the binder would leave out),
//   "band: no control" (a named widget or action of no control).
// Widgets that only lay out others (the central widget, bars, lines, pages, Qt's own parts)
// need no control; any other may be declared layout-only in the dynamic property "layoutOnly"
// of the layout's top-level widget, names separated by spaces. A name listed there that the
// layout does not have is a disagreement too.
std::vector<std::string> layoutDisagreements(const forms::Form& form, const QWidget& layout);

// What keeps a window, as it is shown now, from being used with the keyboard alone, one line each:
//   "cmdGo: no access key or shortcut" (a button or menu item shown, with a caption, whose
//     caption has no "&" and which has no shortcut),
//   "cmdGo, cmdGone: both on Alt+G" (two buttons of the window shown, or two items of one menu
//     level, on the same access key).
std::vector<std::string> keyboardProblems(const QWidget& window);

}  // namespace kestrane::qt
