// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The individual retirement account without its windows: the record of the
// input dialog's four box texts (`iraXfer`), the table of its boxes and of
// "iradat.dll", the figures that the getters read, the yearly rows, what the
// schedule shows and the bytes of its print and its saved file. It shows no
// message and writes no file itself.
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
inline constexpr FieldSpec kIraFields[] = {
    {105, "Annual contribution:", kFigureFilter, kLongLimit, "contribution", FieldKind::Money,
     "yearly contribution", std::nullopt, "IRA contribution per year"},
    {107, "Initial balance:", kFigureFilter, kLongLimit, "balance", FieldKind::Money,
     "initial balance", std::nullopt, "Initial balance"},
    {101, "Interest rate: (Ex: 8 is 8%)", kFigureFilter, kLongLimit, "rate", FieldKind::Percent,
     "yearly interest rate in percent (8 is 8%)", std::nullopt, "Interest rate"},
    {104, "Number of years in account:", kFigureFilter, kLongLimit, "years", FieldKind::Count,
     "number of years in the account", std::nullopt, "Contribution period (years)"},
};

namespace ira_field {
inline constexpr std::size_t kContribution = FieldPosition(kIraFields, 105);
inline constexpr std::size_t kBalance = FieldPosition(kIraFields, 107);
inline constexpr std::size_t kRate = FieldPosition(kIraFields, 101);
inline constexpr std::size_t kYears = FieldPosition(kIraFields, 104);
}  // namespace ira_field

// The balance at which the table ends, and the message that the schedule
// shows for it: the same limit, and the same words, as every other schedule.
inline constexpr float kIraBalanceLimit = 100000000.0f;
inline constexpr const char* kIraLimitMessage = "Account balance has exceeded $100 million!";

// Dialog 21's boxes, its bound checks and "iradat.dll".
const InputForm& iraForm();

// The texts of the four boxes as the last accepted OK left them; empty at
// program start.
TransferRecord& iraXfer();

// N, A, R and B0 of the schedule.
struct IraFigures {
  int16_t years = 0;       // term N
  float contribution = 0;  // annual contribution A
  float rate = 0;          // yearly interest rate R, percent
  float balance = 0;       // initial balance B0
};

// The figures as the schedule obtains them from a record: through the
// getters, in the order GetYears, GetContribution, GetInterestRate,
// GetBalance.
IraFigures ReadIraFigures(const TransferRecord& xfer);

struct IraRow {
  int16_t year;    // from 1
  float deposits;  // the initial balance and every contribution so far
  float gain;      // the interest of the year
  float balance;   // at the end of the year
};

struct IraRows {
  std::vector<IraRow> rows;   // years 1 to N, or up to the year before the limit
  bool limitReached = false;  // the balance limit ended the table
};

// The yearly table; pure, run anew by the set-up, the print and the save.
IraRows ComputeIraRows(const IraFigures& figures);

// The schedule's list boxes: the parameter row (none when N, A, R and B0 are
// all zero), the table rows, and the limit message after them.
ScheduleScreen IraScreen(const TransferRecord& xfer, const ReportOptions& options = {});

// The print: heading block always, the rows, 54 - N fill lines. The saved
// file: heading block only when one of N, A, R, B0 is not zero, the rows, no
// fill lines.
std::string IraReport(const TransferRecord& xfer, ReportKind kind,
                      const ReportOptions& options = {});

// The account's mechanism as data: what its declaration's run, chart and
// outcomes reach, and what its dialogs build from. It points at no
// declaration.
const AccountCalculator& IraCalculator();

// Its declaration, which the launcher, the command line and every extension
// read.
extern const Calculator kIraDeclaration;

}  // namespace tb
