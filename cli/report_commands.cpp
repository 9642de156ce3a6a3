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

// Gathers the calculators into one table that is built at the first call of ReportCommands and
// shared from then on. Each entry comes from a function that joins a name, a summary and the help
// lines of the flags; for the account calculators the calculator itself and its CSV layout are
// passed in here too. The help tables are namespace-level vectors filled at program start, so
// ReportCommands must not be called from the initialiser of another file's global, which may run
// before them. OutputName stands apart from the table and gives an output kind its word.
const char* OutputName(OutputKind kind) {
  switch (kind) {
    // There is no default branch, so that a compiler that checks switches can warn when a new kind
    // has no word here.
    case OutputKind::Save:
      return "save";
    case OutputKind::Print:
      return "print";
    case OutputKind::Screen:
      return "screen";
  }
  // Reached only by a value outside the named kinds. The result is never null, so a caller can
  // build a string from it.
  return "";
}

namespace {

// What each account calculator's flags are, one table per calculator.

const std::vector<FlagHelp> kSavingsHelp = {
    {"balance", "initial balance"},      {"rate", "yearly interest rate in percent (4 is 4%)"},
    {"deposit", "monthly deposit"},      {"tax", "tax rate on the interest (optional, 28 is 28%)"},
    {"years", "number of years saving"},
};

// A line is tied to its flag by the word alone. A misspelt word still compiles, but the flag it
// was meant for then has no text in the usage.
const std::vector<FlagHelp> kCdHelp = {
    {"rate", "yearly interest rate in percent (5 is 5%)"},
    {"months", "term in months"},
    {"balance", "initial balance"},
};

const std::vector<FlagHelp> kFundHelp = {
    {"deposit", "monthly contribution"},
    {"balance", "initial balance"},
    {"rate", "estimated yearly rate of return (7 is 7%)"},
    {"tax", "tax rate on the gains (optional, 15 is 15%)"},
    {"years", "number of years in the fund"},
};

// The contribution is yearly here but per pay period in the 401k table, so the two cannot share a
// text.
const std::vector<FlagHelp> kIraHelp = {
    {"contribution", "yearly contribution"},
    {"balance", "initial balance"},
    {"rate", "yearly interest rate in percent (8 is 8%)"},
    {"years", "number of years in the account"},
};

// The text of limit promises that there is no match without it, so a change to how the calculator
// treats an empty limit must be carried over to this line.
const std::vector<FlagHelp> k401kHelp = {
    {"contribution", "your contribution per pay period"},
    {"rate", "estimated yearly interest rate (8 is 8%)"},
    {"limit",
     "contribution per pay period up to which the employer matches (150 is $150; without it, no "
     "match)"},
    {"periods", "pay periods per year"},
    {"match", "percent of your contribution that the employer matches (optional, 50 is 50%)"},
    {"years", "number of years you contribute"},
    {"balance", "initial balance"},
};

const std::vector<FlagHelp> kDefcompHelp = {
    {"balance", "initial balance"},
    {"deferral", "amount deferred per pay period"},
    {"periods", "pay periods per year"},
    {"rate", "estimated yearly interest rate (10 is 10%)"},
    {"years", "number of years you defer pay"},
};

// No line asks for a number of years, since how long the money lasts is what this command works
// out.
const std::vector<FlagHelp> kPayoutHelp = {
    {"balance", "initial balance"},
    {"payout", "amount withdrawn every year"},
    {"rate", "estimated yearly interest rate (6 is 6%)"},
    {"inflation", "estimated yearly inflation rate (3 is 3%)"},
};

}  // namespace

// The static is built once, even if threads race for the first call, and lives until the program
// ends, so a reference to an entry stays valid.
const std::vector<ReportCommand>& ReportCommands() {
  // The number that opens a CSV layout must be the list box of that calculator's own schedule, 101
  // for some and 102 for others. The titles after it must match the cells of a row in count and
  // order: the savings layout, with three titles, is for rows of three cells.
  static const std::vector<ReportCommand> commands{
      MakeAccountCommand("savings",
                         "A savings account year by year: a balance and a monthly deposit earn "
                         "interest, less an optional tax on it",
                         kSavingsHelp, SavingsCalculator(),
                         {101, {"Year:", "Gain for Year:", "Account Balance:"}}),
      MakeAccountCommand("cd", "A certificate of deposit month by month, compounded monthly",
                         kCdHelp, CDCalculator(),
                         {101, {"Month:", "Gain for month:", "Total gain:", "Account balance:"}}),
      MakeAccountCommand("fund",
                         "A mutual fund year by year: a monthly contribution and its gains, "
                         "after an optional tax on them",
                         kFundHelp, FundCalculator(),
                         {102, {"Year:", "Total Invested:", "Gain for Year:", "Account Balance:"}}),
      MakeAccountCommand("ira",
                         "An individual retirement account (IRA) year by year, with a yearly "
                         "contribution",
                         kIraHelp, IraCalculator(),
                         {102, {"Year:", "Total deposits:", "Gain for year:", "Account balance:"}}),
      MakeAccountCommand("401k",
                         "A 401K account year by year: contributions every pay period and the "
                         "employer's match of them",
                         k401kHelp, Acct401kCalculator(),
                         {102,
                          {"Year:", "Contributed:  (by you)", "Contributed:  (by employer)",
                           "Gain for year:", "Acct balance:"}}),
      MakeAccountCommand(
          "defcomp",
          "A deferred compensation account year by year, with an amount deferred from every pay",
          kDefcompHelp, DefcompCalculator(),
          {101, {"Year:        ", "Total Investment:", "Gain for Year:", "Total Balance:"}}),
      // The years box stands apart from the table and is no column of it.
      MakeAccountCommand("payout",
                         "How long an account lasts when the same amount is withdrawn every "
                         "year, and what that amount is worth after inflation",
                         kPayoutHelp, PayoutCalculator(),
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
