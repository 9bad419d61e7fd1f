/*
 * Prints the landlord's configured heading. Each line takes its font from the stored name, size
 * and italic text, is fitted to the printable width and is centred by its measured width.
 */
#include "print/LandlordHeading.h"

#include <algorithm>
#include <cmath>

#include "core/records/Fields.h"
#include "core/text/LetterCase.h"
#include "core/text/Numbers.h"

namespace kestrane::print {

// Only the text true, after trimming and lowering, counts; an empty or any other text is not
// italic.
bool italicSetting(const std::string& text) { return lowerAscii(trimmed(text)) == "true"; }

void useHeadingFont(PrintSurface& s, const std::string& font, float size, const std::string& italic) {
    s.setFontName(trimmed(font));
    s.setFontSize(singleValue(size));
    s.setItalic(italicSetting(italic));
}

namespace {
// A line wider than the page is set smaller, and only then cut, to stand on it.
void centred(PrintSurface& s, const std::string& text, const std::string& font, float size, const std::string& italic) {
    useHeadingFont(s, font, size, italic);
    // The fit may reduce both the size and the text, and the smaller size is kept so the width
    // measured next matches what prints.
    const PrintSurface::Fitted fitted = s.fit(s.font(), text, s.printableWidth());
    s.setFontSize(fitted.font.size);
    // For a printable width of 1000 and a text width of 400, X is 300; a text still wider than the
    // page would give a negative X, which is clamped to 0.
    s.setCurrentX(std::max(0.0, std::round((s.printableWidth() - s.textWidth(fitted.text)) / 2)));
    s.print({fitted.text});
}
}  // namespace

void printCentredHeading(PrintSurface& s, const LandlordRecord& l, const std::string& title) {
    s.print({});
    s.print({});
    centred(s, trimmed(l.HeadingName), l.HeadingNameFont, l.HeadingNameSize, l.HeadingNameItalic);
    centred(s, trimmed(l.HeadingAddress), l.HeadingAddressFont, l.HeadingAddressSize, l.HeadingAddressItalic);
    centred(s, trimmed(l.HeadingOther1), l.HeadingOther1Font, l.HeadingOther1Size, l.HeadingOther1Italic);
    centred(s, trimmed(l.HeadingOther2), l.HeadingOther2Font, l.HeadingOther2Size, l.HeadingOther2Italic);
    centred(s, trimmed(l.HeadingOther3), l.HeadingOther3Font, l.HeadingOther3Size, l.HeadingOther3Italic);
    s.print({});
    centred(s, title, l.BillTitleFont, l.BillTitleSize, l.BillTitleItalic);
}

}  // namespace kestrane::print
