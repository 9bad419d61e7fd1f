/*
 * Builds one line of columns by appending padded values to line_. Each call returns the line, so
 * calls chain, and the line only grows. Widths count UTF-8 characters, not bytes.
 */
#include "core/text/Columns.h"

#include "core/text/Utf8.h"

namespace kestrane {

std::string oneLine(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    return out;
}

ColumnLine& ColumnLine::right(std::string_view text, std::size_t width) {
    const std::size_t length = utf8::length(text);
    // For width 6, "12.50" gets one blank in front. A value of 6 or more characters gets none, and
    // add then parts it from the value before.
    add(std::string(length < width ? width - length : 0, ' ') + std::string(text));
    return *this;
}

ColumnLine& ColumnLine::under(std::string_view text, std::size_t width) {
    // add puts no blank after a blank, so this one gives a full total the same single blank of
    // offset its column's full values got.
    if (utf8::length(text) >= width && !line_.empty()) line_ += ' ';
    return right(text, width);
}

ColumnLine& ColumnLine::left(std::string_view text, std::size_t width) {
    const std::size_t length = utf8::length(text);
    add(std::string(text) + std::string(length < width ? width - length : 0, ' '));
    return *this;
}

// The text is cut to width characters, and then padded to width.
ColumnLine& ColumnLine::cut(std::string_view text, std::size_t width) { return left(utf8::left(text, width), width); }

ColumnLine& ColumnLine::then(std::string_view text) {
    // then bypasses add: no separating blank is put in, and line breaks are kept.
    line_ += text;
    return *this;
}

void ColumnLine::add(std::string_view value) {
    // Two values never touch: the one before may have filled its column.
    if (!line_.empty() && line_.back() != ' ' && !value.empty() && value.front() != ' ') line_ += ' ';
    line_ += oneLine(value);
}

}  // namespace kestrane
