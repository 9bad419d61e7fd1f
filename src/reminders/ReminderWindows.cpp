// The windows of the reminders subsystem.
#include "app/WindowTypes.h"
#include "reminders/ReminderEditFrmNew.h"
#include "reminders/ReminderViewFrm.h"

namespace kestrane {

void addReminderWindows(WindowTypes& types) {
    types.add<ReminderViewFrm>("ReminderViewFrm");
    types.add<ReminderEditFrmNew>("ReminderEditFrmNew");
}

}  // namespace kestrane
