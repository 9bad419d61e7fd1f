/*
 * Converts texts between the UTF-8 form models and Qt strings, swaps CR LF and LF for multi-line
 * widgets, maps caret positions between model characters and widget UTF-16 units, and builds a
 * date edit's display format. Each position lookup decodes the whole model text into a table of
 * widget positions.
 */
#include "qt/QtText.h"

#include <vector>

#include "core/text/Utf8.h"

namespace kestrane::qt {
namespace {

// The widget position of every character of a model text, and one past the end.
std::vector<int> widgetPositions(std::string_view text) {
    const std::vector<char32_t> chars = utf8::decode(text);
    std::vector<int> positions;
    positions.reserve(chars.size() + 1);
    int pos = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        positions.push_back(pos);
        // A CR right before an LF adds nothing, because toQtLines turns the pair into one LF. A
        // character above 0xFFFF takes two UTF-16 units. For example, "a\r\nb" gives positions
        // 0,1,1,2 and an end of 3.
        const bool crBeforeLf = chars[i] == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n';
        if (!crBeforeLf) pos += chars[i] > 0xFFFF ? 2 : 1;
    }
    positions.push_back(pos);
    return positions;
}

}  // namespace

QString toQt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string fromQt(const QString& text) { return text.toStdString(); }

QString toQtLines(std::string_view text) { return toQt(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

std::string fromQtLines(const QString& text) {
    QString lines = text;
    return fromQt(lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

int widgetPosition(std::string_view text, int chars) {
    const std::vector<int> positions = widgetPositions(text);
    // A negative or zero position maps to 0, and a position past the text maps to the widget's
    // end.
    if (chars <= 0) return 0;
    if (static_cast<std::size_t>(chars) >= positions.size()) return positions.back();
    return positions[static_cast<std::size_t>(chars)];
}

int modelPosition(std::string_view text, int widgetPos) {
    const std::vector<int> positions = widgetPositions(text);
    // The first model index whose widget position reaches widgetPos. With "a\r\nb", widgetPos 1
    // gives 1 (the CR, ahead of its LF), and a position inside a surrogate pair rounds up to the
    // next character.
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (positions[i] >= widgetPos) return static_cast<int>(i);
    return static_cast<int>(positions.size()) - 1;
}

QString qtDateFormat(const ShortDateForm& form) {
    const QString sep(QLatin1Char(form.separator()));
    switch (form.order()) {
    case DateOrder::DayMonthYear: return QStringLiteral("dd") + sep + QStringLiteral("MM") + sep + QStringLiteral("yyyy");
    case DateOrder::YearMonthDay: return QStringLiteral("yyyy") + sep + QStringLiteral("MM") + sep + QStringLiteral("dd");
    // Month-day-year, like any order not listed, falls through to the format after the switch.
    case DateOrder::MonthDayYear: break;
    }
    return QStringLiteral("MM") + sep + QStringLiteral("dd") + sep + QStringLiteral("yyyy");
}

}  // namespace kestrane::qt
