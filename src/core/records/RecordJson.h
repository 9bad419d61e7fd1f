/*
 * Writes a record as one JSON object by running the JsonWriter visitor over the field list. Each
 * overload appends a key and value to a buffer that result() wraps in braces. Singles and doubles
 * that are not finite become null, since JSON has no NaN or infinity.
 */
#pragma once
// A record as one JSON object: fields by their names, texts trimmed, amounts as their shortest
// decimal text, date values and integers as stored. Reserved bytes are left out.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/records/Fields.h"
#include "core/text/Numbers.h"

namespace kestrane {

std::string jsonString(const std::string& utf8);

namespace codec {

class JsonWriter {
public:
    void operator()(const char* name, std::size_t, std::size_t, const std::string& text) {
        key(name);
        out_ += jsonString(trimmed(text));
    }
    // Reserved fields write nothing, not even a key, so no stray comma appears.
    void operator()(const char*, std::size_t, std::size_t, const Reserved&) {}
    void operator()(const char* name, std::size_t, std::size_t, const float& value) {
        key(name);
        out_ += number(value);
    }
    void operator()(const char* name, std::size_t, std::size_t, const std::int16_t& value) {
        key(name);
        out_ += std::to_string(value);
    }
    void operator()(const char* name, std::size_t, std::size_t, const double& value) {
        key(name);
        if (!std::isfinite(value)) {
            out_ += "null";
            return;
        }
        char buf[32];
        // to_chars without a precision gives the shortest text that reads back to the same double.
        const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
        out_.append(buf, end);
    }
    template <class T, std::size_t N>
    void operator()(const char* name, std::size_t, std::size_t, const std::array<T, N>& values) {
        key(name);
        out_ += '[';
        for (std::size_t i = 0; i < N; ++i) {
            if (i) out_ += ',';
            // Each element follows the rule of its own type: texts trimmed, singles through
            // number, integers as decimals.
            if constexpr (std::is_same_v<T, std::string>) out_ += jsonString(trimmed(values[i]));
            else if constexpr (std::is_same_v<T, float>) out_ += number(values[i]);
            else out_ += std::to_string(values[i]);
        }
        out_ += ']';
    }
    std::string result() const { return "{" + out_ + "}"; }

private:
    static std::string number(float value) {
        return std::isfinite(value) ? singleText(value) : std::string("null");
    }
    void key(const char* name) {
        // The comma goes before every key but the first, detected by out_ still being empty.
        if (!out_.empty()) out_ += ',';
        out_ += '"';
        out_ += name;
        out_ += "\":";
    }
    std::string out_;
};

}  // namespace codec

template <class R>
std::string recordJson(const R& record) {
    codec::JsonWriter w;
    R::fields(w, record);
    return w.result();
}

}  // namespace kestrane
