// The windows of the administration subsystem.
#include "admin/BackUpfrm2.h"
#include "admin/ConfigMessagefrm.h"
#include "admin/ConfigureFrm.h"
#include "admin/ExportFrm.h"
#include "admin/LandlordEditFrm.h"
#include "admin/PassWordEnterFrm.h"
#include "admin/PassWordFrm.h"
#include "admin/Restorefrm.h"
#include "app/WindowTypes.h"

namespace kestrane {

// Registers the eight administration windows, each under the name its constructor gives Window.
// BackUpfrm2, for example, passes "BackUpfrm2", so a registered name and its type stay paired.
void addAdminWindows(WindowTypes& types) {
    types.add<PassWordFrm>("PassWordFrm");
    types.add<ConfigureFrm>("ConfigureFrm");
    types.add<ConfigMessagefrm>("ConfigMessagefrm");
    types.add<PassWordEnterFrm>("PassWordEnterFrm");
    types.add<BackUpfrm2>("BackUpfrm2");
    types.add<Restorefrm>("Restorefrm");
    types.add<ExportFrm>("ExportFrm");
    types.add<LandlordEditFrm>("LandlordEditFrm");
}

}  // namespace kestrane
