/*
 * Counts and cuts UTF-8 text by characters, taking every byte that is not a continuation byte as
 * the start of one. length, offset and the cuts built on offset all share that count. decode turns
 * bytes into code points, and encode turns one code point back into bytes.
 */
#include "core/text/Utf8.h"

namespace kestrane::utf8 {
namespace {
bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
}  // namespace

std::size_t length(std::string_view text) {
    std::size_t n = 0;
    for (char byte : text) n += isContinuation(byte) ? 0 : 1;
    return n;
}

std::size_t offset(std::string_view text, std::size_t chars) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isContinuation(text[i])) continue;
        // Returns the byte index of the lead byte numbered chars from 0: in "aéb", where é takes
        // two bytes, offset 2 is byte 3.
        if (seen++ == chars) return i;
    }
    return text.size();
}

std::string_view left(std::string_view text, std::size_t chars) {
    return text.substr(0, offset(text, chars));
}

std::vector<char32_t> decode(std::string_view text) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // Keeps the lead byte's payload bits, masking with 0x1F, 0x0F or 0x07 for one, two or
        // three continuation bytes.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        std::size_t j = 1;
        for (; j <= extra && i + j < text.size() && isContinuation(text[i + j]); ++j)
            c = (c << 6) | (static_cast<unsigned char>(text[i + j]) & 0x3F);
        // A sequence cut short yields its lead byte as the value, and only the bytes actually read
        // are skipped.
        out.push_back(j == extra + 1 ? c : lead);
        i += j;
    }
    return out;
}

std::string encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string fit(std::string_view text, std::size_t chars) {
    std::string out(left(text, chars));
    const std::size_t have = length(out);
    if (have < chars) out.append(chars - have, ' ');
    return out;
}

std::string_view right(std::string_view text, std::size_t chars) {
    const std::size_t n = length(text);
    // With a length of 5 and chars 2, the cut starts at character 3.
    return n <= chars ? text : text.substr(offset(text, n - chars));
}

}  // namespace kestrane::utf8
