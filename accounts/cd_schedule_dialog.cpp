#include "accounts/cd_schedule_dialog.h"

#include "accounts/cd.h"

namespace tb {

CDSchedule::CDSchedule(QWidget* parent, int resourceId)
    : AccountScheduleDialog(parent, resourceId, CDCalculator()) {}

}  // namespace tb
