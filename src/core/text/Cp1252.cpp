#include "core/text/Cp1252.h"

#include <array>
#include <cstdint>

namespace kestrane {
namespace {

// Bytes 0x80..0x9F; the five bytes Windows-1252 leaves unassigned keep their own number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

char32_t decodeByte(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : char32_t{byte};
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Windows-1252 holds nothing beyond the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The byte of a character, or -1 when Windows-1252 cannot hold it.
int encodeChar(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c) return static_cast<int>(0x80 + i);
    }
    return -1;
}

// Decodes one well-formed UTF-8 sequence at text[pos]; returns its length, or 0 when the
// bytes there are not one (a stray continuation byte, a cut or overlong sequence, a surrogate,
// a value beyond U+10FFFF).
std::size_t decodeUtf8(std::string_view text, std::size_t pos, char32_t& out) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - pos < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return 0;
        value = (value << 6) | (next & 0x3Fu);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    out = value;
    return length;
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char b : bytes) appendUtf8(out, decodeByte(static_cast<unsigned char>(b)));
    return out;
}

UnstorableText::UnstorableText(std::string character)
    : std::runtime_error("The character \"" + character + "\" cannot be stored in the data files."),
      character_(std::move(character)) {}

namespace {
// Calls `unstorable` with the UTF-8 of each character Windows-1252 cannot hold; it returns
// the byte to write instead, or nothing to stop.
template <class Unstorable>
std::optional<std::string> encode(std::string_view text, Unstorable unstorable) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        const std::size_t length = decodeUtf8(text, pos, c);
        if (length == 0) {
            out += text[pos++];
            continue;
        }
        const int byte = encodeChar(c);
        if (byte >= 0) {
            out += static_cast<char>(byte);
        } else {
            const std::optional<char> instead = unstorable(std::string(text.substr(pos, length)));
            if (!instead) return std::nullopt;
            out += *instead;
        }
        pos += length;
    }
    return out;
}
}  // namespace

std::optional<std::string> unstorableCharacter(std::string_view text) {
    std::optional<std::string> found;
    encode(text, [&found](std::string character) -> std::optional<char> {
        found = std::move(character);
        return std::nullopt;
    });
    return found;
}

std::string utf8ToCp1252(std::string_view text) {
    return *encode(text, [](std::string character) -> std::optional<char> { throw UnstorableText(std::move(character)); });
}

std::string utf8ToCp1252Lossy(std::string_view text) {
    return *encode(text, [](const std::string&) -> std::optional<char> { return '?'; });
}

}  // namespace kestrane
