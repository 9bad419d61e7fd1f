/*
 * Builds the table of widget kinds once, on the first call, and keeps it for the run, with timer
 * kinds first and display kinds last.
 */
#include "qt/WidgetKind.h"

namespace kestrane::qt {

const std::vector<WidgetKind>& widgetKinds() {
    static const std::vector<WidgetKind> kinds = [] {
        std::vector<WidgetKind> all;
        addTimerKinds(all);
        addChartKinds(all);
        addTextKinds(all);
        addButtonKinds(all);
        addListKinds(all);
        addTabKinds(all);
        addMenuKinds(all);
        addDisplayKinds(all);
        return all;
    }();
    return kinds;
}

}  // namespace kestrane::qt
