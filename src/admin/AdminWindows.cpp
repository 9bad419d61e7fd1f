// The windows of the administration subsystem.
#include "admin/PassWordFrm.h"
#include "app/WindowTypes.h"

namespace kestrane {

void addAdminWindows(WindowTypes& types) { types.add<PassWordFrm>("PassWordFrm"); }

}  // namespace kestrane
