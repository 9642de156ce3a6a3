// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/ira.h"

#include <iterator>

#include "accounts/table_columns.h"
#include "accounts/todays_money.h"
#include "storage/figures.h"

namespace tb {
namespace {

// Report lines, written as they stand.
constexpr const char* kHeading = "            Individual Retirement Account (IRA) Schedule\n\n";
constexpr const char* kColumnTitles =
    "Years:       Annual contribution:       Interest(%):     Initial balance\n";
// Takes the years as an int and the other three figures as doubles. By the printf rules a
// precision of 0 prints a zero value as no digits, so a term of 0 leaves blanks here, while
// kParameterItem shows 0.
constexpr const char* kParameterLine =
    "%3.0d            %10.2f           %10.2f            %12.2f\n\n";

// List-box items.
constexpr const char* kParameterItem = "%d\t%.2f\t%.2f\t%.2f";
// The table, column by column.
constexpr TableColumn<IraRow> kTable[] = {
    {"Year:", "Year:     ", 0, "%d", "%3.0d",
     [](const IraRow& r) { return static_cast<double>(r.year); }, true},
    {"Total deposits:", "Amount invested:   ", 40, "%.2f", "       %11.2f",
     [](const IraRow& r) { return static_cast<double>(r.deposits); }},
    {"Gain for year:", "Gain for year:    ", 109, "%.2f", "       %11.2f",
     [](const IraRow& r) { return static_cast<double>(r.gain); }, false, nullptr,
     ColumnRole::ChartBars},
    {"Account balance:", "Account balance:", 176, "%.2f", "        %12.2f",
     [](const IraRow& r) { return static_cast<double>(r.balance); }, false, nullptr,
     ColumnRole::Balance},
};

constexpr int kParameterBox = 101;
constexpr int kTableBox = 102;
// What a row of the table stands for: a year.
constexpr RowPeriod kRows = RowPeriod::Years;

double D(float v) { return static_cast<double>(v); }

// The years figure counts in this test.
bool AnyFigure(const IraFigures& f) {
  // The test is for not equal to zero, so a negative figure counts as given.
  return f.years != 0 || f.contribution != 0 || f.rate != 0 || f.balance != 0;
}

std::string HeadingBlock(const IraFigures& f, ReportKind kind, const ReportOptions& options) {
  std::string out = kHeading;
  out += kColumnTitles;
  out += Format(kParameterLine, f.years, D(f.contribution), D(f.rate), D(f.balance));
  out += TodaysMoneyRuleLines(options);
  out += TodaysMoneyTitles(TableTitleLine<kTable>(kind), options);
  return out;
}

}  // namespace

// Built on the first call and kept for the rest of the program. The checks run in another order
// than the boxes; each finds its text through the position constants of ira_field, so the two
// orders need not agree.
const InputForm& iraForm() {
  using K = FigureKind;
  using namespace ira_field;
  static const InputForm form{
      "iradat.dll",
      {std::begin(kIraFields), std::end(kIraFields)},
      {
          {kContribution, K::Money, 1000000, "Annual deposits cannot exceed $1 million!"},
          {kBalance, K::Money, 10000000, "Initial balance cannot exceed $10 million!"},
          {kRate, K::Money, 100, "Interest rate cannot exceed 100%!"},
          // The check reads the years as a double and truncates them: 50.9 passes.
          {kYears, K::TruncatedCount, 50, "Term cannot exceed 50 years!"},
      },
      {{kContribution, K::Money},
       {kBalance, K::Money},
       {kRate, K::Money},
       {kYears, K::TruncatedCount}},
  };
  return form;
}

// One record serves the whole program: the getters of the input dialog and the calculator below go
// through this object. Its buffer sizes are taken from the form once, at the first call.
TransferRecord& iraXfer() {
  static TransferRecord record(iraForm().BufferSizes());
  return record;
}

IraFigures ReadIraFigures(const TransferRecord& xfer) {
  using namespace ira_field;
  IraFigures f;
  // The getter takes the leading digits, as the other getters' counts do.
  f.years = RecordCount(xfer, kYears);
  f.contribution = RecordFigure(xfer, kContribution);
  f.rate = RecordFigure(xfer, kRate);
  f.balance = RecordFigure(xfer, kBalance);
  return f;
}

// Each year's interest is worked out before the contribution is added to the balance. With a
// balance of 1000, a contribution of 100 and a rate of 10, year 1 gains 10% of 1050, which is 105,
// and ends at 1205 with deposits of 1100; year 2 gains 125.5 and ends at 1430.5. A term of zero or
// less gives no rows.
IraRows ComputeIraRows(const IraFigures& f) {
  using X = long double;  // the extended precision of the original arithmetic
  IraRows out;
  float balance = f.balance;
  float deposits = f.balance;  // the total deposits start with the initial balance
  // An int loop counter: a record text longer than the check's 9 characters
  // can give the full 32767 years, and a 16-bit counter would wrap.
  for (int year = 1; year <= f.years; ++year) {
    // The contribution earns interest as if half of it stood the whole year.
    const float gain = static_cast<float>((static_cast<X>(f.rate) / 100) *
                                          (static_cast<X>(f.contribution) / 2 + balance));
    // The sum is formed in long double and rounded to float once a year, and the next year starts
    // from the rounded value. Carrying more precision over could change later rows.
    balance = static_cast<float>(static_cast<X>(balance) + f.contribution + gain);
    deposits = static_cast<float>(static_cast<X>(deposits) + f.contribution);
    // Tested before the row is stored, so the year that reaches the limit is left out of the
    // table. The negated form also stops on a NaN, for which a plain >= would be false.
    if (!(balance < kIraBalanceLimit)) {
      out.limitReached = true;
      break;
    }
    out.rows.push_back({static_cast<int16_t>(year), deposits, gain, balance});
  }
  return out;
}

ScheduleScreen IraScreen(const TransferRecord& xfer, const ReportOptions& options) {
  const IraFigures f = ReadIraFigures(xfer);
  ScheduleScreen screen;
  if (AnyFigure(f))
    screen.Box(kParameterBox)
        .push_back(Format(kParameterItem, f.years, D(f.contribution), D(f.rate), D(f.balance)));
  const IraRows rows = ComputeIraRows(f);
  screen.chart = TableChart<kTable>();
  for (const IraRow& r : rows.rows) {
    screen.Box(kTableBox).push_back(
        TodaysMoneyItem(TableItem<IraRow>(kTable, r), r.year, r.balance, options));
    AddChartRow<kTable>(screen.chart, r.year, r);
  }
  if (rows.limitReached) screen.messages.emplace_back(kIraLimitMessage);
  AddTodaysMoney(screen, kRows, options);
  return screen;
}

// When every figure is zero the term is zero too, so no rows follow and the saved file holds no
// more than what TodaysMoneyRuleLines returns.
std::string IraReport(const TransferRecord& xfer, ReportKind kind, const ReportOptions& options) {
  const IraFigures f = ReadIraFigures(xfer);
  std::string out;
  if (kind == ReportKind::Print || AnyFigure(f))
    out += HeadingBlock(f, kind, options);
  else
    out += TodaysMoneyRuleLines(options);
  for (const IraRow& r : ComputeIraRows(f).rows)
    out += TodaysMoneyRow(TableLine<IraRow>(kTable, r), TableTitleLine<kTable>(kind), r.year,
                          r.balance, options);
  // The fill follows the years figure, not the rows written.
  if (kind == ReportKind::Print) out += PageFillLines(f.years);
  return out;
}

// The balance is overwritten at each row and ends as the last year's, while the gains add up:
// gains of 105 and 125.5 give 230.5 earned.
AccountTotals IraTotals(const TransferRecord& xfer) {
  AccountTotals totals;
  for (const IraRow& r : ComputeIraRows(ReadIraFigures(xfer)).rows) {
    totals.rows = true;
    totals.balance = static_cast<double>(r.balance);
    totals.earned += static_cast<double>(r.gain);
  }
  return totals;
}

const AccountCalculator& IraCalculator() {
  // Control ids are per dialog: 103 is Save in the schedule and the rate button in the input
  // dialog. Three tab stops part the four texts of kParameterItem.
  static const AccountCalculator calculator{
      .form = iraForm(),
      .xfer = iraXfer(),
      .inputDy = 0,
      .scheduleDy = -15,
      .closeButton = 2,
      .saveButton = 103,
      .listBoxes = {{kParameterBox, {48, 113, 155}}, {kTableBox, TableTabStops<IraRow>(kTable)}},
      .screen = IraScreen,
      .report = IraReport,
      .totals = IraTotals,
      .allocation = AllocationButtons{.openButton = 102, .getRateButton = 103, .rateEdit = 101},
  };
  return calculator;
}

namespace {
// Derived from kTable at compile time, so the screen titles follow a change to the table's
// columns.
constexpr auto kColumns = TableScreenTitles(kTable);

// The parameter row above the table.
constexpr const char* kParameterTitles[] = {"Years:", "Annual Contribution:", "Rate: (%)",
                                            "Initial Balance:"};
constexpr TitledBox kBoxes[] = {{kParameterBox, kParameterTitles, true}};
}  // namespace

// Constant initialization fills in the resource numbers before any dynamic initializer runs; the
// dialog sources read them in such initializers to register their classes. The form and the
// calculator are given as functions, so naming them here builds neither.
constinit const Calculator kIraDeclaration{
    .key = "ira",
    .title = "Individual retirement account",
    .summary = "An individual retirement account (IRA) year by year, with a yearly contribution",
    .form = iraForm,
    .offers = kAccountReports,
    .table = kTableBox,
    .columns = kColumns,
    .rows = kRows,
    .balanceColumn = ColumnWith(kTable, ColumnRole::Balance),
    .boxes = kBoxes,
    .outcomes = kAccountOutcomes<IraCalculator>,
    .run = RunAccountOf<IraCalculator>,
    .todaysMoney = true,
    .chart = AccountChartOf<IraCalculator>,
    .input = {114, 21},
    .schedule = {115, 22},
};

}  // namespace tb
