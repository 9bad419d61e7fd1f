#include "billing/BillLayout.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/log/EventLog.h"
#include "core/platform/FileError.h"
#include "core/platform/FileSystem.h"
#include "core/text/LetterCase.h"
#include "core/text/Numbers.h"
#include "core/text/Utf8.h"
#include "print/LandlordHeading.h"
#include "print/PrintSurface.h"

namespace kestrane {

namespace {

using print::LineEnd;
using print::PrintSurface;
using print::Tab;

constexpr int kInvalidPicture = 481;

enum class Place { None, Left, Middle, Right };

// The first of the three heading switches that is set.
Place headingPlace(const LandlordRecord& l) {
    if (switchOn(l.HeadingLeft)) return Place::Left;
    if (switchOn(l.HeadingMiddle)) return Place::Middle;
    if (switchOn(l.HeadingRight)) return Place::Right;
    return Place::None;
}

// The column move that makes `text` end in `column`.
Tab endingAt(int column, const std::string& text) {
    return Tab{column + 1 - static_cast<int>(utf8::length(text))};
}

// Name, size and bold; italic stays as it was.
void useFont(PrintSurface& s, const char* name, double size, bool bold) {
    s.setFontName(name);
    s.setFontSize(size);
    s.setBold(bold);
}

// One bill being printed: y is the bill's own vertical position, set from and to the
// surface's print position only where the layout says so.
class BillPrint {
public:
    BillPrint(PrintSurface& surface, const BillSheet& sheet, const LandlordRecord& landlord,
              const std::filesystem::path& programFolder, EventLog& log)
        : s(surface), b(sheet), l(landlord), programFolder_(programFolder), log_(log),
          width_(surface.printableWidth()), currency_(trimmed(landlord.MoneySymbol)),
          outstanding_(formatNumber(val(sheet.previousBalance) - val(sheet.sincePaid), "#####.00")) {}

