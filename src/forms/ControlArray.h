#pragma once
// A control array such as Option1(0..2): elements named "Option1_0", "Option1_1", ...
// Elements keep their addresses for the life of the form.
#include <deque>
#include <stdexcept>
#include <string>

namespace kestrane::forms {

class Form;

template <class T>
class ControlArray {
public:
    // Elements numbered first .. first + count - 1.
    ControlArray(Form& form, const std::string& name, int count, int first = 0) : first_(first) {
        for (int i = 0; i < count; ++i) items_.emplace_back(form, name, first + i);
    }

    T& operator[](int index) { return items_.at(position(index)); }
    const T& operator[](int index) const { return items_.at(position(index)); }
    int size() const { return static_cast<int>(items_.size()); }
    int first() const { return first_; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::size_t position(int index) const {
        if (index < first_) throw std::out_of_range("control array index " + std::to_string(index));
        return static_cast<std::size_t>(index - first_);
    }

    int first_;
    std::deque<T> items_;
};

}  // namespace kestrane::forms
