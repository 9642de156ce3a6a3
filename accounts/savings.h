// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The savings account without its windows: the record of the input dialog's
// five box texts (`SaveXfer`), the table of its boxes and of "savedat.dll",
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
inline constexpr FieldSpec kSaveFields[] = {
    {101, "Initial account balance:", kFigureFilter, kLongLimit, "balance", FieldKind::Money,
     "initial balance", std::nullopt, "Initial balance"},
    {103, "Interest rate: (Ex: 4 is 4%)", kFigureFilter, kLongLimit, "rate", FieldKind::Percent,
     "yearly interest rate in percent (4 is 4%)", std::nullopt, "Interest rate"},
    {102, "Monthly deposit:", kFigureFilter, kLongLimit, "deposit", FieldKind::Money,
     "monthly deposit", std::nullopt, "Monthly deposit"},
    {104, "Tax rate: (optional, Ex: 28 is 28%)", kFigureFilter, kLongLimit, "tax",
     FieldKind::Percent, "tax rate on the interest (optional, 28 is 28%)", std::nullopt,
     "Tax rate on interest"},
    {105, "Number of years saving:", kFigureFilter, kLongLimit, "years", FieldKind::Count,
     "number of years saving", std::nullopt, "Saving period (years)"},
};

namespace save_field {
inline constexpr std::size_t kBalance = FieldPosition(kSaveFields, 101);
inline constexpr std::size_t kRate = FieldPosition(kSaveFields, 103);
inline constexpr std::size_t kDeposit = FieldPosition(kSaveFields, 102);
inline constexpr std::size_t kTax = FieldPosition(kSaveFields, 104);
inline constexpr std::size_t kYears = FieldPosition(kSaveFields, 105);
}  // namespace save_field

// The balance at which the table ends.
inline constexpr float kSavingsBalanceLimit = 100000000.0f;
inline constexpr const char* kSavingsLimitMessage = "Account balance has exceeded $100 million!";

// Dialog 8's boxes, its bound checks and "savedat.dll".
const InputForm& SaveForm();

// The texts of the five boxes as the last accepted OK left them; empty at
// program start.
TransferRecord& SaveXfer();

// B0, M, R, T and N of the schedule.
struct SavingsFigures {
  float balance = 0;  // initial balance B0
  float deposit = 0;  // monthly deposit M
  float rate = 0;     // yearly interest rate R, percent
  float tax = 0;      // tax rate on the interest T, percent
  int16_t years = 0;  // term N
};

// The figures as the schedule obtains them from a record: through the
// getters, in the order GetYears, GetBalance, GetTaxRate, GetMonthlyDeposit,
// GetInterestRate.
SavingsFigures ReadSavingsFigures(const TransferRecord& xfer);

struct SavingsRow {
  int16_t year;   // from 1
  float gain;     // the interest of the year, before tax
  float balance;  // at the end of the year
};

struct SavingsRows {
  std::vector<SavingsRow> rows;  // years 1 to N, or up to the year before the limit
  bool limitReached = false;     // the balance limit ended the table
};

// The yearly table; pure, run anew by the set-up, the print and the save.
SavingsRows ComputeSavingsRows(const SavingsFigures& figures);

// The schedule's list boxes: the parameter row (none when B0, M, R and T are
// all zero), the table rows, and the limit message after them.
ScheduleScreen SavingsScreen(const TransferRecord& xfer, const ReportOptions& options = {});

// The print: heading block always, the rows, 54 - N fill lines. The saved
// file: heading block only when one of B0, M, R, T is not zero, the rows, no
// fill lines.
std::string SavingsReport(const TransferRecord& xfer, ReportKind kind,
                          const ReportOptions& options = {});

// The account's mechanism as data: what its declaration's run, chart and
// outcomes reach, and what its dialogs build from. It points at no
// declaration.
const AccountCalculator& SavingsCalculator();

// Its declaration, which the launcher, the command line and every extension
// read.
extern const Calculator kSavingsDeclaration;

}  // namespace tb
