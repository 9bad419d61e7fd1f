// The date and number readers: the short date forms, Val, the typed numbers of the boxes, the
// masks and the stored singles.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/platform/ShortDateForm.h"
#include "core/text/DateText.h"
#include "core/text/NumberEntry.h"
#include "core/text/Numbers.h"

using namespace kestrane;

// Feeds the same bytes to every date and number reader, so that each reader meets arbitrary text,
// including empty and non-text bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The bytes are parsed under each of the three date orders, and a date that parses is
    // formatted back, so the formatter sees every date the parser can yield.
    for (auto order : {DateOrder::MonthDayYear, DateOrder::DayMonthYear, DateOrder::YearMonthDay}) {
        const ShortDateForm form(order, '/');
        if (const auto date = form.parse(text)) (void)form.format(*date);
    }
    (void)monthFromName(text);
    const double v = val(text);
    // Whatever double val reads out of the text goes through masks of different widths.
    for (const char* mask : {"####.00", "#######.00", "0.00"}) (void)formatNumber(v, mask);
    (void)roundCents(v);
    (void)leadingNumber(text);
    (void)boxValue(text);
    if (const auto n = readEnteredNumber(text)) (void)formatNumber(n->value, "#####.00");
    // The guard keeps both copies below within the input, since eight bytes hold the double and
    // the single. Each copy takes its bytes from the start of the input.
    if (size >= 8) {
        double stored = 0;
        std::memcpy(&stored, data, sizeof stored);
        (void)fromOleDate(stored);
        float single = 0;
        std::memcpy(&single, data, sizeof single);
        (void)singleValue(single);
        (void)singleText(single);
    }
    return 0;
}
