/*
 * Joins the names in kRecordFileKinds in order, with ", " between them and " or " before the last,
 * so three names read as a, b or c.
 */
#include "core/records/RecordFileKinds.h"

#include <array>

namespace kestrane {

std::string recordFileNames() {
    const auto names = std::apply([](const auto&... kind) { return std::array{std::string_view(kind.name)...}; },
                                  kRecordFileKinds);
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

}  // namespace kestrane
