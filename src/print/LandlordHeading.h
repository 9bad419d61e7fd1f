#pragma once
// The company's heading as its configuration sets it: five lines and a title, each in its own
// font name, size and italic setting.
#include <string>

#include "core/records/LandlordRecord.h"
#include "print/PrintSurface.h"

namespace kestrane::print {

// Whether a stored italic setting is on: its text is "True" in any letter case.
bool italicSetting(const std::string& text);
// Sets the font of one heading line from its stored name, size and italic text ("True").
void useHeadingFont(PrintSurface& s, const std::string& font, float size, const std::string& italic);

// Two empty lines, the five heading lines, an empty line and `title` in the title's font, each
// centred on the page. The font is left as the title's.
void printCentredHeading(PrintSurface& s, const LandlordRecord& landlord, const std::string& title);

}  // namespace kestrane::print
