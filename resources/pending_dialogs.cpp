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
    {4, "Tallybrook Help"},
    {14, "About "},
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
