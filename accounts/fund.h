// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The mutual fund without its windows: the record of the input dialog's five
// box texts (`fundXfer`), the table of its boxes and of "funddat.dll", the
// figures that the getters read, the yearly rows, what the schedule shows and
// the bytes of its print and its saved file. It shows no message and writes
// no file itself.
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
inline constexpr FieldSpec kFundFields[] = {
    {102, "Amount contributed per month:", kFigureFilter, kLongLimit, "deposit", FieldKind::Money,
     "monthly contribution", std::nullopt, "Monthly contribution"},
    {105, "Initial account balance:", kFigureFilter, kLongLimit, "balance", FieldKind::Money,
     "initial balance", std::nullopt, "Initial balance"},
    {103, "Estimated interest rate: (Ex: 7 is 7%)", kFigureFilter, kLongLimit, "rate",
     FieldKind::Percent, "estimated yearly rate of return (7 is 7%)", std::nullopt,
     "Estimated rate of return"},
    {104, "Income/Capital gains tax rate:  (optional, Ex: 15 is 15%)", kFigureFilter, kLongLimit,
     "tax", FieldKind::Percent, "tax rate on the gains (optional, 15 is 15%)", std::nullopt,
     "Tax rate on gains"},
    {101, "Number of years you'll spend in account:", kFigureFilter, kLongLimit, "years",
     FieldKind::Count, "number of years in the fund", std::nullopt, "Investment period (years)"},
};

namespace fund_field {
inline constexpr std::size_t kDeposit = FieldPosition(kFundFields, 102);
inline constexpr std::size_t kBalance = FieldPosition(kFundFields, 105);
inline constexpr std::size_t kRate = FieldPosition(kFundFields, 103);
inline constexpr std::size_t kTax = FieldPosition(kFundFields, 104);
inline constexpr std::size_t kYears = FieldPosition(kFundFields, 101);
}  // namespace fund_field

// The balance at which the table ends.
inline constexpr float kFundBalanceLimit = 100000000.0f;
inline constexpr const char* kFundLimitMessage = "Account balance has exceeded $100 million!";

// Dialog 5's boxes, its bound checks and "funddat.dll".
const InputForm& fundForm();

// The texts of the five boxes as the last accepted OK left them; empty at
// program start.
TransferRecord& fundXfer();

// N, M, R, T and B0 of the schedule.
struct FundFigures {
  int16_t years = 0;  // term N
  float deposit = 0;  // monthly contribution M
  float rate = 0;     // yearly rate of return R, percent
  float tax = 0;      // tax rate on the gains T, percent
  float balance = 0;  // initial balance B0
};

// The figures as the schedule obtains them from a record: through the
// getters, in the order GetYears, GetMonthlyDeposit, GetInterestRate,
// GetBalance, GetTaxRate.
FundFigures ReadFundFigures(const TransferRecord& xfer);

struct FundRow {
  int16_t year;    // from 1
  float invested;  // the initial balance and every contribution so far
  float gain;      // the gain of the year, after tax
  float balance;   // at the end of the year
};

struct FundRows {
  std::vector<FundRow> rows;  // years 1 to N, or up to the year before the limit
  bool limitReached = false;  // the balance limit ended the table
};

// The yearly table; pure, run anew by the set-up, the print and the save.
FundRows ComputeFundRows(const FundFigures& figures);

// The schedule's list boxes: the parameter row (none when N, M, R, T and B0
// are all zero), the table rows, and the limit message after them.
ScheduleScreen FundScreen(const TransferRecord& xfer, const ReportOptions& options = {});

// The print: heading block with the print's column titles always, the rows,
// 54 - N fill lines. The saved file: heading block with its own column titles
// only when one of the five figures is not zero, the rows, no fill lines.
std::string FundReport(const TransferRecord& xfer, ReportKind kind,
                       const ReportOptions& options = {});

// The account's mechanism as data: what its declaration's run, chart and
// outcomes reach, and what its dialogs build from. It points at no
// declaration.
const AccountCalculator& FundCalculator();

// Its declaration, which the launcher, the command line and every extension
// read.
extern const Calculator kFundDeclaration;

}  // namespace tb
