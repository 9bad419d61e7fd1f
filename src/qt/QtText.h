#pragma once
// Texts between the form models (UTF-8, multi-line text broken with CR LF, positions counted
// in characters) and Qt (UTF-16, lines broken with LF).
#include <QString>
#include <string>
#include <string_view>

#include "core/platform/ShortDateForm.h"

namespace kestrane::qt {

QString toQt(std::string_view text);
std::string fromQt(const QString& text);

// A model's multi-line text as a text widget holds it, and back.
QString toQtLines(std::string_view text);
std::string fromQtLines(const QString& text);

// Character position `chars` in a model's text, as a position in the widget's text
// (toQtLines of it), and back.
int widgetPosition(std::string_view text, int chars);
int modelPosition(std::string_view text, int widgetPos);

// The short date form as a QDateTimeEdit display format ("dd/MM/yyyy").
QString qtDateFormat(const ShortDateForm& form);

}  // namespace kestrane::qt
