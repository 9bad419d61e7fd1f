/*
 * Turns records into packed bytes and back by walking each record's field list with a visitor.
 * Encoder fills a buffer sized to kSize, Decoder reads from a buffer padded to kSize, and
 * LayoutCheck proves the offsets tile the record. Numbers are copied as raw native bytes, which is
 * why the byte order is fixed at compile time.
 */
#pragma once
// Encoding and decoding of the packed fixed-length records, driven by each record's field list.
#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/records/Fields.h"
#include "core/text/Cp1252.h"

namespace kestrane {

static_assert(std::endian::native == std::endian::little, "records are little-endian");

namespace codec {

class Encoder {
public:
    explicit Encoder(std::string& out) : out_(out) {}

    void operator()(const char*, std::size_t offset, std::size_t width, const std::string& text) {
        // Text is converted to Windows-1252, then cut or padded with spaces to exactly width
        // bytes, so replace never changes the buffer's length.
        std::string bytes = utf8ToCp1252(text);
        bytes.resize(width, ' ');
        out_.replace(offset, width, bytes);
    }
    void operator()(const char*, std::size_t offset, std::size_t width, const Reserved& raw) {
        std::string bytes = raw.bytes;
        // Reserved bytes are padded with NULs or cut to width; bytes decoded from a record already
        // have that width.
        bytes.resize(width, '\0');
        out_.replace(offset, width, bytes);
    }
    template <class T>
        requires std::is_arithmetic_v<T>
    void operator()(const char*, std::size_t offset, std::size_t, const T& value) {
        // The width is ignored here; LayoutCheck is what ensures it equals sizeof(T).
        std::memcpy(out_.data() + offset, &value, sizeof(T));
    }
    template <class T, std::size_t N>
    void operator()(const char* name, std::size_t offset, std::size_t width, const std::array<T, N>& values) {
        // Element i starts at offset + i × width: ChargeAmount slot 2 is written at 510 + 8 = 518.
        for (std::size_t i = 0; i < N; ++i) (*this)(name, offset + i * width, width, values[i]);
    }

private:
    std::string& out_;
};

class Decoder {
public:
    explicit Decoder(std::string_view in) : in_(in) {}

    void operator()(const char*, std::size_t offset, std::size_t width, std::string& text) {
        std::string_view bytes = in_.substr(offset, width);
        std::size_t end = bytes.size();
        while (end > 0 && bytes[end - 1] == ' ') --end;
        text = cp1252ToUtf8(bytes.substr(0, end));
    }
    void operator()(const char*, std::size_t offset, std::size_t width, Reserved& raw) {
        // Kept exactly as read, so encoding writes the same bytes back.
        raw.bytes.assign(in_.substr(offset, width));
    }
    template <class T>
        requires std::is_arithmetic_v<T>
    void operator()(const char*, std::size_t offset, std::size_t, T& value) {
        std::memcpy(&value, in_.data() + offset, sizeof(T));
    }
    template <class T, std::size_t N>
    void operator()(const char* name, std::size_t offset, std::size_t width, std::array<T, N>& values) {
        for (std::size_t i = 0; i < N; ++i) (*this)(name, offset + i * width, width, values[i]);
    }

private:
    std::string_view in_;
};

// Checks that the fields follow each other without gaps or overlaps, that numbers have their
// natural width, and that they fill the record exactly.
class LayoutCheck {
public:
    template <class T>
    void operator()(const char* name, std::size_t offset, std::size_t width, const T&) {
        if constexpr (std::is_arithmetic_v<T>) {
            if (width != sizeof(T)) fail(name, "width does not match its type");
        }
        take(name, offset, width);
    }
    template <class T, std::size_t N>
    void operator()(const char* name, std::size_t offset, std::size_t width, const std::array<T, N>&) {
        if constexpr (std::is_arithmetic_v<T>) {
            if (width != sizeof(T)) fail(name, "width does not match its type");
        }
        take(name, offset, width * N);
    }
    std::size_t end() const { return next_; }
    const std::string& error() const { return error_; }

private:
    void take(const char* name, std::size_t offset, std::size_t size) {
        if (offset != next_) fail(name, "does not start where the previous field ends");
        next_ = offset + size;
    }
    void fail(const char* name, const char* what) {
        // Only the first problem is kept; later fields still advance next_, so end() still reports
        // where the list stops.
        if (error_.empty()) error_ = std::string(name) + " " + what;
    }
    std::size_t next_ = 0;
    std::string error_;
};

}  // namespace codec

template <class R>
std::string encodeRecord(const R& record) {
    // Starts as kSize NULs; each field then overwrites its own span.
    std::string out(R::kSize, '\0');
    codec::Encoder e(out);
    R::fields(e, record);
    return out;
}

// A short buffer (the partial last record of a file) is read as far as it goes; the rest
// reads as NUL bytes.
template <class R>
R decodeRecord(std::string_view bytes) {
    std::string padded;
    if (bytes.size() < R::kSize) {
        padded.assign(bytes);
        padded.resize(R::kSize, '\0');
        // padded is declared outside the if so the view stays valid while decoding. A 100-byte
        // tail of a 170-byte HistoryRecord gains 70 NULs, and a longer buffer is read only up to
        // kSize.
        bytes = padded;
    }
    R record;
    codec::Decoder d(bytes);
    R::fields(d, record);
    return record;
}

// An empty text when the field list fills exactly R::kSize bytes, else what is wrong.
template <class R>
std::string checkLayout() {
    codec::LayoutCheck check;
    R record;
    R::fields(check, record);
    if (!check.error().empty()) return check.error();
    // Fields that tile correctly but stop short of kSize or run past it are reported with the end
    // they reached.
    if (check.end() != R::kSize) return "fields end at " + std::to_string(check.end()) + ", not at the record length";
    return {};
}

}  // namespace kestrane
