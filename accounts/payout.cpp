// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/payout.h"

#include <iterator>
#include <limits>

#include "accounts/table_columns.h"
#include "accounts/todays_money.h"
#include "storage/figures.h"

namespace tb {
namespace {

// Report lines, written as they stand; the print and the saved file differ
// only in the heading.
constexpr const char* kPrintHeading = "                       Pay-out Account Schedule\n\n";
constexpr const char* kSaveHeading = "                        Pay-out Account Schedule\n\n";
// The order is balance, payout, rate, inflation, as in kParameterLine, kParameterItem and
// kParameterTitles. The record keeps the rate before the payout, so the arguments must not be
// passed in record order.
constexpr const char* kColumnTitles =
    "Initial balance:    Amt paid-out/year:   Interest(%):   Inflation(%):\n";
constexpr const char* kParameterLine = "%12.2f        %11.2f         %8.2f     %12.2f\n\n";
// Has no line end because PayoutReport appends the text of YearsToZeroText to the same line.
constexpr const char* kYearsLine = "Number of years to account balance zero: ";

constexpr const char* kParameterItem = "%.2f\t%.2f\t%.2f\t%.2f";
// The table, column by column.
constexpr TableColumn<PayoutRow> kTable[] = {
    {"Year:", "Year:    ", 0, "%d", "%3.0d",
     [](const PayoutRow& r) { return static_cast<double>(r.year); }, true},
    {"Annual income in inflation adjusted dollars:", "Income(inflation adjusted):    ", 70, "%.2f",
     "           %11.2f", [](const PayoutRow& r) { return static_cast<double>(r.income); }, false,
     nullptr, ColumnRole::ChartBars},
    {"Gain for year:", "Gain for year:  ", 151, "%.2f", "                 %10.2f",
     [](const PayoutRow& r) { return static_cast<double>(r.gain); }},
    {"Account balance:", "Acct balance:", 208, "%.2f", "    %12.2f",
     [](const PayoutRow& r) { return static_cast<double>(r.balance); }, false, nullptr,
     ColumnRole::Balance},
};

// The ids run the other way round from the IRA schedule, where 101 holds the parameters and 102
// the table.
constexpr int kParameterBox = 102;
constexpr int kTableBox = 101;
constexpr int kYearsBox = 103;
// What a row of the table stands for: a year.
constexpr RowPeriod kRows = RowPeriod::Years;

double D(float v) { return static_cast<double>(v); }

bool AnyFigure(const PayoutFigures& f) {
  return f.balance != 0 || f.inflation != 0 || f.rate != 0 || f.payout != 0;
}

std::string HeadingBlock(const PayoutFigures& f, ReportKind kind, const ReportOptions& options) {
  std::string out = kind == ReportKind::Print ? kPrintHeading : kSaveHeading;
  out += kColumnTitles;
  out += Format(kParameterLine, D(f.balance), D(f.payout), D(f.rate), D(f.inflation));
  out += TodaysMoneyRuleLines(options);
  out += TodaysMoneyTitles(TableTitleLine<kTable>(kind), options);
  return out;
}

// Writes whatever rows it is given; the caller sets the year limit and decides whether zero
// figures are shown.
std::string RowLines(const PayoutRows& rows, ReportKind kind, const ReportOptions& options) {
  std::string out;
  for (const PayoutRow& r : rows.rows)
    out += TodaysMoneyRow(TableLine<PayoutRow>(kTable, r), TableTitleLine<kTable>(kind), r.year,
                          r.balance, options);
  return out;
}

}  // namespace

// The checks go balance, payout, rate, inflation, while the boxes are made with the rate second.
// The constants of payout_field tie each check to its own text whatever the order.
const InputForm& PayoutForm() {
  using K = FigureKind;
  using namespace payout_field;
  static const InputForm form{
      "pdat.dll",
      {std::begin(kPayoutFields), std::end(kPayoutFields)},
      {
          {kBalance, K::Money, 10000000, "Initial balance cannot exceed $10 million!"},
          {kPayout, K::Money, 10000000, "Annual payout cannot exceed $10 million!"},
          {kRate, K::Money, 100, "Rate of return cannot exceed 100%!"},
          {kInflation, K::Money, 100, "Inflation cannot exceed 100% in this application!"},
      },
      {{kBalance, K::Money}, {kPayout, K::Money}, {kRate, K::Money}, {kInflation, K::Money}},
  };
  return form;
}

TransferRecord& payoutXfer() {
  static TransferRecord record(PayoutForm().BufferSizes());
  return record;
}

PayoutFigures ReadPayoutFigures(const TransferRecord& xfer) {
  using namespace payout_field;
  PayoutFigures f;
  f.balance = RecordFigure(xfer, kBalance);
  f.rate = RecordFigure(xfer, kRate);
  f.payout = RecordFigure(xfer, kPayout);
  f.inflation = RecordFigure(xfer, kInflation);
  return f;
}

// Interest is earned on the balance before the withdrawal. With a balance of 1000, a payout of
// 600, a rate of 10 and inflation of 10, year 1 gains 100, shows an income of 540 and ends at 500;
// year 2 gains 50, shows 486 and ends at -50, which stops the table with UsedUp and stopYear 2.
PayoutRows ComputePayoutRows(const PayoutFigures& f, int yearLimit) {
  using X = long double;  // the extended precision of the original arithmetic
  PayoutRows out;
  float balance = f.balance;
  float income = f.payout;
  // Stands when the loop runs out without a stop: a limit of 50 leaves 51, so that stopYear - 1
  // still gives the 50 years the balance stayed positive.
  out.stopYear = yearLimit + 1;
  for (int year = 1; year <= yearLimit; ++year) {
    const float gain = static_cast<float>((static_cast<X>(balance) * f.rate) / 100);
    const float eroded = static_cast<float>((static_cast<X>(income) * f.inflation) / 100);
    // The loss compounds from year to year and already applies in year 1. It changes the income
    // column alone and never feeds back into the balance.
    income = static_cast<float>(static_cast<X>(income) - eroded);
    // The nominal withdrawal leaves the account, not its worth after inflation.
    balance = static_cast<float>((static_cast<X>(balance) + gain) - f.payout);
    // Stored before the two tests below, so the year that stops the table is shown, possibly with
    // a negative balance. The IRA table tests first and drops that row.
    out.rows.push_back({static_cast<int16_t>(year), income, gain, balance});
    // A balance of exactly zero counts as used up, and so does a NaN, which fails every
    // comparison.
    if (!(balance > 0)) {
      out.stop = PayoutStop::UsedUp;
      out.stopYear = year;
      break;
    }
    // Either limit ends the table. A balance of 10,000,000 at 100% gains 10,000,000 in year 1 and
    // stops there, although the balance is only 20,000,000 when nothing is withdrawn.
    if (!(balance < kPayoutBalanceLimit) || !(gain < kPayoutGainLimit)) {
      out.stop = PayoutStop::LimitReached;
      out.stopYear = year;
      break;
    }
  }
  out.finalBalance = balance;
  return out;
}

// Both callers pass results computed with the 50-year limit, which the fixed "50++" text relies
// on. A final balance equal to the starting one also reads "50++", since it did not fall.
std::string YearsToZeroText(float balance, float finalBalance, int stopYear) {
  if (balance == 0) return " ";
  if (!(finalBalance < balance)) return "50++";
  // The year in which the money ran out is not counted: 1000 that falls to 500 and then to -50
  // stops in year 2 and reads 1.
  return Format("%d", stopYear - 1);
}

ScheduleScreen PayoutScreen(const TransferRecord& xfer, const ReportOptions& options) {
  const PayoutFigures f = ReadPayoutFigures(xfer);
  ScheduleScreen screen;
  // Computed even when every figure is zero, because the years box below needs the result. Zero
  // figures still yield one row, for year 1, and the AnyFigure test keeps it out of the table.
  const PayoutRows rows = ComputePayoutRows(f, kPayoutScreenYears);
  screen.chart = TableChart<kTable>();
  if (AnyFigure(f)) {
    screen.Box(kParameterBox)
        .push_back(Format(kParameterItem, D(f.balance), D(f.payout), D(f.rate), D(f.inflation)));
    for (const PayoutRow& r : rows.rows) {
      screen.Box(kTableBox).push_back(
          TodaysMoneyItem(TableItem<PayoutRow>(kTable, r), r.year, r.balance, options));
      AddChartRow<kTable>(screen.chart, r.year, r);
    }
    if (rows.stop == PayoutStop::LimitReached) screen.messages.emplace_back(kPayoutLimitMessage);
  }
  screen.Box(kYearsBox).push_back(YearsToZeroText(f.balance, rows.finalBalance, rows.stopYear));
  AddTodaysMoney(screen, kRows, options);
  return screen;
}

std::string PayoutReport(const TransferRecord& xfer, ReportKind kind,
                         const ReportOptions& options) {
  const PayoutFigures f = ReadPayoutFigures(xfer);
  std::string out;
  if (kind == ReportKind::Print) {
    // The print may run to 100 years where the screen and the saved file stop at 50, so the rows
    // are computed separately for each kind.
    const PayoutRows rows = ComputePayoutRows(f, kPayoutPrintYears);
    out += HeadingBlock(f, kind, options);
    out += RowLines(rows, kind, options);  // a row of zeros too, when every figure is zero
    // The fill follows the year at which the table stopped.
    out += PageFillLines(rows.stopYear);
    return out;
  }
  const PayoutRows rows = ComputePayoutRows(f, kPayoutScreenYears);
  if (AnyFigure(f)) out += HeadingBlock(f, kind, options) + RowLines(rows, kind, options);
  // Written even when no figure is given, so the file then begins with an empty line followed by
  // the years line.
  out += "\n";
  out += kYearsLine;
  out += YearsToZeroText(f.balance, rows.finalBalance, rows.stopYear);
  return out;
}

AccountTotals PayoutTotals(const TransferRecord& xfer) {
  const PayoutFigures f = ReadPayoutFigures(xfer);
  const PayoutRows rows = ComputePayoutRows(f, kPayoutScreenYears);
  AccountTotals totals;
  // The table shows rows only where a figure is given; the years box reads
  // as YearsToZeroText does.
  if (AnyFigure(f)) {
    for (const PayoutRow& r : rows.rows) {
      totals.rows = true;
      totals.balance = static_cast<double>(r.balance);
      totals.earned += static_cast<double>(r.gain);
    }
  }
  // Without a starting balance the years stay as AccountTotals sets them. Infinity takes the place
  // of the "50++" text, so the value can still be compared as a number.
  if (f.balance != 0)
    totals.years =
        rows.finalBalance < f.balance ? rows.stopYear - 1 : std::numeric_limits<double>::infinity();
  return totals;
}

const AccountCalculator& PayoutCalculator() {
  // Ids repeat between the dialogs: 104 is Save in the schedule and opens the asset allocation in
  // the input dialog. The years box holds a single text and needs no tab stops. The inflation
  // field is given by its place in the record, not by its control id.
  static const AccountCalculator calculator{
      .form = PayoutForm(),
      .xfer = payoutXfer(),
      .inputDy = 0,
      .scheduleDy = -15,
      .closeButton = 1,
      .saveButton = 104,
      .listBoxes = {{kParameterBox, {73, 127, 185}},
                    {kTableBox, TableTabStops<PayoutRow>(kTable)},
                    {kYearsBox, {}}},
      .screen = PayoutScreen,
      .report = PayoutReport,
      .totals = PayoutTotals,
      .allocation = AllocationButtons{.openButton = 104, .getRateButton = 108, .rateEdit = 101},
      .inflationField = static_cast<int>(payout_field::kInflation),
  };
  return calculator;
}

namespace {

constexpr auto kColumns = TableScreenTitles(kTable);

// The parameter row above the table.
constexpr const char* kParameterTitles[] = {"Initial balance:", "Pay-Out:", "Rate: (%)",
                                            "Inflation: (%)"};
constexpr const char* kYearsTitle[] = {"Years to Account Balance zero:"};
constexpr TitledBox kBoxes[] = {{kParameterBox, kParameterTitles, true}, {103, kYearsTitle}};
// The balance first, then what is withdrawn, then the rates.
constexpr std::size_t kFlags[] = {payout_field::kBalance, payout_field::kPayout,
                                  payout_field::kRate, payout_field::kInflation};

// Gives no value both when the texts yield no totals and when the totals carry no years.
std::optional<double> YearsOf(const std::vector<std::string>& texts) {
  const std::optional<AccountTotals> t = AccountTotalsOf(PayoutCalculator(), texts);
  return t ? t->years : std::nullopt;
}

// The shared outcomes are picked by index, so one added to kAccountOutcomes does not appear here
// until it is listed.
constexpr Outcome kOutcomes[] = {
    // "50++": the balance never falls, and lasts longer than any target.
    {"years", "years until the balance is zero", OutcomeGoal::AtLeast, FieldKind::Count, YearsOf},
    kAccountOutcomes<PayoutCalculator>[0],
    kAccountOutcomes<PayoutCalculator>[1],
};

}  // namespace

// The dialog sources read the resource numbers while static objects are still being initialized,
// so this must stay a constant initializer; constinit makes the build fail otherwise.
constinit const Calculator kPayoutDeclaration{
    .key = "payout",
    .title = "Pay-out account",
    .summary =
        "How long an account lasts when the same amount is withdrawn every year, and what that "
        "amount is worth after inflation",
    .form = PayoutForm,
    .flags = kFlags,
    .offers = kAccountReports,
    .table = kTableBox,
    .columns = kColumns,
    .rows = kRows,
    .balanceColumn = ColumnWith(kTable, ColumnRole::Balance),
    .boxes = kBoxes,
    .outcomes = kOutcomes,
    .run = RunAccountOf<PayoutCalculator>,
    .todaysMoney = true,
    .chart = AccountChartOf<PayoutCalculator>,
    .input = {117, 25},
    .schedule = {119, 26},
};

}  // namespace tb
