/*
 * Turns a caption into a box name: a lone '&' is dropped, "&&" keeps one '&', then trailing '.',
 * ':' and blanks go ("&Name:" gives "Name").
 */
#include "forms/Label.h"

namespace kestrane::forms {

std::string Label::boxName() const {
    std::string out;
    const std::string& c = caption();
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (c[i] == '&' && i + 1 < c.size()) ++i;  // "&&" is a plain "&"
        else if (c[i] == '&') continue;
        out += c[i];
    }
    while (!out.empty() && (out.back() == '.' || out.back() == ':' || out.back() == ' ')) out.pop_back();
    return out;
}

}  // namespace kestrane::forms
