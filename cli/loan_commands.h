// The loan amortization's commands of `tallybrook-report`: `loan` (the
// Calculate button of the input dialog), `amortization` (the schedule) and
// `comparison` (the additional-principal comparison). Each runs the input
// dialog's checks on the box texts and then the core's texts; none keeps a
// record between calls or touches "loandat.dll".
#pragma once

#include <string>
#include <vector>

#include "cli/report_command.h"

namespace tb {

ReportCommand MakeLoanCommand();
ReportCommand MakeAmortizationCommand();
ReportCommand MakeComparisonCommand();

// The runs themselves, pure: `texts` are the sixteen boxes in record order.
RunOutcome RunLoan(const std::vector<std::string>& texts);
// `paymentGiven`: --payment was on the command line (perhaps empty); without
// it Calculate finds the payment first.
RunOutcome RunAmortization(const std::vector<std::string>& texts, bool paymentGiven, OutputKind as);
RunOutcome RunComparison(const std::vector<std::string>& texts, bool paymentGiven);

}  // namespace tb
