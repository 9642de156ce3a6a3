// The calculators of `tallybrook-report`, one line each, in the order of the
// usage text.
#include "accounts/cd.h"
#include "accounts/fund.h"
#include "accounts/ira.h"
#include "accounts/savings.h"
#include "cli/account_command.h"
#include "cli/allocation_command.h"
#include "cli/loan_commands.h"
#include "cli/report_command.h"

namespace tb {

const char* OutputName(OutputKind kind) {
  switch (kind) {
    case OutputKind::Save:
      return "save";
    case OutputKind::Print:
      return "print";
    case OutputKind::Screen:
      return "screen";
  }
  return "";
}

const std::vector<ReportCommand>& ReportCommands() {
  static const std::vector<ReportCommand> commands{
      MakeAccountCommand("savings", "Save / SaveSchedule", SavingsCalculator()),
      MakeAccountCommand("cd", "CD / CDSchedule", CDCalculator()),
      MakeAccountCommand("fund", "fund / fundschedule", FundCalculator()),
      MakeAccountCommand("ira", "ira / iraschedule", IraCalculator()),
      MakeLoanCommand(),
      MakeAmortizationCommand(),
      MakeComparisonCommand(),
      MakeAllocationCommand(),
  };
  return commands;
}

}  // namespace tb
