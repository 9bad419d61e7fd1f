#pragma once
// A printing surface that records what it is told to draw, for tests. It measures with a
// fixed model instead of real fonts:
//   - every character is 0.6 em wide in every font: 12 twips per point, so a column of a
//     10-point font is 120 twips (as Courier New);
//   - a line is 1.15 em high: 23 twips per point, 230 twips at 10 points;
//   - characters are counted as the printer counts them (a UTF-8 sequence is one character).
// Pictures are known by the sizes given to addPicture; any other file cannot be read.
#include <map>
#include <variant>
#include <vector>

#include "print/PrintSurface.h"

namespace kestrane::print {

struct TextOp {
    double x = 0;
    double y = 0;  // the top of the line
    Font font;
    std::string text;
    friend bool operator==(const TextOp&, const TextOp&) = default;
};

struct LineOp {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const LineOp&, const LineOp&) = default;
};

struct FillOp {
    Rect area;
    Fill fill = Fill::None;
    friend bool operator==(const FillOp&, const FillOp&) = default;
};

struct FormTextOp {
    Rect box;
    std::string text;
    Font font;
    Align align = Align::Left;
    Fill background = Fill::None;
    friend bool operator==(const FormTextOp&, const FormTextOp&) = default;
};

struct PictureOp {
    std::filesystem::path file;
    double x = 0;
    double y = 0;
    friend bool operator==(const PictureOp&, const PictureOp&) = default;
};

struct NewPageOp {
    friend bool operator==(const NewPageOp&, const NewPageOp&) = default;
};

struct EndDocumentOp {
    friend bool operator==(const EndDocumentOp&, const EndDocumentOp&) = default;
};

using PrintOp = std::variant<TextOp, LineOp, FillOp, FormTextOp, PictureOp, NewPageOp, EndDocumentOp>;

class RecordingSurface final : public PrintSurface {
public:
    static constexpr double kCharWidthPerPoint = 12;
    static constexpr double kLineHeightPerPoint = 23;

    // The printable area is the paper without `margin` on every edge.
    explicit RecordingSurface(Size paper = A4Paper, double margin = 0) : paper_(paper), margin_(margin) {}
    // A copy keeps what was drawn but not where to leave it.
    RecordingSurface(const RecordingSurface& other)
        : PrintSurface(other), paper_(other.paper_), margin_(other.margin_), pictures_(other.pictures_),
          ops_(other.ops_) {}
    RecordingSurface& operator=(const RecordingSurface&) = delete;
    ~RecordingSurface() override = default;
    // Every operation from now on is also recorded in `keep` as it is drawn, and stays there
    // when the surface has gone (for a test whose printer port hands the surface to the code
    // under test).
    void keepIn(std::vector<PrintOp>& keep) { keep_ = &keep; }

    void addPicture(const std::filesystem::path& file, Size size) { pictures_[file] = size; }
    std::optional<Size> pictureSize(const std::filesystem::path& file) override;

    // Every operation in the order drawn.
    const std::vector<PrintOp>& ops() const { return ops_; }
    // The operations of one kind, in order.
    template <class Op>
    std::vector<Op> opsOf() const {
        std::vector<Op> found;
        for (const PrintOp& op : ops_)
            if (const Op* o = std::get_if<Op>(&op)) found.push_back(*o);
        return found;
    }
    void clear() { ops_.clear(); }

protected:
    Size pageSize() const override { return {paper_.width - 2 * margin_, paper_.height - 2 * margin_}; }
    Size paperSize() const override { return paper_; }
    Rect printableArea() const override { return {margin_, margin_, pageSize().width, pageSize().height}; }
    double measure(const Font& font, std::string_view text) const override;
    double averageCharWidth(const Font& font) const override;
    double fontHeight(const Font& font) const override;
    void drawText(double x, double y, const Font& font, std::string_view text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawFill(const Rect& area, Fill fill) override;
    void drawFormText(const FormText& text) override;
    void drawPicture(const std::filesystem::path& file, double x, double y) override;
    void startDocument() override {}
    void startPage() override { record(NewPageOp{}); }
    void finishDocument() override { record(EndDocumentOp{}); }

private:
    void record(PrintOp op);

    Size paper_;
    double margin_;
    std::map<std::filesystem::path, Size> pictures_;
    std::vector<PrintOp> ops_;
    std::vector<PrintOp>* keep_ = nullptr;
};

}  // namespace kestrane::print
