#pragma once
// Tab 2 of the main window: the property's three permanent and three one-time charges with
// their tax and totals, and the list of one-time charge descriptions.
#include "core/records/PropertyRecord.h"
#include "forms/Controls.h"

namespace kestrane {

class PropertyEditFrm;

class ChargesTab {
public:
    explicit ChargesTab(PropertyEditFrm& w);

    forms::Form& form;

    void fill();
    bool save();
    void cancel();
    void checkChanges();

private:
    PropertyEditFrm& w_;
    PropertyRecord record_;
};

}  // namespace kestrane
