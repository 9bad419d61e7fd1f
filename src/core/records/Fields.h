#pragma once
// One description of a record's fields serves every use of it: encoding, decoding, the
// layout check and the JSON dump. A record type R declares
//
//     static constexpr std::size_t kSize = ...;
//     template <class V, class Self> static void fields(V& v, Self& r) {
//         v("TenantCode", 0, 10, r.TenantCode);      // text of 10 characters at offset 0
//         v("ChargeAmount", 510, 4, r.ChargeAmount); // array of singles
//     }
//
// with the fields in file order. Member types: std::string (Windows-1252 text of the given
// width, held as UTF-8), float (single), std::int16_t, double (8-byte date value), Reserved
// (bytes kept as read), and std::array of text, float or std::int16_t.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kestrane {

// Bytes that no operation reads; they are written back exactly as they were read.
struct Reserved {
    std::string bytes;
    friend bool operator==(const Reserved&, const Reserved&) = default;
};

// Trims blanks and NUL characters from both ends, as every reader of a text field does
// (a field never written holds NULs and reads as blank).
std::string trimmed(const std::string& text);
bool isBlank(const std::string& text);

}  // namespace kestrane
