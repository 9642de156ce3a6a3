// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/savings.h"

#include <iterator>

#include "accounts/table_columns.h"
#include "accounts/todays_money.h"
#include "storage/figures.h"

namespace tb {
namespace {

// Report lines, written as they stand.
constexpr const char* kHeading = "                 Savings Account Schedule\n\n";
constexpr const char* kColumnTitles =
    "Initial Balance:    Monthly Deposit:     Interest(%):   Taxrate(%):\n";
// Takes its figures in the order of the titles above: balance, deposit, rate, tax.
constexpr const char* kParameterLine = "%10.2f           %9.2f          %8.2f        %8.2f\n\n";

// List-box items.
constexpr const char* kParameterItem = "%.2f\t%.2f\t%.2f\t%.2f";
// The table, column by column.
constexpr TableColumn<SavingsRow> kTable[] = {
    {"Year:", "Year:         ", 0, "%d", "%3.0d",
     [](const SavingsRow& r) { return static_cast<double>(r.year); }, true},
    {"Gain for Year:", "Interest for year:      ", 60, "%.2f", "             %10.2f",
     [](const SavingsRow& r) { return static_cast<double>(r.gain); }, false, nullptr,
     ColumnRole::ChartBars},
    {"Account Balance:", "Account Balance:", 131, "%.2f", "            %11.2f",
     [](const SavingsRow& r) { return static_cast<double>(r.balance); }, false, nullptr,
     ColumnRole::Balance},
};

constexpr int kParameterBox = 102;
constexpr int kTableBox = 101;
// What a row of the table stands for: a year.
constexpr RowPeriod kRows = RowPeriod::Years;

double D(float v) { return static_cast<double>(v); }

// The years figure plays no part in this test.
bool AnyMoneyFigure(const SavingsFigures& f) {
  // With only a term of 5 years entered this is false, yet the table still gets five rows of
  // zeros; just the parameter row and the saved file's heading block depend on it.
  return f.balance != 0 || f.deposit != 0 || f.rate != 0 || f.tax != 0;
}

std::string HeadingBlock(const SavingsFigures& f, ReportKind kind, const ReportOptions& options) {
  std::string out = kHeading;
  out += kColumnTitles;
  out += Format(kParameterLine, D(f.balance), D(f.deposit), D(f.rate), D(f.tax));
  out += TodaysMoneyRuleLines(options);
  // The title line goes in with its line end, and TodaysMoneyTitles puts its own title before that
  // end, so the heading stays on one line.
  out += TodaysMoneyTitles(TableTitleLine<kTable>(kind), options);
  return out;
}

}  // namespace

const InputForm& SaveForm() {
  using K = FigureKind;
  using namespace save_field;
  // The bounds name their boxes by positions that FieldPosition finds from control ids, so
  // reordering kSaveFields moves the bounds along with the texts.
  static const InputForm form{
      "savedat.dll",
      {std::begin(kSaveFields), std::end(kSaveFields)},
      {
          {kBalance, K::Money, 10000000, "Initial balance cannot exceed $10 million!"},
          {kRate, K::Money, 100, "Interest cannot exceed 100%!"},
          {kDeposit, K::Money, 1000000, "Monthly deposits cannot exceed $1 million!"},
          {kTax, K::Money, 100, "Tax rate cannot exceed 100%!"},
          {kYears, K::Count, 50, "Term cannot exceed 50 years!"},
      },
      {{kBalance, K::Money},
       {kRate, K::Money},
       {kDeposit, K::Money},
       {kTax, K::Money},
       {kYears, K::Count}},
  };
  return form;
}

TransferRecord& SaveXfer() {
  // Built on the first call, when SaveForm can already give the buffer sizes, whatever the order
  // of static initialisation. Every caller gets the same record, so a change to it shows in the
  // next screen, report or totals.
  static TransferRecord record(SaveForm().BufferSizes());
  return record;
}

SavingsFigures ReadSavingsFigures(const TransferRecord& xfer) {
  using namespace save_field;
  SavingsFigures f;
  f.years = RecordCount(xfer, kYears);
  f.balance = RecordFigure(xfer, kBalance);
  f.tax = RecordFigure(xfer, kTax);
  f.deposit = RecordFigure(xfer, kDeposit);
  f.rate = RecordFigure(xfer, kRate);
  return f;
}

// Each year starts from the float balance of the year before; long double serves only inside an
// expression, and storing to float rounds each result. Keeping wider values between years could
// change the cents shown. With balance 1000, deposit 100, rate 5 and tax 20, the deposits are
// 1200, the gain is 5% of 600 + 1000 = 80, and the year ends at 1000 + 1200 + 80 - 16 = 2264. A
// term of zero or less gives no rows.
SavingsRows ComputeSavingsRows(const SavingsFigures& f) {
  using X = long double;  // the extended precision of the original arithmetic
  SavingsRows out;
  float balance = f.balance;
  // An int loop counter: a record text longer than the check's 9 characters
  // can give the full 32767 years, and a 16-bit counter would wrap.
  for (int year = 1; year <= f.years; ++year) {
    const float deposits = static_cast<float>(static_cast<X>(f.deposit) * 12);
    // Half of the year's deposits earn interest for the whole year.
    const float gain = static_cast<float>((static_cast<X>(f.rate) / 100) *
                                          (static_cast<X>(deposits) / 2 + balance));
    // The balance grows by the gain less the tax on it.
    balance = static_cast<float>((static_cast<X>(balance) + deposits + gain) -
                                 (static_cast<X>(gain) * f.tax / 100));
    // Written as a negated "less than" so that a NaN balance ends the table too. A balance of
    // exactly 100 million also stops it, and the year that reaches the limit gets no row.
    if (!(balance < kSavingsBalanceLimit)) {
      out.limitReached = true;
      break;
    }
    out.rows.push_back({static_cast<int16_t>(year), gain, balance});
  }
  return out;
}

ScheduleScreen SavingsScreen(const TransferRecord& xfer, const ReportOptions& options) {
  const SavingsFigures f = ReadSavingsFigures(xfer);
  ScheduleScreen screen;
  if (AnyMoneyFigure(f))
    screen.Box(kParameterBox)
        .push_back(Format(kParameterItem, D(f.balance), D(f.deposit), D(f.rate), D(f.tax)));
  const SavingsRows rows = ComputeSavingsRows(f);
  screen.chart = TableChart<kTable>();
  for (const SavingsRow& r : rows.rows) {
    screen.Box(kTableBox).push_back(
        TodaysMoneyItem(TableItem<SavingsRow>(kTable, r), r.year, r.balance, options));
    AddChartRow<kTable>(screen.chart, r.year, r);
  }
  if (rows.limitReached) screen.messages.emplace_back(kSavingsLimitMessage);
  // Has to follow the loop: the today's money line is worked out from the balance points that
  // AddChartRow has put into the chart.
  AddTodaysMoney(screen, kRows, options);
  return screen;
}

std::string SavingsReport(const TransferRecord& xfer, ReportKind kind,
                          const ReportOptions& options) {
  const SavingsFigures f = ReadSavingsFigures(xfer);
  std::string out;
  // A saved file with no money figure gets neither parameter line nor column titles, but still the
  // inflation rule when one is asked for.
  if (kind == ReportKind::Print || AnyMoneyFigure(f))
    out += HeadingBlock(f, kind, options);
  else
    out += TodaysMoneyRuleLines(options);
  // The loop may range over a member of the returned temporary, because binding that member keeps
  // the whole SavingsRows alive until the loop ends.
  for (const SavingsRow& r : ComputeSavingsRows(f).rows)
    out += TodaysMoneyRow(TableLine<SavingsRow>(kTable, r), TableTitleLine<kTable>(kind), r.year,
                          r.balance, options);
  // The fill follows the years figure, not the rows written.
  if (kind == ReportKind::Print) out += PageFillLines(f.years);
  return out;
}

AccountTotals SavingsTotals(const TransferRecord& xfer) {
  AccountTotals totals;
  for (const SavingsRow& r : ComputeSavingsRows(ReadSavingsFigures(xfer)).rows) {
    // Set only when there is a first year, which tells an empty table from one that ends at a zero
    // balance.
    totals.rows = true;
    // Overwritten by each row, so the last year's balance stays, while `earned` adds up the gains
    // before tax: a gain of 80 taxed at 20% counts as 80 here though the balance grew by 64.
    totals.balance = static_cast<double>(r.balance);
    totals.earned += static_cast<double>(r.gain);
  }
  return totals;
}

const AccountCalculator& SavingsCalculator() {
  // The table's tab stops come from kTable without its first column, here 60 and 131; the
  // parameter box needs three stops for its four cells.
  static const AccountCalculator calculator{
      .form = SaveForm(),
      .xfer = SaveXfer(),
      .inputDy = 0,
      .scheduleDy = -15,
      .closeButton = 1,
      .saveButton = 103,
      .listBoxes = {{kParameterBox, {61, 128, 187}},
                    {kTableBox, TableTabStops<SavingsRow>(kTable)}},
      .screen = SavingsScreen,
      .report = SavingsReport,
      .totals = SavingsTotals,
  };
  return calculator;
}

namespace {
constexpr auto kColumns = TableScreenTitles(kTable);

// The parameter row above the table.
constexpr const char* kParameterTitles[] = {"Initial Balance:", "Monthly Deposit:", "Interest: (%)",
                                            "Tax Rate: (%)"};
constexpr TitledBox kBoxes[] = {{kParameterBox, kParameterTitles, true}};
}  // namespace

// Constant initialisation matters: the dialog files read the resource ids from here while their
// own statics are being set up, in no fixed order between files. So the form and the calculator
// are given as functions to call later, not as objects built at run time.
constinit const Calculator kSavingsDeclaration{
    .key = "savings",
    .title = "Savings account",
    .summary =
        "A savings account year by year: a balance and a monthly deposit earn interest, less an "
        "optional tax on it",
    .form = SaveForm,
    .offers = kAccountReports,
    .table = kTableBox,
    .columns = kColumns,
    .rows = kRows,
    .balanceColumn = ColumnWith(kTable, ColumnRole::Balance),
    .boxes = kBoxes,
    .outcomes = kAccountOutcomes<SavingsCalculator>,
    .run = RunAccountOf<SavingsCalculator>,
    .todaysMoney = true,
    .chart = AccountChartOf<SavingsCalculator>,
    .input = {107, 8},
    .schedule = {108, 9},
};

}  // namespace tb
