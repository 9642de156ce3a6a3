#include "accounts/acct401k_schedule_dialog.h"

#include "accounts/acct401k.h"

namespace tb {

schd401k::schd401k(QWidget* parent, int resourceId)
    : AccountScheduleDialog(parent, resourceId, Acct401kCalculator()) {}

}  // namespace tb
