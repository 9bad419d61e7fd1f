#pragma once
// A printer port for tests: every document opened is counted and drawn on a recording surface.
#include <memory>
#include <vector>

#include "print/PrinterPort.h"
#include "print/RecordingSurface.h"

namespace kestrane::test {

class RecordingPrinters final : public print::PrinterPort {
public:
    std::unique_ptr<print::PrintSurface> open(const print::PrintTarget& target) override {
        targets.push_back(target);
        return std::make_unique<print::RecordingSurface>();
    }
    std::vector<print::PrintTarget> targets;
    int pages() const { return static_cast<int>(targets.size()); }
};

}  // namespace kestrane::test
