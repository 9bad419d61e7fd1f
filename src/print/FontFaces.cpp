/*
 * Turns a font name from a layout into the face that is printed. The name is matched in any ASCII
 * letter case against a fixed table, and returned unchanged when no entry matches.
 */
#include "print/FontFaces.h"

#include <utility>

#include "core/text/LetterCase.h"

namespace kestrane::print {

std::string printedFace(std::string_view fontName) {
    static const std::pair<const char*, const char*> faces[] = {
        {"arial", "Liberation Sans"},        {"ms sans serif", "Liberation Sans"},
        {"courier new", "Liberation Mono"},  {"courier", "Liberation Mono"},
        {"times new roman", "Liberation Serif"}, {"calibri", "Carlito"},
        {"cambria", "Caladea"},              {"verdana", "DejaVu Sans"},
        {"tahoma", "DejaVu Sans"},           {"comic sans ms", "Comic Neue"},
    };
    // The match is exact after lowering, so a name with spaces around it is not found.
    const std::string key = lowerAscii(fontName);
    for (const auto& [name, face] : faces)
        if (key == name) return face;
    return std::string(fontName);
}

}  // namespace kestrane::print
