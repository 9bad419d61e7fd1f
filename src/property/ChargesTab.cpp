#include "property/ChargesTab.h"

#include "property/PropertyEditFrm.h"

namespace kestrane {

ChargesTab::ChargesTab(PropertyEditFrm& w) : form(w), w_(w) {}

void ChargesTab::fill() {}

bool ChargesTab::save() { return true; }

void ChargesTab::cancel() { fill(); }

void ChargesTab::checkChanges() {}

}  // namespace kestrane
