#include "accounts/defcomp_schedule_dialog.h"

#include "accounts/defcomp.h"

namespace tb {

DefcompSch::DefcompSch(QWidget* parent, int resourceId)
    : AccountScheduleDialog(parent, resourceId, DefcompCalculator()) {}

}  // namespace tb
