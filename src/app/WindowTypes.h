#pragma once
// The registry of the program's window types: each by its name, which is also the name of its
// layout, with the way to reach that window in a run. Each subsystem lists its windows in one
// file of its own (admin/AdminWindows.cpp, property/PropertyWindows.cpp), one line a window;
// the front end gathers the lists (qt/ProgramWindows.h). Windows the person never sees, which
// have no layout, are not listed.
#include <string>
#include <vector>

#include "app/App.h"

namespace kestrane {

struct WindowType {
    std::string name;
    // The run's window of this type, made the first time it is asked for.
    forms::Form& (*window)(App&);
};

class WindowTypes {
public:
    template <class F>
    void add(std::string name) {
        types_.push_back(WindowType{std::move(name), [](App& app) -> forms::Form& { return app.window<F>(); }});
    }
    const std::vector<WindowType>& all() const { return types_; }

private:
    std::vector<WindowType> types_;
};

}  // namespace kestrane
