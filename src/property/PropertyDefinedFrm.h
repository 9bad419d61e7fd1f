#pragma once
// "Property Info.": eight label and value pairs of the user's own for a property.
#include "app/PropertyRecords.h"
#include "property/InfoPairsWindow.h"

namespace kestrane {

class PropertyDefinedFrm : public InfoPairsWindow {
public:
    explicit PropertyDefinedFrm(App& a);

protected:
    void Form_Load() override;
    void saveInfo() override;

private:
    // The property the window was opened for.
    int property_ = 0;
    PropertyRecords properties_{*this};
};

}  // namespace kestrane
