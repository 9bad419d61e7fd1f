/*
 * Runs the conversion of earlier data for the window's session and tells the person each result.
 */
#include "app/EarlierDataStep.h"

#include "core/Version.h"
#include "store/EarlierData.h"

namespace kestrane {

void bringDataUpToDate(Window& window, LandlordRecord& copy) {
    // The program's version stands unless the conversion reports a data version of its own.
    copy.DataVersion = version::numberText();
    const auto done = earlierData::bringUpToDate(window.session.store, window.session.log);
    if (!done.dataVersion.empty()) copy.DataVersion = done.dataVersion;
    for (const auto& text : done.converted) window.tell(text, forms::MsgButtons::OK, forms::MsgIcon::Information);
    for (const auto& text : done.failed) window.tell(text, forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
}

}  // namespace kestrane
