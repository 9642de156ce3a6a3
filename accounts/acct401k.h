// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The 401K account without its windows: the record of the input dialog's
// seven box texts (`acct401kXfer`), the table of its boxes and of "kdat.dll",
// the figures that the getters read, the yearly rows with the employer's
// match, what the schedule shows and the bytes of its print and its saved
// file. It shows no message and writes no file itself.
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
inline constexpr FieldSpec kAcct401kFields[] = {
    {103, "Amount contributed per payperiod:", kFigureFilter, kLongLimit, "contribution",
     FieldKind::Money, "your contribution per pay period", std::nullopt,
     "401K contribution per pay period"},
    {105, "Estimated interest rate: (Ex: 8 is 8%)", kFigureFilter, kLongLimit, "rate",
     FieldKind::Percent, "estimated yearly interest rate (8 is 8%)", std::nullopt, "Interest rate"},
    {106,
     "Amount after which employer does not match: (optional, Ex: 150 is $150, this amount "
     "is per payperiod)",
     kFigureFilter, kLongLimit, "limit", FieldKind::Money,
     "contribution per pay period up to which the employer matches (150 is $150; without it, no "
     "match)",
     std::nullopt, "Employer match limit per pay period"},
    {104, "Number of payperiods per year:", kFigureFilter, kLongLimit, "periods", FieldKind::Count,
     "pay periods per year", std::nullopt, "Pay periods per year"},
    {101, "Percentage of contribution matched by employer: (optional, Ex: 50 is 50%)",
     kFigureFilter, kLongLimit, "match", FieldKind::Percent,
     "percent of your contribution that the employer matches (optional, 50 is 50%)", std::nullopt,
     "Employer match"},
    {102, "Number of years you'll contribute to account:", kFigureFilter, kLongLimit, "years",
     FieldKind::Count, "number of years you contribute", std::nullopt,
     "Contribution period (years)"},
    {107, "Initial account balance:", kFigureFilter, kLongLimit, "balance", FieldKind::Money,
     "initial balance", std::nullopt, "Initial balance"},
};

namespace acct401k_field {
inline constexpr std::size_t kContribution = FieldPosition(kAcct401kFields, 103);
inline constexpr std::size_t kRate = FieldPosition(kAcct401kFields, 105);
inline constexpr std::size_t kLimit = FieldPosition(kAcct401kFields, 106);
inline constexpr std::size_t kPayPeriods = FieldPosition(kAcct401kFields, 104);
inline constexpr std::size_t kMatch = FieldPosition(kAcct401kFields, 101);
inline constexpr std::size_t kYears = FieldPosition(kAcct401kFields, 102);
inline constexpr std::size_t kBalance = FieldPosition(kAcct401kFields, 107);
}  // namespace acct401k_field

// The balance, or the gain of a year, at which the table ends.
inline constexpr float kAcct401kLimit = 100000000.0f;
inline constexpr const char* kAcct401kLimitMessage = "Account has exceeded $100 million!";

// Dialog 23's boxes, its bound checks and "kdat.dll". The check reads the
// years as a double truncated toward zero, the pay periods by their digits.
const InputForm& Acct401kForm();

// The texts of the seven boxes as the last accepted OK left them.
TransferRecord& acct401kXfer();

struct Acct401kFigures {
  int16_t years = 0;           // N
  int16_t payPeriods = 0;      // n, GetPayPeriods' float truncated toward zero
  float contribution = 0;      // C per pay period
  float matchLimit = 0;        // L per pay period
  float matchPercent = 0;      // P
  float rate = 0;              // R, percent
  float balance = 0;           // B0
  float payPeriodsFigure = 0;  // what GetPayPeriods returns, before truncation
};

// The figures as the schedule obtains them: GetYears, GetContribution,
// GetMatchLimit, GetMatchPercent, GetInterestRate, GetBalance, GetPayPeriods.
Acct401kFigures ReadAcct401kFigures(const TransferRecord& xfer);

struct Acct401kRow {
  int16_t year;        // from 1
  float contributed;   // yours to date, Y
  float fromEmployer;  // the employer's to date, E
  float gain;          // G
  float balance;       // B at the end of the year
};

struct Acct401kRows {
  std::vector<Acct401kRow> rows;
  bool limitReached = false;
};

// The employer's match per pay period: P percent of the smaller of the
// contribution and the limit (a limit of 0 matches nothing).
float EmployerMatch(const Acct401kFigures& figures);

// The yearly table; pure, run anew by the set-up, the print and the save.
Acct401kRows ComputeAcct401kRows(const Acct401kFigures& figures);

ScheduleScreen Acct401kScreen(const TransferRecord& xfer, const ReportOptions& options = {});

// The print: its heading block always, the rows, 54 - N fill lines. The saved
// file: its own heading block only when a figure is not zero, the rows.
std::string Acct401kReport(const TransferRecord& xfer, ReportKind kind,
                           const ReportOptions& options = {});

// The account's mechanism as data: what its declaration's run, chart and
// outcomes reach, and what its dialogs build from. It points at no
// declaration.
const AccountCalculator& Acct401kCalculator();

// Its declaration, which the launcher, the command line and every extension
// read.
extern const Calculator kAcct401kDeclaration;

}  // namespace tb
