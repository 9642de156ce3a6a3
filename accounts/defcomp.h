// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The deferred compensation without its windows: the record of the input
// dialog's five short box texts (`Defcmp_dataXfer`), the table of its boxes
// and of "dfdat.dll" (the balance checked and stored in double precision),
// the figures that the getters read, the yearly rows, what the schedule shows
// and the bytes of its print and its saved file. It shows no message and
// writes no file itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "accounts/account_form.h"
#include "storage/input_form.h"
#include "storage/transfer_record.h"

namespace tb {

// The boxes in the order in which the dialog creates them: the order of the
// record's texts. Each box's place below is found from its control id.
inline constexpr FieldSpec kDefcompFields[] = {
    {105, "Initial account balance:", kFigureFilter, kShortLimit, "balance", FieldKind::Money,
     "initial balance", std::nullopt, "Initial balance"},
    {103, "Amount deferred per payperiod:", kFigureFilter, kShortLimit, "deferral",
     FieldKind::Money, "amount deferred per pay period", std::nullopt, "Deferral per pay period"},
    {102, "Payperiods per year:", kFigureFilter, kShortLimit, "periods", FieldKind::Count,
     "pay periods per year", std::nullopt, "Pay periods per year"},
    {101, "Estimated interest rate (Ex: 10 is 10%):", kFigureFilter, kShortLimit, "rate",
     FieldKind::Percent, "estimated yearly interest rate (10 is 10%)", std::nullopt,
     "Interest rate"},
    {104, "Years you'll spend in Deferred Comp:", kFigureFilter, kShortLimit, "years",
     FieldKind::Count, "number of years you defer pay", std::nullopt, "Deferral period (years)"},
};

namespace defcomp_field {
inline constexpr std::size_t kBalance = FieldPosition(kDefcompFields, 105);
inline constexpr std::size_t kDeferral = FieldPosition(kDefcompFields, 103);
inline constexpr std::size_t kPayPeriods = FieldPosition(kDefcompFields, 102);
inline constexpr std::size_t kRate = FieldPosition(kDefcompFields, 101);
inline constexpr std::size_t kYears = FieldPosition(kDefcompFields, 104);
}  // namespace defcomp_field

inline constexpr float kDefcompBalanceLimit = 100000000.0f;
inline constexpr const char* kDefcompLimitMessage = "Account balance has exceeded $100 million!";

// Dialog 1's boxes (25 characters each, terminating zero included), its
// bound checks and "dfdat.dll".
const InputForm& DefcmpDataForm();
TransferRecord& Defcmp_dataXfer();

struct DefcompFigures {
  int16_t years = 0;       // N
  int16_t payPeriods = 0;  // n
  float deferral = 0;      // A per pay period
  float rate = 0;          // R, percent
  float balance = 0;       // B0, single precision in the schedule
};

// GetYears, GetDeferral, GetPayPeriods, GetInterestRate, GetBalance.
DefcompFigures ReadDefcompFigures(const TransferRecord& xfer);

struct DefcompRow {
  int16_t year;      // from 1
  float investment;  // T: the initial balance and every deferral to date
  float gain;        // G
  float balance;     // B at the end of the year
};

struct DefcompRows {
  std::vector<DefcompRow> rows;
  bool limitReached = false;
};

DefcompRows ComputeDefcompRows(const DefcompFigures& figures);

ScheduleScreen DefcompScreen(const TransferRecord& xfer, const ReportOptions& options = {});

// The print: heading block always, the rows, 54 - N fill lines. The saved
// file: its heading block only when a figure is not zero, the rows.
std::string DefcompReport(const TransferRecord& xfer, ReportKind kind,
                          const ReportOptions& options = {});

// The account's mechanism as data: what its declaration's run, chart and
// outcomes reach, and what its dialogs build from. It points at no
// declaration.
const AccountCalculator& DefcompCalculator();

// Its declaration, which the launcher, the command line and every extension
// read.
extern const Calculator kDefcompDeclaration;

}  // namespace tb
