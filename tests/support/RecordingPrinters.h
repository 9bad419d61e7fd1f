#pragma once
// A printer port for tests: every document opened is counted and drawn on a recording surface.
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
    // The texts of document n (from 0), in the order printed.
    std::vector<std::string> texts(std::size_t n) const {
        std::vector<std::string> out;
        for (const auto& op : documents.at(n))
            if (const auto* text = std::get_if<print::TextOp>(&op)) out.push_back(text->text);
        return out;
    }
    std::vector<print::PrintTarget> targets;
    // What each document drew, once its surface has gone.
    std::deque<std::vector<print::PrintOp>> documents;
    int pages() const { return static_cast<int>(targets.size()); }
};

}  // namespace kestrane::test
