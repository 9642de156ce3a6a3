// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Every calculator as the fault tests meet it: its input dialog with the
// worked figures to type, and the buttons that print and save its reports.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "accounts/account_schedule_dialog.h"
#include "accounts/acct401k.h"
#include "accounts/asset_allocation.h"
#include "accounts/asset_allocation_dialog.h"
#include "accounts/cd.h"
#include "accounts/defcomp.h"
#include "accounts/fund.h"
#include "accounts/ira.h"
#include "accounts/payout.h"
#include "accounts/savings.h"
#include "app/launcher_commands.h"
#include "loans/loan_input.h"
#include "loans/loan_qualifier.h"
#include "platform/dialog.h"
#include "storage/input_form.h"

namespace tb::test {

// One calculator: its input dialog with the worked figures typed, and where
// its reports are printed and saved from.
struct Calculator {
  const char* name;
  std::function<std::unique_ptr<Dialog>()> input;
  const InputForm& form;
  std::vector<std::pair<int, const char*>> typed;
  std::function<std::unique_ptr<Dialog>()> schedule;  // empty: reports from the input dialog
  int printButton;                                    // 0: prints nothing
  int saveButton;                                     // 0: saves nothing
  int calculateButton = 0;  // pressed before OK where it is what stores the figures
};

inline std::function<std::unique_ptr<Dialog>()> Launched(int control) {
  return [control] { return MakeLauncherDialog(control, nullptr); };
}

inline const std::vector<Calculator>& Calculators() {
  static const std::vector<Calculator> all{
      {"savings",
       Launched(107),
       SaveForm(),
       {{101, "1000"}, {103, "5"}, {102, "100"}, {105, "3"}},
       Launched(108),
       kIdPrint,
       SavingsCalculator().saveButton},
      {"cd",
       Launched(110),
       CDForm(),
       {{101, "10000"}, {102, "60"}, {103, "6"}},
       Launched(109),
       kIdPrint,
       CDCalculator().saveButton},
      {"fund",
       Launched(105),
       fundForm(),
       {{101, "30"}, {102, "100"}, {103, "10"}, {104, "15"}, {105, "1000"}},
       Launched(106),
       kIdPrint,
       FundCalculator().saveButton},
      {"ira",
       Launched(114),
       iraForm(),
       {{104, "30"}, {105, "2000"}, {101, "8"}, {107, "1000"}},
       Launched(115),
       kIdPrint,
       IraCalculator().saveButton},
      {"401k",
       Launched(116),
       Acct401kForm(),
       {{103, "100"},
        {105, "8"},
        {106, "150"},
        {104, "12"},
        {101, "50"},
        {102, "3"},
        {107, "1000"}},
       Launched(118),
       kIdPrint,
       Acct401kCalculator().saveButton},
      {"defcomp",
       Launched(101),
       DefcmpDataForm(),
       {{105, "1000"}, {103, "200"}, {102, "26"}, {101, "10"}, {104, "3"}},
       Launched(102),
       kIdPrint,
       DefcompCalculator().saveButton},
      {"payout",
       Launched(117),
       PayoutForm(),
       {{105, "100000"}, {103, "10000"}, {101, "6"}, {102, "3"}},
       Launched(119),
       kIdPrint,
       PayoutCalculator().saveButton},
      {"allocation",
       [] { return std::make_unique<DCasset>(nullptr, kAllocationDialog); },
       DCassetForm(),
       {{106, "8"}, {108, "60"}, {102, "4"}, {109, "40"}},
       {},
       0,
       0,
       kAllocationCalculate},
      {"loan",
       Launched(103),
       LoanAmortForm(),
       {{103, "8"}, {104, "100000"}, {101, "1"}, {102, "360"}, {105, "1995"}, {106, "733.77"}},
       Launched(104),
       109,
       111},
      {"qualifier",
       Launched(123),
       loanqualForm(),
       {{101, "60000"}, {102, "300"}, {103, ".36"}, {104, "8"}, {105, "30"}},
       {},
       113,
       0},
  };
  return all;
}

}  // namespace tb::test
