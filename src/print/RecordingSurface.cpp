/*
 * Implements the device side for tests. Each draw call, each page start and each document end is
 * kept as a PrintOp, and texts are measured by counting characters against fixed widths.
 */
#include "print/RecordingSurface.h"

#include "core/text/Utf8.h"

namespace kestrane::print {

void RecordingSurface::record(PrintOp op) {
    // The op is copied into the kept list first, because it is moved into ops_ after that.
    if (keep_ != nullptr) keep_->push_back(op);
    ops_.push_back(std::move(op));
}

std::optional<Size> RecordingSurface::pictureSize(const std::filesystem::path& file) {
    auto found = pictures_.find(file);
    // Only files given to addPicture have a size; any other file reads as unreadable.
    if (found == pictures_.end()) return std::nullopt;
    return found->second;
}

double RecordingSurface::measure(const Font& font, std::string_view text) const {
    // Counts UTF-8 characters, not bytes: "Jo Smith" at 10 points is 8 × 120 = 960 twips.
    return static_cast<double>(utf8::length(text)) * averageCharWidth(font);
}

double RecordingSurface::averageCharWidth(const Font& font) const { return font.size * kCharWidthPerPoint; }

double RecordingSurface::fontHeight(const Font& font) const { return font.size * kLineHeightPerPoint; }

void RecordingSurface::drawText(double x, double y, const Font& font, std::string_view text) {
    record(TextOp{x, y, font, std::string(text)});
}

void RecordingSurface::drawLine(double x1, double y1, double x2, double y2) {
    record(LineOp{x1, y1, x2, y2});
}

void RecordingSurface::drawFill(const Rect& area, Fill fill) { record(FillOp{area, fill}); }

void RecordingSurface::drawFormText(const FormText& text) {
    record(FormTextOp{text.box, text.text, text.font, text.align, text.background});
}

void RecordingSurface::drawPicture(const std::filesystem::path& file, double x, double y) {
    record(PictureOp{file, x, y});
}

}  // namespace kestrane::print
