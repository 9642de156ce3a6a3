// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Three scenarios of one loan under the lender's terms, as the comparison's
// tests set them side by side: 200,000 at 6 % over 30 years from
// February 2027 paid monthly ("monthly.toml"), accelerated biweekly
// ("biweekly.toml") and monthly with 20,000 paid on 2030-02-01 ("lump.toml"),
// written into the working folder.
#pragma once

#include <fstream>
#include <string>

namespace tb::test {

inline const std::string kTermsLoanScenario =
    "calculator = \"amortization\"\n[inputs]\nrate = \"6\"\namount = \"200000\"\n"
    "month = \"2\"\nterm = \"360\"\nyear = \"2027\"\n[terms]\nfirst-date = \"2027-02-01\"\n";

inline void WriteTermsScenarios() {
  std::ofstream("monthly.toml") << "name = \"Monthly\"\n" << kTermsLoanScenario;
  std::ofstream("biweekly.toml") << "name = \"Biweekly\"\n"
                                 << kTermsLoanScenario << "frequency = \"accelerated-biweekly\"\n";
  std::ofstream("lump.toml") << "name = \"Lump sum\"\n"
                             << kTermsLoanScenario
                             << "[[terms.lump]]\ndate = \"2030-02-01\"\namount = \"20000\"\n";
}

}  // namespace tb::test
