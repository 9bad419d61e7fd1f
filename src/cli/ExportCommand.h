#pragma once
// kestrane-cli export: the export window's file without the window.
#include <iosfwd>
#include <string>
#include <vector>

#include "core/platform/Clock.h"

namespace kestrane::cli {

// `export tenants|properties [--columns NAME,NAME...] --out FILE`: writes the tenants or the
// properties to FILE as the export window does, with the named columns (the check boxes'
// captions in lower case, blanks as hyphens) or the window's ticked ones. FILE is replaced.
int runExport(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err);

}  // namespace kestrane::cli
