#pragma once
// The check every printed page must pass: no rule or box edge runs through a text, no text runs
// out of its box, off the printable area or into another text or a picture, and the printable
// area keeps at least half a centimetre from every edge of the paper.
#include <string>
#include <vector>

#include "print/PrintRecord.h"

namespace kestrane::print {

// Half a centimetre in twips: the least margin a printer is sure to print inside.
inline constexpr double kLeastMargin = 283.4;

// Each problem as a line naming the page and the marks, in page order; none for a sound record.
std::vector<std::string> pageProblems(const PrintRecord& record);

}  // namespace kestrane::print
