#include "accounts/payout_schedule_dialog.h"

#include "accounts/payout.h"

namespace tb {

payschd::payschd(QWidget* parent, int resourceId)
    : AccountScheduleDialog(parent, resourceId, PayoutCalculator()) {}

}  // namespace tb
