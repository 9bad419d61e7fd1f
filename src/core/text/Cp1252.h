#pragma once
// Text fields of the data files are Windows-1252 bytes; the program works in UTF-8.
#include <string>
#include <string_view>

namespace kestrane {

// Every byte maps to one character (the five unassigned bytes to the C1 controls of the
// same number), so decoding and encoding again gives back the bytes read.
std::string cp1252ToUtf8(std::string_view bytes);
// A character that Windows-1252 cannot hold becomes '?'; malformed UTF-8 bytes are taken
// as Windows-1252 bytes.
std::string utf8ToCp1252(std::string_view text);

}  // namespace kestrane
