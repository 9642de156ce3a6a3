#include "accounts/ira_schedule_dialog.h"

#include "accounts/ira.h"

namespace tb {

iraschedule::iraschedule(QWidget* parent, int resourceId)
    : AccountScheduleDialog(parent, resourceId, IraCalculator()) {}

}  // namespace tb
