#pragma once
// The help pages the main window's menus and getting-started panel open.
#include <string>

namespace kestrane::help {

inline const std::string GettingStarted = "getting-started.html";

}  // namespace kestrane::help
