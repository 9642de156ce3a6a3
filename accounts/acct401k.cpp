// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/acct401k.h"

#include <iterator>

#include "accounts/table_columns.h"
#include "accounts/todays_money.h"
#include "storage/figures.h"

namespace tb {
namespace {

// Report lines, written as they stand; the print and the saved file differ
// in their heading and column titles (and in two of the table's titles,
// declared with the table below).
constexpr const char* kPrintHeading = "                     401K Schedule\n\n";
constexpr const char* kSaveHeading = "                    401K Schedule\n\n";
// The print titles the match limit "Up to (%):", though it is money.
constexpr const char* kPrintColumnTitles =
    "Years:  Deposit/pay:  % matched:        Up to (%):      Interest:  Int balance:\n";
constexpr const char* kSaveColumnTitles =
    "Years:  Deposit/pay:  % Matched:     Up to ($):      Interest:   Int balance:\n";
// In "%3.0d" the precision of 0 prints no digit for a term of 0 years, so that column is then
// three blanks, while the list box's "%d" shows 0.
constexpr const char* kParameterLine =
    "%3.0d      %8.2f     %8.2f      %8.2f       %8.2f     %11.2f\n\n";

// List-box items; the pay periods are not shown.
constexpr const char* kParameterItem = "%d\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f";

// The table, column by column; the saved file titles the employer's and the
// gain's columns its own way.
constexpr TableColumn<Acct401kRow> kTable[] = {
    {"Year:", "Year:     ", 0, "%d", "%3.0d",
     [](const Acct401kRow& r) { return static_cast<double>(r.year); }, true},
    {"Contributed:  (by you)", "Invested:    ", 40, "%.2f", "      %9.2f",
     [](const Acct401kRow& r) { return double{r.contributed}; }},
    {"Contributed:  (by employer)", "From employer:  ", 108, "%.2f", "      %9.2f",
     [](const Acct401kRow& r) { return double{r.fromEmployer}; }, false, "From employer:   "},
    {"Gain for year:", "Gain for year:   ", 188, "%.2f", "      %9.2f",
     [](const Acct401kRow& r) { return double{r.gain}; }, false,
     "Gain/year:    ", ColumnRole::ChartBars},
    {"Acct balance:", "Account balance:", 251, "%.2f", "      %11.2f",
     [](const Acct401kRow& r) { return double{r.balance}; }, false, nullptr, ColumnRole::Balance},
};

constexpr int kParameterBox = 101;
constexpr int kTableBox = 102;
// What a row of the table stands for: a year.
constexpr RowPeriod kRows = RowPeriod::Years;

double D(float v) { return static_cast<double>(v); }

// Decides whether the parameter item and the saved file's heading appear. The pay periods are
// tested after truncation, so 0.5 as the only entry counts as no figure.
bool AnyFigure(const Acct401kFigures& f) {
  return f.years != 0 || f.contribution != 0 || f.matchLimit != 0 || f.matchPercent != 0 ||
         f.rate != 0 || f.balance != 0 || f.payPeriods != 0;
}

std::string HeadingBlock(const Acct401kFigures& f, ReportKind kind, const ReportOptions& options) {
  const bool print = kind == ReportKind::Print;
  std::string out = print ? kPrintHeading : kSaveHeading;
  out += print ? kPrintColumnTitles : kSaveColumnTitles;
  // The percent goes before the limit to match the column titles, not the order of the record.
  out += Format(kParameterLine, f.years, D(f.contribution), D(f.matchPercent), D(f.matchLimit),
                D(f.rate), D(f.balance));
  out += TodaysMoneyRuleLines(options);
  out += TodaysMoneyTitles(TableTitleLine<kTable>(kind), options);
  return out;
}

}  // namespace

const InputForm& Acct401kForm() {
  using K = FigureKind;
  using namespace acct401k_field;
  // The form is built at the first call and then shared, since the calculator keeps a reference to
  // it. A years text of 50.9 is read as 50 by its check, being truncated first.
  static const InputForm form{
      "kdat.dll",
      {std::begin(kAcct401kFields), std::end(kAcct401kFields)},
      {
          {kContribution, K::Money, 1000000, "Contributions cannot exceed $1 million!"},
          {kRate, K::Money, 100, "Rate of return cannot exceed 100%!"},
          {kLimit, K::Money, 100000, "Amount matched cannot exceed $100,000!"},
          {kPayPeriods, K::Count, 52, "Can't have more than 52 pay periods per year!"},
          {kMatch, K::Money, 100, "They can't match more than 100%!"},
          {kYears, K::TruncatedCount, 50, "Term cannot exceed 50 years!"},
          {kBalance, K::Money, 10000000, "Initial balance cannot exceed $10 million!"},
      },
      {{kContribution, K::Money},
       {kRate, K::Money},
       {kLimit, K::Money},
       {kPayPeriods, K::Count},
       {kMatch, K::Money},
       {kYears, K::TruncatedCount},
       {kBalance, K::Money}},
  };
  return form;
}

TransferRecord& acct401kXfer() {
  // The buffer sizes come from the form, so the form is complete before the record is built.
  static TransferRecord record(Acct401kForm().BufferSizes());
  return record;
}

Acct401kFigures ReadAcct401kFigures(const TransferRecord& xfer) {
  using namespace acct401k_field;
  Acct401kFigures f;
  f.years = RecordCount(xfer, kYears);
  f.contribution = RecordFigure(xfer, kContribution);
  f.matchLimit = RecordFigure(xfer, kLimit);
  f.matchPercent = RecordFigure(xfer, kMatch);
  f.rate = RecordFigure(xfer, kRate);
  f.balance = RecordFigure(xfer, kBalance);
  // The pay periods are read as a float and then truncated: a text of 26.9 gives 26 periods, while
  // payPeriodsFigure keeps the fraction.
  f.payPeriodsFigure = RecordFigure(xfer, kPayPeriods);
  f.payPeriods = TruncateToCount(f.payPeriodsFigure);
  return f;
}

float EmployerMatch(const Acct401kFigures& f) {
  using X = long double;
  // With a contribution of 200, a limit of 150 and 50 percent, 150 is matched and the result is
  // 75.
  const float matched = f.matchLimit > f.contribution ? f.contribution : f.matchLimit;
  return static_cast<float>(static_cast<X>(f.matchPercent) / 100 * matched);
}

// Sums are formed in long double and rounded to float when stored, and the next year starts from
// the rounded value; carrying more precision could change the printed figures. With 200 per
// period, a match of 75, 12 periods, 10 percent and a balance of 1000, the deposits are 3300, the
// first gain is (1650 + 1000) * 0.10 = 265 and the first balance is 4565.
Acct401kRows ComputeAcct401kRows(const Acct401kFigures& f) {
  using X = long double;  // the extended precision of the original arithmetic
  Acct401kRows out;
  const float match = EmployerMatch(f);
  const float deposits =
      static_cast<float>((static_cast<X>(f.contribution) + match) * f.payPeriods);
  float balance = f.balance;
  float yours = 0;
  float employer = 0;
  // A term of 0 or less gives no rows. The counter is an int, so it can pass the largest int16_t
  // and the loop still ends.
  for (int year = 1; year <= f.years; ++year) {
    // Half of the year's deposits earn interest for the whole year.
    const float gain = static_cast<float>((static_cast<X>(deposits) / 2 + balance) *
                                          (static_cast<X>(f.rate) / 100));
    balance = static_cast<float>((static_cast<X>(balance) + deposits) + gain);
    employer = static_cast<float>(static_cast<X>(f.payPeriods) * match + employer);
    yours = static_cast<float>(static_cast<X>(f.payPeriods) * f.contribution + yours);
    // The negated comparisons also stop on a NaN, which a plain >= would let through. The year
    // that reaches the limit gets no row, so the table ends with the year before it.
    if (!(balance < kAcct401kLimit) || !(gain < kAcct401kLimit)) {
      out.limitReached = true;
      break;
    }
    out.rows.push_back({static_cast<int16_t>(year), yours, employer, gain, balance});
  }
  return out;
}

ScheduleScreen Acct401kScreen(const TransferRecord& xfer, const ReportOptions& options) {
  const Acct401kFigures f = ReadAcct401kFigures(xfer);
  ScheduleScreen screen;
  if (AnyFigure(f))
    screen.Box(kParameterBox)
        .push_back(Format(kParameterItem, f.years, D(f.contribution), D(f.matchPercent),
                          D(f.matchLimit), D(f.rate), D(f.balance)));
  const Acct401kRows rows = ComputeAcct401kRows(f);
  // The chart takes its rows in the same loop as the list box, so both end at the same year.
  screen.chart = TableChart<kTable>();
  for (const Acct401kRow& r : rows.rows) {
    screen.Box(kTableBox).push_back(
        TodaysMoneyItem(TableItem<Acct401kRow>(kTable, r), r.year, r.balance, options));
    AddChartRow<kTable>(screen.chart, r.year, r);
  }
  if (rows.limitReached) screen.messages.emplace_back(kAcct401kLimitMessage);
  AddTodaysMoney(screen, kRows, options);
  return screen;
}

// With 30 years a print ends in 54 - 30 = 24 fill lines, even when the limit ended the table
// earlier.
std::string Acct401kReport(const TransferRecord& xfer, ReportKind kind,
                           const ReportOptions& options) {
  const Acct401kFigures f = ReadAcct401kFigures(xfer);
  std::string out;
  // The print has its heading even when no figure is set; the saved file then gets just the rule's
  // lines, if today's money was asked for.
  if (kind == ReportKind::Print || AnyFigure(f))
    out += HeadingBlock(f, kind, options);
  else
    out += TodaysMoneyRuleLines(options);
  for (const Acct401kRow& r : ComputeAcct401kRows(f).rows)
    out += TodaysMoneyRow(TableLine<Acct401kRow>(kTable, r), TableTitleLine<kTable>(kind), r.year,
                          r.balance, options);
  // The fill follows the years figure, not the rows written.
  if (kind == ReportKind::Print) out += PageFillLines(f.years);
  return out;
}

// The balance is overwritten by each row, so the last one stands, while the gains add up in
// double. Without rows, `rows` stays false and the outcomes give no value.
AccountTotals Acct401kTotals(const TransferRecord& xfer) {
  AccountTotals totals;
  for (const Acct401kRow& r : ComputeAcct401kRows(ReadAcct401kFigures(xfer)).rows) {
    totals.rows = true;
    totals.balance = static_cast<double>(r.balance);
    totals.earned += static_cast<double>(r.gain);
  }
  return totals;
}

const AccountCalculator& Acct401kCalculator() {
  // The parameter box must come first, because the schedule dialog takes the front box for its
  // figures. Its five stops serve the five tabs of kParameterItem. inflationField keeps its -1, so
  // the question about today's money first opens with nothing offered.
  static const AccountCalculator calculator{
      .form = Acct401kForm(),
      .xfer = acct401kXfer(),
      .inputDy = -15,
      .scheduleDy = -15,
      .closeButton = 1,
      .saveButton = 103,
      .listBoxes = {{kParameterBox, {38, 99, 150, 188, 249}},
                    {kTableBox, TableTabStops<Acct401kRow>(kTable)}},
      .screen = Acct401kScreen,
      .report = Acct401kReport,
      .totals = Acct401kTotals,
      .allocation = AllocationButtons{.openButton = 109, .getRateButton = 108, .rateEdit = 105},
  };
  return calculator;
}

namespace {
constexpr auto kColumns = TableScreenTitles(kTable);

// The parameter row above the table.
constexpr const char* kParameterTitles[] = {
    "Years:", "Contribution:", "% Matched:", "Up to: ($)", "Interest: (%)", "Initial Balance:"};
// The six titles stand in the order of the fields in kParameterItem; a change to one needs the
// same change to the other.
constexpr TitledBox kBoxes[] = {{kParameterBox, kParameterTitles, true}};
}  // namespace

// constinit rules out initialization at run time, so other static initializers can read this
// declaration. The form and the calculator are reached through functions, which build them at
// first use. The balance column is found by its role, so it follows when columns move in kTable.
constinit const Calculator kAcct401kDeclaration{
    .key = "401k",
    .title = "401K account",
    .summary =
        "A 401K account year by year: contributions every pay period and the employer's match of "
        "them",
    .form = Acct401kForm,
    .offers = kAccountReports,
    .table = kTableBox,
    .columns = kColumns,
    .rows = kRows,
    .balanceColumn = ColumnWith(kTable, ColumnRole::Balance),
    .boxes = kBoxes,
    .outcomes = kAccountOutcomes<Acct401kCalculator>,
    .run = RunAccountOf<Acct401kCalculator>,
    .todaysMoney = true,
    .chart = AccountChartOf<Acct401kCalculator>,
    .input = {116, 23},
    .schedule = {118, 24},
};

}  // namespace tb
