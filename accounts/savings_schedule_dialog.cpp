#include "accounts/savings_schedule_dialog.h"

#include "accounts/savings.h"

namespace tb {

SaveSchedule::SaveSchedule(QWidget* parent, int resourceId)
    : AccountScheduleDialog(parent, resourceId, SavingsCalculator()) {}

}  // namespace tb
