#pragma once
// Character positions in UTF-8 text. Lengths, MaxLength and selections count characters,
// not bytes; a malformed byte counts as one character.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane::utf8 {

std::size_t length(std::string_view text);
// Byte offset of character number `chars`, or the text's size when it has fewer characters.
std::size_t offset(std::string_view text, std::size_t chars);
// The first `chars` characters.
std::string_view left(std::string_view text, std::size_t chars);
std::vector<char32_t> decode(std::string_view text);
std::string encode(char32_t c);
// The last `chars` characters.
std::string_view right(std::string_view text, std::size_t chars);
// The text followed by blanks and cut to exactly `chars` characters.
std::string fit(std::string_view text, std::size_t chars);

}  // namespace kestrane::utf8
