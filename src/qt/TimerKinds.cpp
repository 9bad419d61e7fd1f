// Timers: a QTimer the binder makes in the window, running while the model's timer is
// enabled with an interval.
#include <QTimer>
#include <QWidget>

#include "forms/Timer.h"
#include "qt/Binding.h"

namespace kestrane::qt {
namespace {

using forms::Property;

void showTimer(Binding&, forms::Timer& timer, QTimer& qtimer, Property p) {
    if (!shows(p, Property::Enabled) && !shows(p, Property::Interval)) return;
    if (timer.enabled() && timer.interval() > 0)
        qtimer.start(timer.interval());
    else
        qtimer.stop();
}

void listenTimer(Binding& b, forms::Timer& timer, QTimer& qtimer) {
    QObject::connect(&qtimer, &QTimer::timeout, &b, [&b, &timer] { b.person([&] { timer.fire(); }); });
}

}  // namespace

void addTimerKinds(std::vector<WidgetKind>& kinds) {
    WidgetKind made;
    made.widgetState = false;
    made.make = [](QWidget& window) -> QObject* { return new QTimer(&window); };
    kinds.push_back(Pairing<forms::Timer, QTimer>::kind<showTimer, listenTimer>(made));
}

}  // namespace kestrane::qt
