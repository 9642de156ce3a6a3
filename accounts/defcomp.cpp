// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/defcomp.h"

#include <iterator>

#include "accounts/table_columns.h"
#include "accounts/todays_money.h"
#include "storage/figures.h"

namespace tb {
namespace {

// Report lines, written as they stand; the print and the saved file differ
// only in the heading. The column titles and the parameter line are each
// followed by a line end of their own.
constexpr const char* kPrintHeading = "                       Deferred Compensation Schedule\n\n";
constexpr const char* kSaveHeading = "                    Deferred Compensation Schedule\n\n";
constexpr const char* kColumnTitles =
    "Years:  Amount deferred:     Payperiods:     Interest:       Initial balance:";
// "%8.2d": the pay periods show at least two digits.
constexpr const char* kParameterLine =
    "%3.0d       %8.2f        %8.2d        %10.2f         %10.2f\n";

// Five fields and four tabs, one for each tab stop that DefcompCalculator gives the parameter box.
// The order (years, deferral, pay periods, rate, balance) has to stay that of kParameterTitles, or
// figures land under the wrong title.
constexpr const char* kParameterItem = "%d\t%.2f\t%d\t%.2f\t%.2f";
// The table, column by column.
constexpr TableColumn<DefcompRow> kTable[] = {
    {"Year:        ", "Year:       ", 0, "%d", "%3.0d",
     [](const DefcompRow& r) { return static_cast<double>(r.year); }, true},
    {"Total Investment:", "Amount deferred:     ", 48, "%.2f", "         %10.2f",
     [](const DefcompRow& r) { return static_cast<double>(r.investment); }},
    {"Gain for Year:", "Gain for year:     ", 125, "%.2f", "          %10.2f",
     [](const DefcompRow& r) { return static_cast<double>(r.gain); }, false, nullptr,
     ColumnRole::ChartBars},
    {"Total Balance:", "Account balance:", 192, "%.2f", "           %10.2f",
     [](const DefcompRow& r) { return static_cast<double>(r.balance); }, false, nullptr,
     ColumnRole::Balance},
};

// DefcompScreen fills the boxes under these ids, and the calculator and the declaration name them
// again, so a change here reaches all three.
constexpr int kParameterBox = 102;
constexpr int kTableBox = 101;
// What a row of the table stands for: a year.
constexpr RowPeriod kRows = RowPeriod::Years;

// Widening a float is exact, so the text shows the single-precision value the table works with,
// not a freshly rounded one.
double D(float v) { return static_cast<double>(v); }

// Tells a filled record from an empty one: with all five texts empty every figure reads as 0, and
// then the parameter row and the saved file's heading are left out. One nonzero figure is enough,
// even if the years are 0 and no row follows.
bool AnyFigure(const DefcompFigures& f) {
  return f.years != 0 || f.deferral != 0 || f.payPeriods != 0 || f.rate != 0 || f.balance != 0;
}

// Builds the text above the first row: heading, parameter titles and values, the today's-money
// rule lines, then the table's own titles. The titles come last because the rows follow them
// directly.
std::string HeadingBlock(const DefcompFigures& f, ReportKind kind, const ReportOptions& options) {
  std::string out = kind == ReportKind::Print ? kPrintHeading : kSaveHeading;
  out += kColumnTitles;
  out += "\n";
  out += Format(kParameterLine, f.years, D(f.deferral), f.payPeriods, D(f.rate), D(f.balance));
  out += "\n";
  out += TodaysMoneyRuleLines(options);
  out += TodaysMoneyTitles(TableTitleLine<kTable>(kind), options);
  return out;
}

}  // namespace

// Built on the first call and then shared. The k... positions index kDefcompFields, so the checks
// and the stored values may be listed in another order than the boxes without mixing up the texts.
const InputForm& DefcmpDataForm() {
  using K = FigureKind;
  using namespace defcomp_field;
  static const InputForm form{
      "dfdat.dll",
      {std::begin(kDefcompFields), std::end(kDefcompFields)},
      {
          // The balance is checked and stored in double precision.
          {kBalance, K::Double, 10000000, "Initial balance cannot exceed $10 million!"},
          {kDeferral, K::Money, 100000, "Deferrments cannot exceed $100000!"},
          {kPayPeriods, K::Count, 52, "Payperiods cannot exceed 52!"},
          {kRate, K::Money, 100, "Rate of return cannot exceed 100%!"},
          {kYears, K::Count, 50, "Years in system cannot exceed 50!"},
      },
      {{kBalance, K::Double},
       {kDeferral, K::Money},
       {kPayPeriods, K::Count},
       {kRate, K::Money},
       {kYears, K::Count}},
  };
  return form;
}

// One record for the whole program: the getters of the input dialog and the calculator both reach
// it here, so a changed text shows at the next reading. Its buffers are sized from the form, which
// this call builds if need be.
TransferRecord& Defcmp_dataXfer() {
  static TransferRecord record(DefcmpDataForm().BufferSizes());
  return record;
}

DefcompFigures ReadDefcompFigures(const TransferRecord& xfer) {
  using namespace defcomp_field;
  DefcompFigures f;
  f.years = RecordCount(xfer, kYears);
  f.deferral = RecordFigure(xfer, kDeferral);
  f.payPeriods = RecordCount(xfer, kPayPeriods);
  f.rate = RecordFigure(xfer, kRate);
  // The form checks and stores the balance in double precision, but the schedule keeps a float:
  // 1234567.89 becomes 1234567.875 here.
  f.balance = RecordFigure(xfer, kBalance);
  return f;
}

// Works year by year, each year starting from the balance the last one left. With 100 deferred in
// 26 periods, 10% and 1000 at the start, year 1 has 2600 of deferrals, a gain of (1300 + 1000) *
// 0.10 = 230 and a balance of 3830; year 2 gains (1300 + 3830) * 0.10 = 513 and ends at 6943, with
// 6200 invested. Zero years give no rows.
DefcompRows ComputeDefcompRows(const DefcompFigures& f) {
  using X = long double;  // the extended precision of the original arithmetic
  DefcompRows out;
  const float deferrals = static_cast<float>(static_cast<X>(f.payPeriods) * f.deferral);
  float balance = f.balance;
  float investment = f.balance;
  for (int year = 1; year <= f.years; ++year) {
    // Half of the year's deferrals earn interest for the whole year.
    const float gain = static_cast<float>((static_cast<X>(deferrals) / 2 + balance) *
                                          (static_cast<X>(f.rate) / 100));
    // Rounded to float every year, and the rounded value goes into the next year. Keeping the
    // wider type across the loop could change the printed cents.
    balance = static_cast<float>((static_cast<X>(balance) + deferrals) + gain);
    investment = static_cast<float>(static_cast<X>(investment) + deferrals);
    // Written as a negation so that a NaN balance ends the table too. Exactly 100 million also
    // ends it, and the year that reaches the limit gets no row.
    if (!(balance < kDefcompBalanceLimit)) {
      out.limitReached = true;
      break;
    }
    out.rows.push_back({static_cast<int16_t>(year), investment, gain, balance});
  }
  return out;
}

// Computes everything anew from the record, so the caller needs no earlier result.
ScheduleScreen DefcompScreen(const TransferRecord& xfer, const ReportOptions& options) {
  const DefcompFigures f = ReadDefcompFigures(xfer);
  ScheduleScreen screen;
  if (AnyFigure(f))
    screen.Box(kParameterBox)
        .push_back(
            Format(kParameterItem, f.years, D(f.deferral), f.payPeriods, D(f.rate), D(f.balance)));
  const DefcompRows rows = ComputeDefcompRows(f);
  // The chart is set up from the table's columns before the loop, because AddChartRow adds to it
  // row by row.
  screen.chart = TableChart<kTable>();
  for (const DefcompRow& r : rows.rows) {
    screen.Box(kTableBox).push_back(
        TodaysMoneyItem(TableItem<DefcompRow>(kTable, r), r.year, r.balance, options));
    AddChartRow<kTable>(screen.chart, r.year, r);
  }
  // The rows before the limit stay on the screen; the message only tells why the table is shorter
  // than the years asked for.
  if (rows.limitReached) screen.messages.emplace_back(kDefcompLimitMessage);
  AddTodaysMoney(screen, kRows, options);
  return screen;
}

std::string DefcompReport(const TransferRecord& xfer, ReportKind kind,
                          const ReportOptions& options) {
  const DefcompFigures f = ReadDefcompFigures(xfer);
  std::string out;
  // A saved file without any figure has no heading, and as its years are 0 it has no rows either:
  // only the rule lines can remain. The print keeps its heading even then.
  if (kind == ReportKind::Print || AnyFigure(f))
    out += HeadingBlock(f, kind, options);
  else
    out += TodaysMoneyRuleLines(options);
  // The loop reads a data member of the temporary result, which keeps that whole result alive
  // until the loop ends. An accessor returning a reference would not do so in general.
  for (const DefcompRow& r : ComputeDefcompRows(f).rows)
    out += TodaysMoneyRow(TableLine<DefcompRow>(kTable, r), TableTitleLine<kTable>(kind), r.year,
                          r.balance, options);
  // The fill follows the years figure, not the rows written.
  if (kind == ReportKind::Print) out += PageFillLines(f.years);
  return out;
}

// The balance is that of the last row, the earnings are the sum of all gains: 6943 and 230 + 513 =
// 743 in the example at ComputeDefcompRows. Without rows the totals keep their defaults, and a
// year cut off by the limit does not count.
AccountTotals DefcompTotals(const TransferRecord& xfer) {
  AccountTotals totals;
  for (const DefcompRow& r : ComputeDefcompRows(ReadDefcompFigures(xfer)).rows) {
    totals.rows = true;
    totals.balance = static_cast<double>(r.balance);
    totals.earned += static_cast<double>(r.gain);
  }
  return totals;
}

// Ties form, record and functions together for the dialogs and the declaration. The table's tab
// stops are derived from kTable, while those of the parameter box are written out and must be kept
// in step with kParameterItem by hand.
const AccountCalculator& DefcompCalculator() {
  static const AccountCalculator calculator{
      .form = DefcmpDataForm(),
      .xfer = Defcmp_dataXfer(),
      .inputDy = 0,
      .scheduleDy = -15,
      .closeButton = 2,
      .saveButton = 103,
      .listBoxes = {{kParameterBox, {36, 108, 159, 206}},
                    {kTableBox, TableTabStops<DefcompRow>(kTable)}},
      .screen = DefcompScreen,
      .report = DefcompReport,
      .totals = DefcompTotals,
      .allocation = AllocationButtons{.openButton = 106, .getRateButton = 107, .rateEdit = 101},
  };
  return calculator;
}

namespace {
// Derived from kTable, so a new or renamed column reaches the declaration without a second list.
constexpr auto kColumns = TableScreenTitles(kTable);

// The parameter row above the table.
constexpr const char* kParameterTitles[] = {
    "Years:         ", "Deferred (per pay):", "Payperiods:", "Rate: (%)", "Initial Balance:"};
constexpr TitledBox kBoxes[] = {{kParameterBox, kParameterTitles, true}};
}  // namespace

// Initialized at compile time, which the dialog files rely on: they read its resource ids while
// their own static objects are being set up, in an order between files that C++ leaves open. The
// form and the calculator therefore appear as functions, not as objects that would have to exist
// already.
constinit const Calculator kDefcompDeclaration{
    .key = "defcomp",
    .title = "Deferred compensation",
    .summary =
        "A deferred compensation account year by year, with an amount deferred from every pay",
    .form = DefcmpDataForm,
    .offers = kAccountReports,
    .table = kTableBox,
    .columns = kColumns,
    .rows = kRows,
    .balanceColumn = ColumnWith(kTable, ColumnRole::Balance),
    .boxes = kBoxes,
    .outcomes = kAccountOutcomes<DefcompCalculator>,
    .run = RunAccountOf<DefcompCalculator>,
    .todaysMoney = true,
    .chart = AccountChartOf<DefcompCalculator>,
    .input = {101, 1},
    .schedule = {102, 2},
};

}  // namespace tb
