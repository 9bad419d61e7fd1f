#pragma once
// The width of a record's text field, from the record's one field list: entry limits of the
// boxes that edit a field come from here rather than repeating the record layout.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace kestrane {

namespace detail {
template <class Target>
struct WidthFinder {
    const void* target;
    std::size_t width = 0;
    template <class T>
    void operator()(const char*, std::size_t, std::size_t w, const T& value) {
        if (static_cast<const void*>(&value) == target) width = w;
    }
    template <class T, std::size_t N>
    void operator()(const char*, std::size_t, std::size_t w, const std::array<T, N>& values) {
        if (static_cast<const void*>(&values) == target) width = w;
    }
};
}  // namespace detail

// Characters of a text field, or of each element of an array of texts.
template <class R, class Field>
std::size_t fieldWidth(Field R::*member) {
    const R record{};
    detail::WidthFinder<Field> finder{&(record.*member)};
    R::fields(finder, record);
    if (finder.width == 0) throw std::logic_error("not a field of the record");
    return finder.width;
}

}  // namespace kestrane
