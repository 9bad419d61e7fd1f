/*
 * Splits a text into values and writes values back so that they read the same way. readTextItems
 * makes one pass with an index: it skips blanks, handles a line end, then takes a quoted or a bare
 * value up to the next comma or line end. lineHasItem records that a comma was just passed, so a
 * value is still owed. The output helpers build on quotedItem, and splitLines and joinLines turn a
 * text into lines and back.
 */
#include "core/text/TextItems.h"

namespace kestrane {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::vector<std::string> readTextItems(std::string_view text) {
    std::vector<std::string> items;
    std::size_t i = 0;
    const std::size_t n = text.size();
    // True only right after a comma, so "a," at a line end gives "a" and then "".
    bool lineHasItem = false;
    while (i < n) {
        while (i < n && isBlank(text[i])) ++i;
        if (i < n && (text[i] == '\r' || text[i] == '\n')) {
            // A line end closes an empty value only after a comma on the same line.
            if (lineHasItem) items.emplace_back();
            lineHasItem = false;
            // CR LF counts as one line end; a lone CR or LF also ends the line.
            if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
            ++i;
            continue;
        }
        // Blanks at the very end of the text give no value.
        if (i >= n) break;
        std::string value;
        if (text[i] == '"') {
            // Up to the closing quote; a doubled quote inside stands for one quote.
            ++i;
            while (i < n) {
                const std::size_t quote = text.find('"', i);
                value.append(text.substr(i, quote == std::string_view::npos ? std::string_view::npos : quote - i));
                // With no closing quote, the rest of the text is the value.
                if (quote == std::string_view::npos) {
                    i = n;
                } else if (quote + 1 < n && text[quote + 1] == '"') {
                    value += '"';
                    i = quote + 2;
                    continue;
                } else {
                    i = quote + 1;
                }
                break;
            }
            while (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n') ++i;
        } else {
            std::size_t end = i;
            while (end < n && text[end] != ',' && text[end] != '\r' && text[end] != '\n') ++end;
            // Leading blanks were skipped above and trailing ones are cut here, so "  ab  ,c"
            // gives "ab" and then "c".
            std::size_t last = end;
            while (last > i && isBlank(text[last - 1])) --last;
            value.assign(text.substr(i, last - i));
            i = end;
        }
        items.push_back(std::move(value));
        lineHasItem = false;
        if (i < n && text[i] == ',') {
            ++i;
            lineHasItem = true;
        }
    }
    // A text that ends in a comma ends in an empty value.
    if (lineHasItem) items.emplace_back();
    return items;
}

std::string quotedItem(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string csvItem(std::string_view text) {
    return text.find_first_of(",\"\r\n") == std::string_view::npos ? std::string(text) : quotedItem(text);
}

std::string csvTextItem(std::string_view text) {
    // "-5" becomes "'-5" in quotes; the result is quoted even where csvItem would not quote it.
    if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos)
        return quotedItem("'" + std::string(text));
    return csvItem(text);
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        std::string line(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        // "a\r\nb" gives "a" and "b"; "a\n" gives only "a", since the loop stops once at reaches
        // the end.
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    // Every line, the last included, ends in CR LF, so splitLines takes back the same lines as
    // long as none holds a line end of its own.
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

}  // namespace kestrane
