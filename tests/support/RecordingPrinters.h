#pragma once
// A printer port for tests: every output opened (a printer, or a PDF file) is counted and drawn
// on a recording surface, and so is every preview.
#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "print/PrinterPort.h"
#include "print/RecordingSurface.h"

namespace kestrane::test {

class RecordingPrinters final : public print::PrinterPort {
public:
    std::unique_ptr<print::PrintSurface> open(const print::PrintTarget& target) override {
        targets.push_back(target);
        auto surface = std::make_unique<print::RecordingSurface>();
        surface->keepIn(documents.emplace_back());
        return surface;
    }
    struct Preview {
        std::string title;
        print::Paper paper = print::Paper::Local;
        std::vector<print::PrintOp> drawn;
    };
    void preview(const std::string& title, print::Paper paper, const print::Drawing& draw) override {
        auto& shown = previews.emplace_back(Preview{title, paper, {}});
        print::RecordingSurface surface;
        surface.keepIn(shown.drawn);
        draw(surface);
    }
    std::deque<Preview> previews;

    // The texts output n (from 0) printed, fixed-form texts among them, in order.
    std::vector<std::string> texts(std::size_t n) const {
        std::vector<std::string> out;
        for (const auto& op : documents.at(n)) {
            if (const auto* text = std::get_if<print::TextOp>(&op)) out.push_back(text->text);
            if (const auto* form = std::get_if<print::FormTextOp>(&op)) out.push_back(form->text);
        }
        return out;
    }
    // Where each output went, in the order opened.
    std::vector<print::PrintTarget> targets;
    // What each output drew so far, also once its surface has gone.
    std::deque<std::vector<print::PrintOp>> documents;
    // The documents ended (a bill, a page of receipts) in every output.
    int ended() const { return count<print::EndDocumentOp>(); }
    // The pages finished in every output: each ended document, and each page that a further
    // page followed.
    int pages() const { return ended() + count<print::NewPageOp>(); }

private:
    template <class Op>
    int count() const {
        long n = 0;
        for (const auto& output : documents)
            n += std::count_if(output.begin(), output.end(),
                               [](const print::PrintOp& op) { return std::holds_alternative<Op>(op); });
        return static_cast<int>(n);
    }
};

}  // namespace kestrane::test
