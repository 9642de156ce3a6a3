#include "app/launcher_commands.h"

#include <array>

#include "accounts/acct401k_input_dialog.h"
#include "accounts/acct401k_schedule_dialog.h"
#include "accounts/cd_input_dialog.h"
#include "accounts/cd_schedule_dialog.h"
#include "accounts/defcomp_input_dialog.h"
#include "accounts/defcomp_schedule_dialog.h"
#include "accounts/fund_input_dialog.h"
#include "accounts/fund_schedule_dialog.h"
#include "accounts/ira_input_dialog.h"
#include "accounts/ira_schedule_dialog.h"
#include "accounts/payout_input_dialog.h"
#include "accounts/payout_schedule_dialog.h"
#include "accounts/savings_input_dialog.h"
#include "accounts/savings_schedule_dialog.h"
#include "loans/amort_schedule_dialog.h"
#include "loans/loan_amort_dialog.h"
#include "loans/loan_qual_dialog.h"
#include "shell/about_dialog.h"
#include "shell/helpbox_dialog.h"

namespace tb {
namespace {

template <typename D>
std::unique_ptr<Dialog> Make(QWidget* parent, int resource) {
  return std::make_unique<D>(parent, resource);
}

struct Command {
  int control;
  int resource;
  std::unique_ptr<Dialog> (*make)(QWidget* parent, int resource);
};

// Control, the dialog resource it opens and the dialog's class, in the
// launcher's order.
constexpr Command kCommands[] = {
    {101, 1, Make<Defcmp_data>}, {102, 2, Make<DefcompSch>},
    {103, 3, Make<LoanAmort>},   {104, 15, Make<AmortSchedule>},
    {105, 5, Make<fund>},        {106, 6, Make<fundschedule>},
    {107, 8, Make<Save>},        {108, 9, Make<SaveSchedule>},
    {109, 11, Make<CDSchedule>}, {110, 10, Make<CD>},
    {111, 4, Make<helpbox>},     {112, 14, Make<about>},
    {114, 21, Make<ira>},        {115, 22, Make<iraschedule>},
    {116, 23, Make<acct401k>},   {117, 25, Make<payout>},
    {118, 24, Make<schd401k>},   {119, 26, Make<payschd>},
    {123, 30, Make<loanqual>},
};

constexpr auto kControls = [] {
  std::array<int, std::size(kCommands)> controls{};
  for (std::size_t i = 0; i < controls.size(); ++i) controls[i] = kCommands[i].control;
  return controls;
}();

const Command* Find(int control) {
  for (const Command& c : kCommands)
    if (c.control == control) return &c;
  return nullptr;
}

}  // namespace

int LauncherDialogResource(int control) {
  const Command* c = Find(control);
  return c ? c->resource : 0;
}

const int* LauncherCommands(int* count) {
  *count = static_cast<int>(kControls.size());
  return kControls.data();
}

std::unique_ptr<Dialog> MakeLauncherDialog(int control, QWidget* parent) {
  const Command* c = Find(control);
  return c ? c->make(parent, c->resource) : nullptr;
}

}  // namespace tb
