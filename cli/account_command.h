// The command of an account calculator: its input dialog's close check, then
// its schedule from the texts as an accepted OK would leave them in the
// record, given as the saved file, the print or the list-box items. It keeps
// no record of its own between calls and touches no stored input file.
#pragma once

#include <string>

#include "accounts/account_form.h"
#include "cli/report_command.h"

namespace tb {

// `name` is the command-line name ("savings"), `summary` and `flagHelp` what
// the calculator does and what each of its flags is. Offers save (the
// default), print and screen, and csv where `csv` names the table and its
// column titles.
ReportCommand MakeAccountCommand(std::string name, std::string summary,
                                 std::vector<FlagHelp> flagHelp,
                                 const AccountCalculator& calculator, CsvLayout csv = {});

// The account schedule of `texts` as `as` gives it; pure.
RunOutcome RunAccount(const AccountCalculator& calculator, const std::vector<std::string>& texts,
                      OutputKind as);

}  // namespace tb
