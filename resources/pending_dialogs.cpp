// Templates of the calculator dialogs whose own layout is not yet built: a
// plain window with the dialog's caption that closes with OK or Escape.
// Each is removed from this list when its calculator is built.
#include "platform/resource.h"

namespace tb {
namespace {

struct Pending {
  int id;
  const char* caption;
};

constexpr Pending kPending[] = {
    {1, "Deferred Compensation Data Input"},
    {2, "Deferred Compensation Schedule"},
    {5, "Mutual Fund Data Input"},
    {6, "Mutual Fund Schedule"},
    {10, "Certificate of Deposit Data Input"},
    {11, "Certificate of Deposit Schedule"},
    {21, "IRA Data Input"},
    {22, "IRA Schedule"},
    {23, "401K Data Input"},
    {24, "401k Schedule"},
    {25, "Pay-Out Account Data Input"},
    {26, "Pay-Out Account Schedule"},
    {30, "Home Loan Qualifier"},
};

bool RegisterPending() {
  for (const Pending& p : kPending) {
    if (FindDialogTemplate(p.id)) continue;  // the real template is there
    RegisterDialogTemplate({p.id,
                            p.caption,
                            DialogFont::TimesNewRoman10,
                            0,
                            0,
                            180,
                            60,
                            true,
                            false,
                            {
                                {-1, ControlKind::CenteredText, p.caption, 10, 10, 160, 10},
                                {-1, ControlKind::CenteredText,
                                 "This calculator is not available yet.", 10, 22, 160, 10},
                                {1, ControlKind::PushButton, "OK", 65, 38, 50, 14},
                            }});
  }
  return true;
}

const bool registered = RegisterPending();

}  // namespace
}  // namespace tb
