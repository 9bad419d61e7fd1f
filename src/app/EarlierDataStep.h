#pragma once
// The main window's load brings the company's data of earlier versions up to date (see
// store/EarlierData.h), for the company in use and again after a change of company.
#include "app/Window.h"
#include "core/records/LandlordRecord.h"

namespace kestrane {

// `copy`, the window's configuration record, takes the program's version number ("6.4"), or
// the data version a conversion wrote. Each conversion that ran or failed is told.
void bringDataUpToDate(Window& window, LandlordRecord& copy);

}  // namespace kestrane
