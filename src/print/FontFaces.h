#pragma once
// The faces the printouts are drawn in. The layouts name the fonts of the desktop they were
// designed on; each is drawn in a free face with the same character widths where one exists, so
// that a text takes the room its layout gives it, and otherwise in a plain face close to it:
//
//   Arial, MS Sans Serif       Liberation Sans   (same widths as Arial)
//   Courier New, Courier       Liberation Mono   (same widths as Courier New)
//   Times New Roman            Liberation Serif  (same widths as Times New Roman)
//   Calibri                    Carlito           (same widths)
//   Cambria                    Caladea           (same widths)
//   Verdana, Tahoma            DejaVu Sans       (the same design family, close widths)
//   Comic Sans MS              Comic Neue        (a plain face of the same kind)
//
// Any other name (a heading font the landlord chose) is asked for as it stands.
#include <string>
#include <string_view>

namespace kestrane::print {

std::string printedFace(std::string_view fontName);

}  // namespace kestrane::print
