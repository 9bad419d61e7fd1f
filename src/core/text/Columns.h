#pragma once
// Lines of fixed-width columns, as the lists and their printed reports compose them. A value
// that fills its column, or is wider, is never cut on the left: it stays whole, is parted from
// the value before it by at least one blank, and moves the rest of the line right. Only texts
// that are cut on purpose (descriptions, messages) are cut, at their right end. A value's line
// breaks are shown as blanks.
#include <cstddef>
#include <string>
#include <string_view>

namespace kestrane {

// The text with each line break (and tab) shown as a blank, for a list that shows one line a
// record: text stored before one-line boxes refused line breaks may still hold them.
std::string oneLine(std::string_view text);

class ColumnLine {
public:
    // Blanks in front up to `width`.
    ColumnLine& right(std::string_view text, std::size_t width);
    // For a line of totals: right-aligned like right(), and a value that fills its column takes
    // one blank before it even after blanks, as the values of its column above do, so that each
    // total stands under them.
    ColumnLine& under(std::string_view text, std::size_t width);
    // Blanks after up to `width`.
    ColumnLine& left(std::string_view text, std::size_t width);
    // Cut to its first `width` characters, blanks after up to `width`.
    ColumnLine& cut(std::string_view text, std::size_t width);
    // A fixed part of the line, as it stands.
    ColumnLine& then(std::string_view text);

    const std::string& text() const { return line_; }

private:
    void add(std::string_view value);

    std::string line_;
};

}  // namespace kestrane
