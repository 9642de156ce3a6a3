// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The pay-out account without its windows: the record of the input dialog's
// four box texts (`payoutXfer`, in the order the boxes are made, which is not
// the order of the check), the table of its boxes and of "pdat.dll", the
// figures that the getters read, the yearly rows until the balance is used
// up, the limit or the year limit, the years-to-zero text, what the schedule
// shows and the bytes of its print and its saved file. It shows no message
// and writes no file itself.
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
inline constexpr FieldSpec kPayoutFields[] = {
    {105, "Initial account balance:", kFigureFilter, kLongLimit, "balance", FieldKind::Money,
     "initial balance", std::nullopt, "Initial balance"},
    {101, "Estimated interest rate:  (Ex: 6 is 6%)", kFigureFilter, kLongLimit, "rate",
     FieldKind::Percent, "estimated yearly interest rate (6 is 6%)", std::nullopt, "Interest rate"},
    {103, "Amount withdrawn per year:", kFigureFilter, kLongLimit, "payout", FieldKind::Money,
     "amount withdrawn every year", std::nullopt, "Withdrawal per year"},
    {102, "Estimated inflation rate: (Ex: 3 is 3%)", kFigureFilter, kLongLimit, "inflation",
     FieldKind::Percent, "estimated yearly inflation rate (3 is 3%)", std::nullopt,
     "Inflation rate"},
};

namespace payout_field {
inline constexpr std::size_t kBalance = FieldPosition(kPayoutFields, 105);
inline constexpr std::size_t kRate = FieldPosition(kPayoutFields, 101);
inline constexpr std::size_t kPayout = FieldPosition(kPayoutFields, 103);
inline constexpr std::size_t kInflation = FieldPosition(kPayoutFields, 102);
}  // namespace payout_field

inline constexpr float kPayoutBalanceLimit = 100000000.0f;
inline constexpr float kPayoutGainLimit = 10000000.0f;  // ten million for the gain
inline constexpr const char* kPayoutLimitMessage = "Account balance has exceeded $100 million!";
// The year limits of the screen and the saved file, and of the print.
inline constexpr int kPayoutScreenYears = 50;
inline constexpr int kPayoutPrintYears = 100;

const InputForm& PayoutForm();
TransferRecord& payoutXfer();

struct PayoutFigures {
  float balance = 0;    // B0
  float payout = 0;     // W, withdrawn every year
  float rate = 0;       // R, percent
  float inflation = 0;  // I, percent
};

// GetBalance, GetInterestRate, GetAnnualPayout, GetInflationRate.
PayoutFigures ReadPayoutFigures(const TransferRecord& xfer);

struct PayoutRow {
  int16_t year;   // from 1
  float income;   // V: what W is worth after the year's inflation
  float gain;     // G
  float balance;  // B at the end of the year, after the withdrawal
};

enum class PayoutStop { UsedUp, LimitReached, YearLimit };

struct PayoutRows {
  std::vector<PayoutRow> rows;  // the row of the stopping year included
  int stopYear = 0;             // k; the year limit + 1 when it passed
  PayoutStop stop = PayoutStop::YearLimit;
  float finalBalance = 0;
};

// The yearly table up to `yearLimit` years; pure.
PayoutRows ComputePayoutRows(const PayoutFigures& figures, int yearLimit);

// The years box: " " without a balance, "50++" when the balance did not
// fall below where it started, otherwise the whole years it stayed positive.
std::string YearsToZeroText(float balance, float finalBalance, int stopYear);

// The parameter list box, the table and the years box.
ScheduleScreen PayoutScreen(const TransferRecord& xfer, const ReportOptions& options = {});

// The print: heading block always, every row up to 100 years (zeros too),
// 54 - k fill lines. The saved file: heading block and rows only when a
// figure is not zero, then the years line without a line end.
std::string PayoutReport(const TransferRecord& xfer, ReportKind kind,
                         const ReportOptions& options = {});

// The account's mechanism as data: what its declaration's run, chart and
// outcomes reach, and what its dialogs build from. It points at no
// declaration.
const AccountCalculator& PayoutCalculator();

// Its declaration, which the launcher, the command line and every extension
// read.
extern const Calculator kPayoutDeclaration;

}  // namespace tb
