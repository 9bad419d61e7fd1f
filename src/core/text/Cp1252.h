#pragma once
// Text fields of the data files are Windows-1252 bytes; the program works in UTF-8.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrane {

// Every byte maps to one character (the five unassigned bytes to the C1 controls of the
// same number), so decoding and encoding again gives back the bytes read.
std::string cp1252ToUtf8(std::string_view bytes);

// Text with a character that Windows-1252 cannot hold: stored, it would turn into another one.
class UnstorableText : public std::runtime_error {
public:
    explicit UnstorableText(std::string character);
    const std::string& character() const { return character_; }  // UTF-8

private:
    std::string character_;
};

// The first character of `text` that Windows-1252 cannot hold, as UTF-8; nothing when it
// holds them all. Malformed UTF-8 bytes count as the Windows-1252 bytes they are.
std::optional<std::string> unstorableCharacter(std::string_view text);

// Throws UnstorableText rather than write a character as another; malformed UTF-8 bytes are
// taken as Windows-1252 bytes.
std::string utf8ToCp1252(std::string_view text);
// The same with '?' for a character Windows-1252 cannot hold: for the event log, which
// records what happened and holds no data.
std::string utf8ToCp1252Lossy(std::string_view text);

}  // namespace kestrane
