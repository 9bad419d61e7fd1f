#pragma once
// The one generic binder: every control of a form model to the object of its window whose
// objectName is the control's name, by the table of widget kinds.
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "forms/Form.h"
#include "qt/Binding.h"

namespace kestrane::qt {

// Controls with no object of a matching kind in the window are left out; in debug builds
// they are named on stderr when `warn` is set.
std::vector<std::unique_ptr<Binding>> bindControls(forms::Form& form, QWidget& window, bool warn = true);

// The names of the form's controls that bindControls would leave out, in the form's order.
std::vector<std::string> unboundControls(const forms::Form& form, const QWidget& window);

// The object of the window that bindControls binds the control to; null when it leaves the
// control out or makes the object itself (a timer).
QObject* boundObject(const forms::Control& control, const QWidget& window);

}  // namespace kestrane::qt
