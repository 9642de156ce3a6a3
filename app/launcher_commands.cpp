#include "app/launcher_commands.h"

#include "accounts/savings_input_dialog.h"
#include "accounts/savings_schedule_dialog.h"
#include "app/pending_dialog.h"
#include "loans/amort_schedule_dialog.h"
#include "loans/loan_amort_dialog.h"
#include "shell/about_dialog.h"
#include "shell/helpbox_dialog.h"

namespace tb {
namespace {

struct Command {
  int control;
  int resource;
};

// Control, dialog resource. Each calculator's class replaces the pending
// dialog in MakeLauncherDialog when it is built.
constexpr Command kCommands[] = {
    {101, 1},  {102, 2},  {103, 3},  {104, 15}, {105, 5},  {106, 6},  {107, 8},
    {108, 9},  {109, 11}, {110, 10}, {111, 4},  {112, 14}, {114, 21}, {115, 22},
    {116, 23}, {117, 25}, {118, 24}, {119, 26}, {123, 30},
};

constexpr int kControls[] = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110,
                             111, 112, 114, 115, 116, 117, 118, 119, 123};

}  // namespace

int LauncherDialogResource(int control) {
  for (const Command& c : kCommands)
    if (c.control == control) return c.resource;
  return 0;
}

const int* LauncherCommands(int* count) {
  *count = static_cast<int>(std::size(kControls));
  return kControls;
}

std::unique_ptr<Dialog> MakeLauncherDialog(int control, QWidget* parent) {
  const int resource = LauncherDialogResource(control);
  if (resource == 0) return nullptr;
  switch (control) {
    case 103:
      return std::make_unique<LoanAmort>(parent, 3);
    case 104:
      return std::make_unique<AmortSchedule>(parent, 15);
    case 107:
      return std::make_unique<Save>(parent, 8);
    case 108:
      return std::make_unique<SaveSchedule>(parent, 9);
    case 111:
      return std::make_unique<helpbox>(parent, 4);
    case 112:
      return std::make_unique<about>(parent, 14);
    default:
      return std::make_unique<PendingDialog>(parent, resource);
  }
}

}  // namespace tb
