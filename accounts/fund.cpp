// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/fund.h"

#include <iterator>

#include "accounts/table_columns.h"
#include "accounts/todays_money.h"
#include "storage/figures.h"

namespace tb {
namespace {

// Report lines, written as they stand. The print and the saved file differ
// in the blanks around "Taxrate:".
constexpr const char* kHeading = "                       Mutual Fund Schedule\n\n";
constexpr const char* kPrintColumnTitles =
    "Years:     Amount deferred:       Interest:      Taxrate:    Int balance:\n";
constexpr const char* kSaveColumnTitles =
    "Years:     Amount deferred:       Interest:       Taxrate:   Int balance:\n";
// Ends with the blank line itself, and the column titles carry their own line end, so HeadingBlock
// adds none between its parts.
constexpr const char* kParameterLine =
    "%3.0d        %8.2f              %8.2f       %8.2f     %10.2f\n\n";

// List-box items.
constexpr const char* kParameterItem = "%d\t%.2f\t%.2f\t%.2f\t%.2f";
// The table, column by column.
constexpr TableColumn<FundRow> kTable[] = {
    {"Year:", "Year:    ", 0, "%d", "%3.0d",
     [](const FundRow& r) { return static_cast<double>(r.year); }, true},
    {"Total Invested:", "Amount invested:     ", 42, "%.2f", "      %10.2f",
     [](const FundRow& r) { return static_cast<double>(r.invested); }},
    {"Gain for Year:", "Gain for year:    ", 112, "%.2f", "          %10.2f",
     [](const FundRow& r) { return static_cast<double>(r.gain); }, false, nullptr,
     ColumnRole::ChartBars},
    {"Account Balance:", "Account Balance:", 177, "%.2f", "           %10.2f",
     [](const FundRow& r) { return static_cast<double>(r.balance); }, false, nullptr,
     ColumnRole::Balance},
};

// The parameter box is 101 and the table 102 here, the reverse of the deferred compensation;
// constants copied from there would swap the two lists.
constexpr int kParameterBox = 101;
constexpr int kTableBox = 102;
// What a row of the table stands for: a year.
constexpr RowPeriod kRows = RowPeriod::Years;

// Passes single-precision figures on as doubles without changing their value.
double D(float v) { return static_cast<double>(v); }

// The years figure counts in this test.
bool AnyFigure(const FundFigures& f) {
  // A tax rate alone is enough to bring up the parameter row and the saved heading, though it has
  // no effect on a table without years.
  return f.years != 0 || f.deposit != 0 || f.rate != 0 || f.tax != 0 || f.balance != 0;
}

// Only the parameter titles and the table's titles depend on the kind of report; the heading and
// the value line are the same in both. The today's-money rule lines stand between the values and
// the table's titles.
std::string HeadingBlock(const FundFigures& f, ReportKind kind, const ReportOptions& options) {
  std::string out = kHeading;
  out += kind == ReportKind::Print ? kPrintColumnTitles : kSaveColumnTitles;
  out += Format(kParameterLine, f.years, D(f.deposit), D(f.rate), D(f.tax), D(f.balance));
  out += TodaysMoneyRuleLines(options);
  out += TodaysMoneyTitles(TableTitleLine<kTable>(kind), options);
  return out;
}

}  // namespace

// A static local, so it exists from the first call on, whichever code asks first. Each check names
// its box by position in kFundFields, which keeps it right if the boxes are reordered there.
const InputForm& fundForm() {
  using K = FigureKind;
  using namespace fund_field;
  static const InputForm form{
      "funddat.dll",
      {std::begin(kFundFields), std::end(kFundFields)},
      {
          {kDeposit, K::Money, 100000, "Monthly deposits cannot exceed $100,000!"},
          {kBalance, K::Money, 10000000, "Initial balance cannot exceed $10 million!"},
          // The program's own spelling.
          {kRate, K::Money, 100, "Interest rate cannot excceed 100%!"},
          {kTax, K::Money, 100, "Tax rate cannot exceed 100%!"},
          {kYears, K::Count, 50, "Term cannot exceed 50 years!"},
      },
      {{kDeposit, K::Money},
       {kBalance, K::Money},
       {kRate, K::Money},
       {kTax, K::Money},
       {kYears, K::Count}},
  };
  return form;
}

// The same record is returned at every call, so the dialog's getters and the calculator work on
// the same five texts. Taking the buffer sizes from fundForm keeps the record in step with the
// field table.
TransferRecord& fundXfer() {
  static TransferRecord record(fundForm().BufferSizes());
  return record;
}

// Parses the texts at every call and keeps nothing, so the result is a snapshot: later changes to
// the record do not reach figures already read.
FundFigures ReadFundFigures(const TransferRecord& xfer) {
  using namespace fund_field;
  FundFigures f;
  f.years = RecordCount(xfer, kYears);
  f.deposit = RecordFigure(xfer, kDeposit);
  f.rate = RecordFigure(xfer, kRate);
  f.balance = RecordFigure(xfer, kBalance);
  f.tax = RecordFigure(xfer, kTax);
  return f;
}

// Each year adds twelve deposits and the gain after tax to the balance. With 100 a month, 10%, 15%
// tax and 1000 at the start, year 1 gains (600 + 1000) * 0.10 = 160, keeps 136 after tax and ends
// at 2336. Year 2 gains 293.60, keeps 249.56 and ends at 3785.56, with 3400 invested.
FundRows ComputeFundRows(const FundFigures& f) {
  using X = long double;  // the extended precision of the original arithmetic
  FundRows out;
  const float deposits = static_cast<float>(static_cast<X>(f.deposit) * 12);
  float balance = f.balance;
  float invested = f.balance;
  // An int loop counter: a record text longer than the check's 9 characters
  // can give the full 32767 years, and a 16-bit counter would wrap.
  for (int year = 1; year <= f.years; ++year) {
    // Half of the year's contributions earn the return for the whole year.
    float gain = static_cast<float>((static_cast<X>(deposits) / 2 + balance) *
                                    (static_cast<X>(f.rate) / 100));
    // The row shows the gain after tax.
    gain = static_cast<float>(static_cast<X>(gain) - (static_cast<X>(f.tax) / 100) * gain);
    // Uses the gain after tax, so the tax leaves the account each year and earns nothing later.
    // The order matters: adding the gain before the tax step would compound the untaxed amount.
    balance = static_cast<float>(static_cast<X>(balance) + deposits + gain);
    invested = static_cast<float>(static_cast<X>(invested) + deposits);
    // A balance of exactly 100 million stops the table, and so does NaN, for which a plain >= test
    // would be false and let the loop run on. The stop comes before push_back, so that year is not
    // shown.
    if (!(balance < kFundBalanceLimit)) {
      out.limitReached = true;
      break;
    }
    // The cast loses nothing: the loop never passes f.years, which is itself an int16_t.
    out.rows.push_back({static_cast<int16_t>(year), invested, gain, balance});
  }
  return out;
}

// The list boxes, the chart and the message all come from a single run of ComputeFundRows, so they
// cannot disagree about where the table ends.
ScheduleScreen FundScreen(const TransferRecord& xfer, const ReportOptions& options) {
  const FundFigures f = ReadFundFigures(xfer);
  ScheduleScreen screen;
  if (AnyFigure(f))
    screen.Box(kParameterBox)
        .push_back(
            Format(kParameterItem, f.years, D(f.deposit), D(f.rate), D(f.tax), D(f.balance)));
  const FundRows rows = ComputeFundRows(f);
  // Must come before the loop: assigning the chart afterwards would drop the rows already added.
  screen.chart = TableChart<kTable>();
  for (const FundRow& r : rows.rows) {
    screen.Box(kTableBox).push_back(
        TodaysMoneyItem(TableItem<FundRow>(kTable, r), r.year, r.balance, options));
    // The chart receives the row as computed, while the list item above passes through
    // TodaysMoneyItem with the options.
    AddChartRow<kTable>(screen.chart, r.year, r);
  }
  // Added once after the loop, even if the very first year reaches the limit and the table is
  // empty.
  if (rows.limitReached) screen.messages.emplace_back(kFundLimitMessage);
  AddTodaysMoney(screen, kRows, options);
  return screen;
}

std::string FundReport(const TransferRecord& xfer, ReportKind kind, const ReportOptions& options) {
  const FundFigures f = ReadFundFigures(xfer);
  std::string out;
  // The years count in AnyFigure, so a saved file that lacks its heading cannot have rows beneath
  // it.
  if (kind == ReportKind::Print || AnyFigure(f))
    out += HeadingBlock(f, kind, options);
  else
    out += TodaysMoneyRuleLines(options);
  // Every line is built together with the title line of the same report kind, so both calls in the
  // loop must go on using the kind passed in.
  for (const FundRow& r : ComputeFundRows(f).rows)
    out += TodaysMoneyRow(TableLine<FundRow>(kTable, r), TableTitleLine<kTable>(kind), r.year,
                          r.balance, options);
  // The fill follows the years figure, not the rows written.
  if (kind == ReportKind::Print) out += PageFillLines(f.years);
  return out;
}

// Runs the table again and keeps the last balance while adding up the gains after tax: 3785.56 and
// 136 + 249.56 = 385.56 in the example at ComputeFundRows. The sum is kept in double, so it may
// differ by small amounts from balance less money invested, which were rounded to float each year.
AccountTotals FundTotals(const TransferRecord& xfer) {
  AccountTotals totals;
  for (const FundRow& r : ComputeFundRows(ReadFundFigures(xfer)).rows) {
    totals.rows = true;
    totals.balance = static_cast<double>(r.balance);
    totals.earned += static_cast<double>(r.gain);
  }
  return totals;
}

// Has no allocation entry, unlike the deferred compensation, so that member keeps its default. The
// four tab stops of the parameter box belong to the four tabs in kParameterItem.
const AccountCalculator& FundCalculator() {
  static const AccountCalculator calculator{
      .form = fundForm(),
      .xfer = fundXfer(),
      .inputDy = 0,
      .scheduleDy = -15,
      .closeButton = 1,
      .saveButton = 103,
      .listBoxes = {{kParameterBox, {35, 97, 154, 205}},
                    {kTableBox, TableTabStops<FundRow>(kTable)}},
      .screen = FundScreen,
      .report = FundReport,
      .totals = FundTotals,
  };
  return calculator;
}

namespace {
// Computed at compile time, as the constinit declaration below needs constant data.
constexpr auto kColumns = TableScreenTitles(kTable);

// The parameter row above the table.
constexpr const char* kParameterTitles[] = {"Years:          ", "Monthly Deposit:", "Interest: (%)",
                                            "Tax rate: (%)", "Initial Balance:"};
// The titles follow the field order of kParameterItem: years, deposit, rate, tax, balance.
constexpr TitledBox kBoxes[] = {{kParameterBox, kParameterTitles, true}};
}  // namespace

// Holds only constants and the addresses of functions, so it is ready before any static object is
// set up at run time. The dialog files depend on this when they register their classes under its
// resource ids; a member that needs a run-time call would no longer compile under constinit.
constinit const Calculator kFundDeclaration{
    .key = "fund",
    .title = "Mutual fund",
    .summary =
        "A mutual fund year by year: a monthly contribution and its gains, after an optional tax "
        "on them",
    .form = fundForm,
    .offers = kAccountReports,
    .table = kTableBox,
    .columns = kColumns,
    .rows = kRows,
    .balanceColumn = ColumnWith(kTable, ColumnRole::Balance),
    .boxes = kBoxes,
    .outcomes = kAccountOutcomes<FundCalculator>,
    .run = RunAccountOf<FundCalculator>,
    .todaysMoney = true,
    .chart = AccountChartOf<FundCalculator>,
    .input = {105, 5},
    .schedule = {106, 6},
};

}  // namespace tb
