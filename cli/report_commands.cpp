// The calculators of `tallybrook-report`, one line each, in the order of the
// usage text.
#include "accounts/acct401k.h"
#include "accounts/cd.h"
#include "accounts/defcomp.h"
#include "accounts/fund.h"
#include "accounts/ira.h"
#include "accounts/payout.h"
#include "accounts/savings.h"
#include "cli/account_command.h"
#include "cli/allocation_command.h"
#include "cli/loan_commands.h"
#include "cli/qualifier_command.h"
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
      MakeAccountCommand("savings", "Save / SaveSchedule", SavingsCalculator(),
                         {101, {"Year:", "Gain for Year:", "Account Balance:"}}),
      MakeAccountCommand("cd", "CD / CDSchedule", CDCalculator(),
                         {101, {"Month:", "Gain for month:", "Total gain:", "Account balance:"}}),
      MakeAccountCommand("fund", "fund / fundschedule", FundCalculator(),
                         {102, {"Year:", "Total Invested:", "Gain for Year:", "Account Balance:"}}),
      MakeAccountCommand("ira", "ira / iraschedule", IraCalculator(),
                         {102, {"Year:", "Total deposits:", "Gain for year:", "Account balance:"}}),
      MakeAccountCommand("401k", "acct401k / schd401k", Acct401kCalculator(),
                         {102,
                          {"Year:", "Contributed:  (by you)", "Contributed:  (by employer)",
                           "Gain for year:", "Acct balance:"}}),
      MakeAccountCommand(
          "defcomp", "Defcmp_data / DefcompSch", DefcompCalculator(),
          {101, {"Year:        ", "Total Investment:", "Gain for Year:", "Total Balance:"}}),
      // The years box stands apart from the table and is no column of it.
      MakeAccountCommand("payout", "payout / payschd", PayoutCalculator(),
                         {101,
                          {"Year:", "Annual income in inflation adjusted dollars:",
                           "Gain for year:", "Account balance:"}}),
      MakeAllocationCommand(),
      MakeLoanCommand(),
      MakeAmortizationCommand(),
      MakeComparisonCommand(),
      MakeQualifierCommand(),
  };
  return commands;
}

}  // namespace tb
