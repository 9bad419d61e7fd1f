#include "core/text/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrane {
namespace {

TEST(Cp1252Test, EveryByteComesBackUnchanged) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252Test, BytesAndCharacters) {
    struct Case {
        const char* bytes;
        const char* utf8;
    };
    const Case cases[] = {
        {"\x80", "\u20AC"},                // euro sign
        {"\x81", "\u0081"},                // unassigned: the C1 control of the same number
        {"\x8D\x8F\x90\x9D", "\u008D\u008F\u0090\u009D"},
        {"\x85", "\u2026"},                // ellipsis
        {"\x8A", "\u0160"},                // S with caron
        {"\x93\x94", "\u201C\u201D"},      // curly quotes
        {"\x99", "\u2122"},                // trade mark
        {"\x9F", "\u0178"},                // Y with diaeresis
        {"\xA0", "\u00A0"},                // no-break space
        {"caf\xE9", "caf\u00E9"},
        {"\xFF", "\u00FF"},
        {"Rent 12.50", "Rent 12.50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252ToUtf8(c.bytes), c.utf8) << c.utf8;
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
    }
    EXPECT_EQ(cp1252ToUtf8(std::string(3, '\0')), std::string(3, '\0'));
}

TEST(Cp1252Test, CharactersOutsideAreRefusedAndNamed) {
    struct Case {
        const char* utf8;
        const char* character;  // the first one Windows-1252 cannot hold
        const char* logged;     // as the event log writes it
    };
    const Case cases[] = {
        {"A\u0141", "\u0141", "A?"},                     // L with stroke
        {"A\u017B", "\u017B", "A?"},                     // Z with dot above
        {"\u65E5", "\u65E5", "?"},                       // CJK
        {"\u03A9", "\u03A9", "?"},                       // Greek capital omega
        {"a\u20ACb\u4E2Dc", "\u4E2D", "a\x80" "b?c"},
        {"\U0001F600", "\U0001F600", "?"},               // beyond the Basic Multilingual Plane
        {"\u0080", "\u0080", "?"},                       // a C1 control whose byte holds the euro sign
        {"\u0100", "\u0100", "?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unstorableCharacter(c.utf8), c.character) << c.utf8;
        try {
            utf8ToCp1252(c.utf8);
            ADD_FAILURE() << c.utf8 << " was converted";
        } catch (const UnstorableText& e) {
            EXPECT_EQ(e.character(), c.character) << c.utf8;
        }
        EXPECT_EQ(utf8ToCp1252Lossy(c.utf8), c.logged) << c.utf8;
    }
    for (const char* held : {"caf\u00E9", "\u20AC 12", "\u0160\u017D\u0178", "caf\xE9", ""})
        EXPECT_EQ(unstorableCharacter(held), std::nullopt) << held;
}

TEST(Cp1252Test, MalformedUtf8IsTakenAsBytes) {
    const char* cases[] = {
        "caf\xE9",          // a Windows-1252 byte that starts no sequence
        "\xE9t\xE9",        //
        "\xC3",             // sequence cut at the end
        "\xE2\x82x",        // sequence cut before an ordinary character
        "\xC0\xAF",         // overlong
        "\xED\xA0\x80",     // a surrogate
        "\xF4\x90\x80\x80", // beyond U+10FFFF
        "\x80\xBF",         // stray continuation bytes
    };
    for (const char* bytes : cases) EXPECT_EQ(utf8ToCp1252(bytes), bytes);
    EXPECT_EQ(utf8ToCp1252("\xE9\u20AC"), "\xE9\x80");
}

}  // namespace
}  // namespace kestrane
