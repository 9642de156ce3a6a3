#include "accounts/fund_schedule_dialog.h"

#include "accounts/fund.h"

namespace tb {

fundschedule::fundschedule(QWidget* parent, int resourceId)
    : AccountScheduleDialog(parent, resourceId, FundCalculator()) {}

}  // namespace tb
