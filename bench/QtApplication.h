#pragma once
// The one Qt application of the benchmarks, on the offscreen platform.
#include <QApplication>
#include <cstdlib>

namespace kestrane::bench {

inline QApplication& qtApplication() {
    static int argc = 1;
    static char name[] = "kestrane_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(argc, argv);
    return app;
}

}  // namespace kestrane::bench
