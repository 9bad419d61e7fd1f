#include "app/App.h"

#include "forms/Form.h"
#include "property/MainWindow.h"
