#pragma once
// A model's file filter, pairs of description and patterns separated by bars
// ("Text files (*.txt)|*.txt|All files|*.*"), as a QFileDialog filter
// ("Text files (*.txt);;All files (*.*)").
#include <QString>
#include <string_view>

namespace kestrane::qt {

QString qtFileFilter(std::string_view filter);

}  // namespace kestrane::qt
