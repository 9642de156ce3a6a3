/*
 * Places the dialog on the desktop and leaves everything else to Dialog.
 */
#include "app/pending_dialog.h"

#include "controls/placement.h"

namespace tb {

PendingDialog::PendingDialog(QWidget* parent, int resourceId) : Dialog(parent, resourceId) {}

void PendingDialog::SetupWindow() { PlaceOnDesktop(*this, 0, 0); }

}  // namespace tb
