// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The certificate of deposit without its windows: the record of the input
// dialog's three box texts (`CDXfer`), the table of its boxes and of
// "cddat.dll", the figures that the getters read, the monthly rows, what the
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
inline constexpr FieldSpec kCDFields[] = {
    {103, "Enter interest rate: (Ex: 5 is 5%)", kFigureFilter, kLongLimit, "rate",
     FieldKind::Percent, "yearly interest rate in percent (5 is 5%)", std::nullopt,
     "Interest rate"},
    {102, "Enter term in months:", kDigitsFilter, kLongLimit, "months", FieldKind::Count,
     "term in months", std::nullopt, "Term (months)"},
    {101, "Enter initial balance:", kFigureFilter, kLongLimit, "balance", FieldKind::Money,
     "initial balance", std::nullopt, "Initial balance"},
};

namespace cd_field {
inline constexpr std::size_t kRate = FieldPosition(kCDFields, 103);
inline constexpr std::size_t kMonths = FieldPosition(kCDFields, 102);
inline constexpr std::size_t kBalance = FieldPosition(kCDFields, 101);
}  // namespace cd_field

// The balance at which the table ends, and the message that the schedule
// shows for it: the same limit, and the same words, as every other schedule.
inline constexpr float kCDBalanceLimit = 100000000.0f;
inline constexpr const char* kCDLimitMessage = "Account balance has exceeded $100 million!";

// Dialog 10's boxes, its bound checks and "cddat.dll".
const InputForm& CDForm();

// The texts of the three boxes as the last accepted OK left them; empty at
// program start.
TransferRecord& CDXfer();

// N, B0 and R of the schedule.
struct CDFigures {
  int16_t months = 0;  // term N
  float balance = 0;   // initial balance B0
  float rate = 0;      // yearly interest rate R, percent
};

// The figures as the schedule obtains them from a record: through the
// getters, in the order GetMonths, GetBalance, GetInterestRate.
CDFigures ReadCDFigures(const TransferRecord& xfer);

struct CDRow {
  int16_t month;    // from 1
  float gain;       // the interest of the month
  float totalGain;  // the interest of all months so far
  float balance;    // at the end of the month
};

struct CDRows {
  std::vector<CDRow> rows;    // months 1 to N, or up to the month before the limit
  bool limitReached = false;  // the balance limit ended the table
};

// The monthly table; pure, run anew by the set-up, the print and the save.
CDRows ComputeCDRows(const CDFigures& figures);

// The schedule's list boxes: the parameter row (none when B0, N and R are all
// zero), the table rows, and the limit message after them.
ScheduleScreen CDScreen(const TransferRecord& xfer, const ReportOptions& options = {});

// The print: heading block always, the rows, 54 - N fill lines. The saved
// file: heading block only when one of B0, N, R is not zero, the rows, no
// fill lines.
std::string CDReport(const TransferRecord& xfer, ReportKind kind,
                     const ReportOptions& options = {});

// The account's mechanism as data: what its declaration's run, chart and
// outcomes reach, and what its dialogs build from. It points at no
// declaration.
const AccountCalculator& CDCalculator();

// Its declaration, which the launcher, the command line and every extension
// read.
extern const Calculator kCDDeclaration;

}  // namespace tb
