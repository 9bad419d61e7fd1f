// The windows of the property subsystem.
#include "app/WindowTypes.h"
#include "property/GlobalEditFrm.h"
#include "property/GlobalMessageAwareFrm.h"
#include "property/PropertyDefinedFrm.h"
#include "property/PropertyEditFrm.h"
#include "property/TenantDefinedFrm.h"
#include "property/TenantFrm.h"
#include "property/TenantSortOptions.h"
#include "property/frmChangeMessage.h"

namespace kestrane {

// Registers the eight window types of the property subsystem with types, each under its class name
// as a string, one add call per type; a name changed here changes the string that type is
// registered under.
void addPropertyWindows(WindowTypes& types) {
    types.add<PropertyEditFrm>("PropertyEditFrm");
    types.add<PropertyDefinedFrm>("PropertyDefinedFrm");
    types.add<frmChangeMessage>("frmChangeMessage");
    types.add<GlobalEditFrm>("GlobalEditFrm");
    types.add<GlobalMessageAwareFrm>("GlobalMessageAwareFrm");
    types.add<TenantFrm>("TenantFrm");
    types.add<TenantDefinedFrm>("TenantDefinedFrm");
    types.add<TenantSortOptions>("TenantSortOptions");
}

}  // namespace kestrane
