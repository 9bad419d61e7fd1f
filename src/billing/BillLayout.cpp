#include "billing/BillLayout.h"

#include <algorithm>
#include <optional>

#include "billing/BillPrint.h"

#include "core/log/EventLog.h"
#include "core/platform/FileError.h"
#include "core/platform/FileSystem.h"
#include "core/text/LetterCase.h"
#include "core/text/Numbers.h"
#include "print/LandlordHeading.h"

namespace kestrane {

namespace billprint {

namespace {

using print::LineEnd;
using print::PrintSurface;

constexpr double kLogoTop = 500;
constexpr int kInvalidPicture = 481;

// The first of the three heading switches that is set.
Place headingPlace(const LandlordRecord& l) {
    if (switchOn(l.HeadingLeft)) return Place::Left;
    if (switchOn(l.HeadingMiddle)) return Place::Middle;
    if (switchOn(l.HeadingRight)) return Place::Right;
    return Place::None;
}

// The return address's box: where its top stands below y, and its size.
constexpr double kReturnBoxTop = 700;
constexpr double kReturnBoxHeight = 800;
constexpr double kReturnBoxLeft = 800;
constexpr double kReturnBoxRight = 4500;
// The tenant's address box begins this far below the mailing block's first line.
constexpr double kAddressBoxTop = 150;
// Between the return address's box and the tenant's, so that each shows in its own window.
constexpr double kWindowGap = 300;
// Below a logo, before the mailing block when no heading follows.
constexpr double kBelowLogo = 200;

}  // namespace

BillPrint::BillPrint(PrintSurface& surface, const BillSheet& sheet, const LandlordRecord& landlord,
                     const std::filesystem::path& programFolder, EventLog& log)
    : s(surface), b(sheet), l(landlord), programFolder_(programFolder), log_(log),
      width_(surface.printableWidth()), height_(surface.printableHeight()), currency_(trimmed(landlord.MoneySymbol)),
      outstanding_(formatNumber(val(sheet.previousBalance) - val(sheet.sincePaid), "#####.00")) {}

void BillPrint::run() {
    topPart();
    mailingBlock();
    y_ += 200;
    s.line(800, y_, 11000, y_);
    y_ += 250;
    s.setCurrentY(y_);
    balances();
    charges();
    summary();
    remittanceAdvice();
    s.endDocument();
}

void BillPrint::topPart() {
    const bool logo = switchOn(l.ShowLogo);
    const bool doubleWindow = switchOn(l.DoubleWindowEnvelopes);
    const Place place = headingPlace(l);
    if (logo && doubleWindow) {
        // The return address's box starts 1500 below y; a tall logo pushes it down.
        y_ = std::max(y_, logos() + kClearance - (800 + kReturnBoxTop));
        s.setCurrentY(y_ + 1000);
        y_ += 800;
        returnAddress();
        y_ += 300;
        heading(Place::Right, kReturnBoxRight + kClearance);
        return;
    }
    if (logo) {
        const double logoBottom = logos();
        if (place != Place::None) {
            // The heading's two empty lines keep it clear of a logo taller than 1000.
            y_ = std::max(y_, logoBottom - 1000);
            y_ += 1000;
            heading(place);
        } else {
            y_ = std::max(y_, logoBottom + kBelowLogo);
        }
        return;
    }
    y_ = 0;
    if (place == Place::None) return;
    if (!doubleWindow || place == Place::Middle) {
        heading(place);
        return;
    }
    if (place == Place::Left) {
        heading(place);
        // The tenant's address follows below the return address, in the envelope's lower window.
        const double boxBottom = returnAddress();
        y_ = std::max(y_, boxBottom + kWindowGap - kAddressBoxTop);
    } else {
        heading(place, kReturnBoxRight + kClearance);
        // The return address goes up beside the heading, into the envelope's upper window.
        y_ -= 2900;
        s.setCurrentY(y_);
        const double boxBottom = returnAddress();
        y_ += 2900;
        y_ = std::max(y_, boxBottom + kWindowGap - kAddressBoxTop);
    }
}

// Returns the bottom of the lowest picture drawn (0 when none).
double BillPrint::logos() {
    const auto file = fsys::resolve(programFolder_, trimmed(l.LogoFolder) + "\\" + trimmed(l.LogoFile));
    double bottom = 0;
    for (Place place : {Place::Left, Place::Middle, Place::Right}) {
        const std::int16_t on = place == Place::Left ? l.LogoLeft : place == Place::Middle ? l.LogoCentre : l.LogoRight;
        if (!switchOn(on)) continue;
        if (const auto size = logoSize(file)) {
            const double x = place == Place::Left     ? 1000
                             : place == Place::Middle ? (width_ - size->width) / 2
                                                      : width_ - size->width - 400;
            s.picture(file, x, kLogoTop);
            bottom = std::max(bottom, kLogoTop + size->height);
        }
        s.print({});
        y_ = s.currentY();
    }
    return bottom;
}

std::optional<print::Size> BillPrint::logoSize(const std::filesystem::path& file) {
    if (auto size = s.pictureSize(file)) return size;
    if (fsys::exists(file) && !fsys::isFolder(file))
        log_.error(BillPrinter::kOperation, kInvalidPicture, "Invalid picture");
    else
        log_.error(BillPrinter::kOperation, err::FileNotFound, errorDescription(err::FileNotFound));
    return std::nullopt;
}

void BillPrint::heading(Place place, double leftLimit) {
    s.setCurrentY(y_);
    s.print({});
    s.print({});
    s.setBold(false);
    headingLine(b.heading[0].text, l.HeadingNameFont, l.HeadingNameSize, l.HeadingNameItalic, place, leftLimit);
    headingLine(b.heading[1].text, l.HeadingAddressFont, l.HeadingAddressSize, l.HeadingAddressItalic, place, leftLimit);
    headingLine(b.heading[2].text, l.HeadingOther1Font, l.HeadingOther1Size, l.HeadingOther1Italic, place, leftLimit);
    headingLine(b.heading[3].text, l.HeadingOther2Font, l.HeadingOther2Size, l.HeadingOther2Italic, place, leftLimit);
    headingLine(trimmed(l.HeadingOther3), l.HeadingOther3Font, l.HeadingOther3Size, l.HeadingOther3Italic, place,
                leftLimit);
    s.setCurrentY(s.currentY() + 200);
    headingLine(b.title, l.BillTitleFont, l.BillTitleSize, l.BillTitleItalic, place, leftLimit);
    s.print({});
    y_ = s.currentY();
}

// A line wider than its room (the page; right of `leftLimit` on the right) is set smaller and
// then cut; its line keeps the height of its own font.
void BillPrint::headingLine(const std::string& text, const std::string& font, float size, const std::string& italic,
                            Place place, double leftLimit) {
    print::useHeadingFont(s, font, size, italic);
    const double room = place == Place::Left ? width_ - 1000 : width_ - leftLimit;
    const print::Font own = s.font();
    const auto fitted = s.fit(own, text, room);
    s.setFont(fitted.font);
    const double textWidth = s.textWidth(fitted.text);
    const double x = place == Place::Left     ? 1000
                     : place == Place::Middle ? (width_ - textWidth) / 2
                                              : width_ - textWidth - 1000;
    s.setCurrentX(std::max(leftLimit, x));
    s.print({fitted.text}, LineEnd::Stay);
    s.setFont(own);
    s.print({});
}

// Returns the bottom of the return address's box.
double BillPrint::returnAddress() {
    s.print({});
    s.print({});
    s.print({});
    useFont(s, "Arial", 8, false);
    const double top = s.currentY();
    for (const std::string& text : {trimmed(l.HeadingName), trimmed(l.HeadingAddress)}) {
        s.setCurrentX(columnX(15));
        printFitted(text, kReturnBoxRight - kClearance);
        s.print({});
    }
    // The box holds both lines: it moves down (or up) the least that clears them.
    const double boxTop = nearestWithin(y_ + kReturnBoxTop, s.currentY() + kClearance - kReturnBoxHeight,
                                        top - kClearance);
    s.box(kReturnBoxLeft, boxTop, kReturnBoxRight, boxTop + kReturnBoxHeight);
    return boxTop + kReturnBoxHeight;
}

}  // namespace billprint

void BillPrinter::print(print::PrintSurface& surface, const BillSheet& sheet) const {
    billprint::BillPrint(surface, sheet, landlord_, programFolder_, log_).run();
}

}  // namespace kestrane
