#include "billing/ReceiptLayout.h"

#include <algorithm>

#include "core/records/Fields.h"
#include "core/text/Numbers.h"

namespace kestrane {

namespace {

using print::Align;
using print::Fill;
using print::Font;
using print::FormText;
using print::PrintSurface;
using print::Rect;

Font font(const char* name, double size, bool bold = false, bool underline = false) {
    return Font{name, size, bold, false, underline};
}

// Where a text's box gives it less room than the text needs at its font, the box widens the
// least that holds it: a right-aligned box to the left, any other to the right up to `limit`
// and then to the left.
Rect widened(Rect box, double needed, Align align, double limit) {
    if (needed <= box.width) return box;
    if (align == Align::Right) {
        box.left -= needed - box.width;
    } else {
        const double right = std::min(limit, std::max(box.left + box.width, box.left + needed));
        box.left = std::min(box.left, right - needed);
    }
    box.width = needed;
    return box;
}

// One block drawn with its top-left corner at (left, top); the positions inside are the
// block's own.
class Block {
public:
    // The room a widened box may take on the right: the border less a small inner margin.
    static constexpr double kInnerRight = ReceiptPrinter::kBlockWidth - 120;

    Block(PrintSurface& surface, double left, double top) : s(surface), left_(left), top_(top) {}

    // A text fitted into its box (smaller, then cut).
    void text(Rect box, const Font& f, std::string content, Align align = Align::Left, Fill fill = Fill::None) {
        s.formText(FormText{at(box), std::move(content), f, align, fill});
    }
    // A label or an amount: its box widens until the whole text stands in it at its font.
    void whole(Rect box, const Font& f, std::string content, Align align = Align::Left, Fill fill = Fill::None,
               double limit = kInnerRight) {
        box = widened(box, s.textWidth(f, content), align, limit);
        text(box, f, std::move(content), align, fill);
    }
    void border() { s.box(left_, top_, left_ + ReceiptPrinter::kBlockWidth, top_ + ReceiptPrinter::kBlockHeight); }
    void rule(double x1, double x2, double y) { s.line(left_ + x1, top_ + y, left_ + x2, top_ + y); }

private:
    Rect at(Rect box) const { return Rect{left_ + box.left, top_ + box.top, box.width, box.height}; }

    PrintSurface& s;
    double left_;
    double top_;
};

void drawBlock(PrintSurface& surface, const ReceiptForm& r, double left, double top, double nameTop) {
    const char* verdana = "Verdana";
    const char* comic = "Comic Sans MS";
    // The reference and the paid-to text start here; their labels may widen up to it.
    constexpr double valueLeft = 2100;
    Block b(surface, left, top);
    b.border();
    b.text({1620, nameTop, 6135, 375}, font(verdana, 14.25, true), trimmed(r.landlordName), Align::Centre);
    b.text({1680, 900, 6135, 255}, font(verdana, 8.25), trimmed(r.landlordAddress), Align::Centre);
    b.text({120, 1320, 9195, 495}, font(verdana, 18, false, true), "Receipt", Align::Centre);
    b.whole({6420, 1920, 615, 315}, font(verdana, 9.75), "  Date ", Align::Right);
    b.text({7260, 1920, 1395, 255}, font("MS Sans Serif", 9.75), trimmed(r.date));
    b.whole({900, 2580, 1035, 555}, font(verdana, 9.75), "Received from ", Align::Right);
    b.text({2280, 2580, 4335, 315}, font(comic, 12, true), trimmed(r.tenantName), Align::Left, Fill::LightGrey);
    b.text({2280, 2880, 4335, 255}, font(comic, 9.75), trimmed(r.tenantAddress1), Align::Left, Fill::LightGrey);
    b.text({2280, 3120, 4335, 255}, font(comic, 9.75), trimmed(r.tenantAddress2), Align::Left, Fill::LightGrey);
    b.whole({7320, 2640, 1575, 330}, font("Arial", 12, true), r.amount, Align::Left, Fill::LightGrey);
    b.rule(420, 9120, 3780);
    if (const std::string reference = trimmed(r.reference); !reference.empty()) {
        b.whole({1020, 4080, 915, 255}, font(verdana, 8.25), "Reference ", Align::Left, Fill::None, valueLeft);
        b.text({valueLeft, 4080, 2775, 255}, font(comic, 8.25), reference);
    }
    if (const std::string paidTo = trimmed(r.paidTo); !paidTo.empty()) {
        b.whole({1020, 4380, 915, 315}, font(verdana, 8.25), "Paid up to ", Align::Left, Fill::None, valueLeft);
        b.text({valueLeft, 4380, 2475, 255}, font(comic, 8.25), paidTo);
    }
    b.whole({6060, 4260, 1455, 255}, font(verdana, 8.25), "Account Balance ", Align::Right);
    b.whole({7980, 4260, 1095, 315}, font(comic, 9.75), formatNumber(val(r.balance), "######.00"));
}

}  // namespace

void ReceiptPrinter::printAlone(PrintSurface& surface, const ReceiptForm& receipt) {
    drawBlock(surface, receipt, 720, 600, 480);
    surface.endDocument();
}

void ReceiptPrinter::printTwo(PrintSurface& surface, const ReceiptForm& upper, const ReceiptForm* lower) {
    drawBlock(surface, upper, 600, 600, 420);
    if (lower) drawBlock(surface, *lower, 600, 6360, 480);
    surface.endDocument();
}

bool ReceiptQueue::add(const ReceiptForm& receipt) {
    waiting_.push_back(receipt);
    return printPages(2);
}

bool ReceiptQueue::flush() { return printPages(1); }

bool ReceiptQueue::printPages(std::size_t least) {
    while (waiting_.size() >= least) {
        const std::shared_ptr<PrintSurface> surface = openPage_ ? openPage_() : nullptr;
        if (!surface) return false;
        ReceiptPrinter::printTwo(*surface, waiting_[0], waiting_.size() > 1 ? &waiting_[1] : nullptr);
        waiting_.erase(waiting_.begin(), waiting_.begin() + (waiting_.size() > 1 ? 2 : 1));
    }
    return true;
}

}  // namespace kestrane