    void run() {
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

private:
    void topPart();
    void logos();
    std::optional<print::Size> logoSize(const std::filesystem::path& file);
    void heading(Place place);
    void headingLine(const std::string& text, const std::string& font, float size, const std::string& italic,
                     Place place);
    void returnAddress();
    void mailingBlock();
    void foldMarks(double at);
    void balances();
    void charges();
    void summary();
    void remittanceAdvice();

    PrintSurface& s;
    const BillSheet& b;
    const LandlordRecord& l;
    const std::filesystem::path& programFolder_;
    EventLog& log_;
    double width_;
    std::string currency_;
    std::string outstanding_;
    double y_ = 0;
};

void BillPrint::topPart() {
    const bool logo = switchOn(l.ShowLogo);
    const bool doubleWindow = switchOn(l.DoubleWindowEnvelopes);
    const Place place = headingPlace(l);
    if (logo && doubleWindow) {
        logos();
        s.setCurrentY(s.currentY() + 1000);
        y_ += 800;
        returnAddress();
        y_ += 300;
        heading(Place::Right);
        return;
    }
    if (logo) {
        logos();
        if (place != Place::None) {
            y_ += 1000;
            heading(place);
        }
        return;
    }
    y_ = 0;
    if (place == Place::None) return;
    heading(place);
    if (!doubleWindow) return;
    if (place == Place::Left) {
        returnAddress();
    } else if (place == Place::Right) {
        // The return address goes up beside the heading, into the envelope's upper window.
        y_ -= 2900;
        s.setCurrentY(y_);
        returnAddress();
        y_ += 2900;
    }
}

void BillPrint::logos() {
    const auto file = fsys::resolve(programFolder_, trimmed(l.LogoFolder) + "\\" + trimmed(l.LogoFile));
    for (Place place : {Place::Left, Place::Middle, Place::Right}) {
        const std::int16_t on = place == Place::Left ? l.LogoLeft : place == Place::Middle ? l.LogoCentre : l.LogoRight;
        if (!switchOn(on)) continue;
        if (const auto size = logoSize(file)) {
            const double x = place == Place::Left     ? 1000
                             : place == Place::Middle ? (width_ - size->width) / 2
                                                      : width_ - size->width - 400;
            s.picture(file, x, 500);
        }
        s.print({});
        y_ = s.currentY();
    }
}

std::optional<print::Size> BillPrint::logoSize(const std::filesystem::path& file) {
    if (auto size = s.pictureSize(file)) return size;
    if (fsys::exists(file) && !fsys::isFolder(file))
        log_.error(BillPrinter::kOperation, kInvalidPicture, "Invalid picture");
    else
        log_.error(BillPrinter::kOperation, err::FileNotFound, errorDescription(err::FileNotFound));
    return std::nullopt;
}

void BillPrint::heading(Place place) {
    s.setCurrentY(y_);
    s.print({});
    s.print({});
    s.setBold(false);
    headingLine(b.heading[0].text, l.HeadingNameFont, l.HeadingNameSize, l.HeadingNameItalic, place);
    headingLine(b.heading[1].text, l.HeadingAddressFont, l.HeadingAddressSize, l.HeadingAddressItalic, place);
    headingLine(b.heading[2].text, l.HeadingOther1Font, l.HeadingOther1Size, l.HeadingOther1Italic, place);
    headingLine(b.heading[3].text, l.HeadingOther2Font, l.HeadingOther2Size, l.HeadingOther2Italic, place);
    headingLine(trimmed(l.HeadingOther3), l.HeadingOther3Font, l.HeadingOther3Size, l.HeadingOther3Italic, place);
    s.setCurrentY(s.currentY() + 200);
    headingLine(b.title, l.BillTitleFont, l.BillTitleSize, l.BillTitleItalic, place);
    s.print({});
    y_ = s.currentY();
}

void BillPrint::headingLine(const std::string& text, const std::string& font, float size, const std::string& italic,
                            Place place) {
    print::useHeadingFont(s, font, size, italic);
    const double textWidth = s.textWidth(text);
    const double x = place == Place::Left     ? 1000
                     : place == Place::Middle ? (width_ - textWidth) / 2
                                              : width_ - textWidth - 1000;
    s.setCurrentX(std::max(0.0, x));
    s.print({text});
}

void BillPrint::returnAddress() {
    s.print({});
    s.print({});
    s.print({});
    useFont(s, "Arial", 8, false);
    s.print({Tab{15}, trimmed(l.HeadingName)});
    s.print({Tab{15}, trimmed(l.HeadingAddress)});
    s.box(800, y_ + 700, 4500, y_ + 1500);
}

void BillPrint::mailingBlock() {
    useFont(s, "Courier New", 10, false);
    s.setCurrentY(y_);
    s.print({Tab{65}, "Date   " + b.billDate}, LineEnd::Stay);
    if (isBlank(b.tenantLines[0])) return;

    const std::string propertyCode(utf8::left(b.propertyLines[0], 25));
    const std::string propertyName(utf8::left(b.propertyLines[1], 25));
    const std::pair<int, std::string> property[4] = {
        {56, trimmed(l.BillPeriodHeading) + "   " + b.billingPeriod},
        {65, "Code   " + propertyCode},
        {61, "Property   " + propertyName},
        {72, b.propertyLines[2]},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        useFont(s, "Arial", 10, true);
        s.print({Tab{20}, b.tenantLines[i]}, LineEnd::Stay);
        useFont(s, "Courier New", 10, false);
        s.print({Tab{property[i].first}, property[i].second});
    }
    s.box(1500, y_ + 150, 5800, y_ + 1400);
    foldMarks(y_ + 2400);
    if (y_ + 1400 > 5000) foldMarks(y_ - 2600);
    y_ += 1400;
}

void BillPrint::foldMarks(double at) {
    s.line(10, at, 300, at);
    s.line(11000, at, 11300, at);
}

void BillPrint::balances() {
    const std::string& previous = b.previousBalance;
    const std::string& paid = b.sincePaid;
    useFont(s, "Courier New", 10, false);
    s.print({Tab{34}, "Prev. Bal.", Tab{53}, "Since Paid", Tab{74}, "Outstanding"});
    s.print({Tab{32}, currency_, endingAt(42, previous), previous,  //
             Tab{52}, currency_, endingAt(62, paid), paid,          //
             Tab{72}, currency_, endingAt(82, outstanding_), outstanding_});
    y_ += 100;
    s.line(3050, y_, 10400, y_);
    s.line(3050, y_ + 600, 10400, y_ + 600);
    for (double x : {3050, 5850, 8300, 10400}) s.line(x, y_, x, y_ + 600);
    y_ += 600;
    s.setCurrentY(y_);
}

void BillPrint::charges() {
    s.setBold(true);
    s.print({Tab{28}, "Description", Tab{59}, "Net", Tab{78}, utf8::fit(l.TaxDescription, 8)});
    s.print({});
    s.setBold(false);
    for (std::size_t r = 0; r < BillSheet::Rows; ++r) {
        const BillRow& row = b.rows[r];
        const std::string net = r == BillSheet::Rows - 1 ? formatNumber(val(row.net), "#####.00") : row.net;
        s.print({endingAt(46, row.desc), row.desc}, LineEnd::Stay);
        if (val(row.net) != 0) s.print({Tab{55}, currency_, endingAt(63, net), net}, LineEnd::Stay);
        if (val(row.tax) != 0) s.print({Tab{75}, currency_, endingAt(82, row.tax), row.tax});
    }
    s.print({});
    s.print({Tab{55}, ".........", Tab{75}, "........"});
    const std::string& netTotal = b.tableNetTotal;
    const std::string& taxTotal = b.tableTaxTotal;
    s.print({Tab{41}, "Totals",                                          //
             Tab{55}, currency_, endingAt(63, netTotal), netTotal,  //
             Tab{75}, currency_, endingAt(82, taxTotal), taxTotal});
    y_ += 130;
    for (double dy : {0, 400, 2800}) s.line(950, y_ + dy, 10400, y_ + dy);
    for (double x : {950, 5850, 8300, 10400}) s.line(x, y_, x, y_ + 2800);
}

void BillPrint::summary() {
    const std::string taxName = trimmed(l.TaxDescription);
    s.setCurrentY(y_ + 2700);
    useFont(s, "Courier New", 12, false);
    s.print({Tab{54}, "Outstanding", Tab{68}, currency_, endingAt(76, outstanding_), outstanding_});
    s.print({Tab{53}, "Net. Charges", Tab{68}, currency_, endingAt(76, b.netCharges), b.netCharges});
    s.print({endingAt(64, taxName), taxName, Tab{68}, currency_, endingAt(76, b.summaryTax), b.summaryTax});
    s.print({});
    useFont(s, "Courier New", 14, true);
    s.print({Tab{43}, "Amount Due", Tab{57}, currency_, endingAt(65, b.amountDue), b.amountDue});

    useFont(s, "Arial", 7, false);
    s.setItalic(print::italicSetting(l.HeadingNameItalic));
    s.print({});
    s.print({Tab{165}, "E.&.O.E."});
    useFont(s, "Arial", 10, false);
    s.print({Tab{80}, "Payment Due by " + b.dueBy});
    s.print({});
    s.print({Tab{15}, b.propertyMessage});
    s.print({});
    s.print({Tab{15}, b.globalMessage});

    y_ += 100;
    s.line(6550, y_ + 3800, 11000, y_ + 3800);
    s.line(6550, y_ + 4250, 11000, y_ + 4250);
    s.line(6550, y_ + 3800, 6550, y_ + 4250);
    s.line(11000, y_ + 3800, 11000, y_ + 4250);
}

void BillPrint::remittanceAdvice() {
    const auto& tenant = b.tenantLines;
    for (int i = 0; i < 7; ++i) s.print({});
    useFont(s, "Arial", 10, false);
    s.print({Tab{15}, " " + std::string(168, '.')});
    useFont(s, "Arial", 14, true);
    s.print({Tab{40}, "Remittance Advice"});
    s.print({});
    useFont(s, "Arial", 10, false);
    s.print({Tab{10}, "To", Tab{15}, trimmed(l.HeadingName)}, LineEnd::Stay);
    s.print({Tab{75}, "From", Tab{85}, tenant[0]});
    s.print({Tab{15}, trimmed(l.HeadingAddress)}, LineEnd::Stay);
    s.print({Tab{85}, tenant[1]});
    s.print({Tab{85}, tenant[2]});
    useFont(s, "Arial", 12, true);
    s.print({Tab{20}, "Enclosed    " + currency_ + std::string(20, '.')}, LineEnd::Stay);
    useFont(s, "Arial", 10, false);
    s.print({Tab{85}, tenant[3]});
}

}  // namespace

void BillPrinter::print(print::PrintSurface& surface, const BillSheet& sheet) const {
    BillPrint(surface, sheet, landlord_, programFolder_, log_).run();
}

}  // namespace kestrane
