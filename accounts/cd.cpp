// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/cd.h"

#include <iterator>

#include "accounts/table_columns.h"
#include "accounts/todays_money.h"
#include "storage/figures.h"

namespace tb {
namespace {

// Report lines, written as they stand.
constexpr const char* kHeading = "            Certificate of Deposit (CD) Schedule\n\n";
constexpr const char* kColumnTitles = "Initial Balance:     Term (months):       Interest(%):\n";
// With precision 0, a term of 0 prints as three blanks here, while the list-box item's %d shows it
// as 0.
constexpr const char* kParameterLine = "%11.2f              %3.0d          %11.2f\n\n";

// List-box items.
constexpr const char* kParameterItem = "%.2f\t%d\t%.2f";

// The table, column by column.
constexpr TableColumn<CDRow> kTable[] = {
    {"Month:", "Month:   ", 0, "%d", "%3.0d",
     [](const CDRow& r) { return static_cast<double>(r.month); }, true},
    {"Gain for month:", "Interest for month:     ", 38, "%.2f", "         %10.2f",
     [](const CDRow& r) { return double{r.gain}; }, false, nullptr, ColumnRole::ChartBars},
    {"Total gain:", "Interest total:    ", 98, "%.2f", "           %11.2f",
     [](const CDRow& r) { return double{r.totalGain}; }},
    {"Account balance:", "Account balance:", 152, "%.2f", "          %11.2f",
     [](const CDRow& r) { return double{r.balance}; }, false, nullptr, ColumnRole::Balance},
};

constexpr int kParameterBox = 102;
constexpr int kTableBox = 101;
// What a row of the table stands for: a month.
constexpr RowPeriod kRows = RowPeriod::Months;

double D(float v) { return static_cast<double>(v); }

// One nonzero figure is enough: a balance of 500 with no term still gets its parameter row or
// heading block, although the table then has no rows.
bool AnyFigure(const CDFigures& f) { return f.balance != 0 || f.months != 0 || f.rate != 0; }

std::string HeadingBlock(const CDFigures& f, ReportKind kind, const ReportOptions& options) {
  std::string out = kHeading;
  out += kColumnTitles;
  out += Format(kParameterLine, D(f.balance), f.months, D(f.rate));
  out += TodaysMoneyRuleLines(options);
  out += TodaysMoneyTitles(TableTitleLine<kTable>(kind), options);
  return out;
}

}  // namespace

const InputForm& CDForm() {
  using K = FigureKind;
  using namespace cd_field;
  // The field constants are positions looked up by control id, so reordering kCDFields moves the
  // bounds and the stored figures along with the boxes.
  static const InputForm form{
      "cddat.dll",
      {std::begin(kCDFields), std::end(kCDFields)},
      {
          {kRate, K::Money, 100, "Interest cannot exceed 100%!"},
          {kMonths, K::Count, 60, "Term cannot exceed 60 months!"},
          {kBalance, K::Money, 10000000, "Initial balance cannot exceed $10 million!"},
      },
      {{kRate, K::Money}, {kMonths, K::Count}, {kBalance, K::Money}},
  };
  return form;
}

TransferRecord& CDXfer() {
  // A function-local static is built on the first call, so the record is ready even for a caller
  // that runs during start-up initialisation.
  static TransferRecord record(CDForm().BufferSizes());
  return record;
}

CDFigures ReadCDFigures(const TransferRecord& xfer) {
  using namespace cd_field;
  CDFigures f;
  f.months = RecordCount(xfer, kMonths);
  f.balance = RecordFigure(xfer, kBalance);
  f.rate = RecordFigure(xfer, kRate);
  return f;
}

// Carries the balance and the running total from month to month without checking the form's
// bounds. For 1000 at 12% over 2 months the gains are 10.00 and 10.10, the totals 10.00 and 20.10,
// the balances 1010.00 and 1020.10.
CDRows ComputeCDRows(const CDFigures& f) {
  using X = long double;  // the extended precision of the original arithmetic
  CDRows out;
  float balance = f.balance;
  float total = 0;
  // An int loop counter: a record text longer than the check's 9 characters
  // can give the full 32767 months, and a 16-bit counter would wrap.
  for (int month = 1; month <= f.months; ++month) {
    // A twelfth of the yearly rate on the balance: compounded monthly.
    const float gain = static_cast<float>(((static_cast<X>(f.rate) / 100) * balance) / 12);
    // Each sum is rounded to float before the next month uses it; keeping the wider value instead
    // could change later months' figures.
    total = static_cast<float>(static_cast<X>(total) + gain);
    balance = static_cast<float>(static_cast<X>(balance) + gain);
    // The negated test also ends the table when the balance is not a number, which a plain >=
    // would let through. The break comes before the push, so if month 7 reaches the limit, the
    // rows are 1 to 6.
    if (!(balance < kCDBalanceLimit)) {
      out.limitReached = true;
      break;
    }
    out.rows.push_back({static_cast<int16_t>(month), gain, total, balance});
  }
  return out;
}

ScheduleScreen CDScreen(const TransferRecord& xfer, const ReportOptions& options) {
  const CDFigures f = ReadCDFigures(xfer);
  ScheduleScreen screen;
  if (AnyFigure(f))
    screen.Box(kParameterBox).push_back(Format(kParameterItem, D(f.balance), f.months, D(f.rate)));
  const CDRows rows = ComputeCDRows(f);
  screen.chart = TableChart<kTable>();
  for (const CDRow& r : rows.rows) {
    // Month over 12.0 is the elapsed time in years: month 18 passes 1.5, where an integer 12 would
    // give 1.
    screen.Box(kTableBox).push_back(
        TodaysMoneyItem(TableItem<CDRow>(kTable, r), r.month / 12.0, r.balance, options));
    AddChartRow<kTable>(screen.chart, r.month, r);
  }
  if (rows.limitReached) screen.messages.emplace_back(kCDLimitMessage);
  AddTodaysMoney(screen, kRows, options);
  return screen;
}

// Computes the rows afresh from the record. A table cut short by the balance limit simply ends
// here, as the limit message goes to the screen only.
std::string CDReport(const TransferRecord& xfer, ReportKind kind, const ReportOptions& options) {
  const CDFigures f = ReadCDFigures(xfer);
  std::string out;
  if (kind == ReportKind::Print || AnyFigure(f))
    out += HeadingBlock(f, kind, options);
  else
    out += TodaysMoneyRuleLines(options);
  for (const CDRow& r : ComputeCDRows(f).rows)
    out += TodaysMoneyRow(TableLine<CDRow>(kTable, r), TableTitleLine<kTable>(kind), r.month / 12.0,
                          r.balance, options);
  // The fill follows the term, not the rows written.
  if (kind == ReportKind::Print) out += PageFillLines(f.months);
  return out;
}

// Each row overwrites the balance, so the last one stands, while the gains are added up in double.
// Without rows the totals keep their defaults, even when an initial balance was entered.
AccountTotals CDTotals(const TransferRecord& xfer) {
  AccountTotals totals;
  for (const CDRow& r : ComputeCDRows(ReadCDFigures(xfer)).rows) {
    totals.rows = true;
    totals.balance = static_cast<double>(r.balance);
    totals.earned += static_cast<double>(r.gain);
  }
  return totals;
}

const AccountCalculator& CDCalculator() {
  static const AccountCalculator calculator{
      .form = CDForm(),
      .xfer = CDXfer(),
      .inputDy = 0,
      .scheduleDy = -15,
      .closeButton = 2,
      .saveButton = 103,
      .listBoxes = {{kParameterBox, {72, 141}}, {kTableBox, TableTabStops<CDRow>(kTable)}},
      .screen = CDScreen,
      .report = CDReport,
      .totals = CDTotals,
  };
  return calculator;
}

namespace {
constexpr auto kColumns = TableScreenTitles(kTable);

// The parameter row above the table.
constexpr const char* kParameterTitles[] = {"Initial Balance:", "Term (months):", "Interest: (%)"};
// The titles must keep the order of kParameterItem's tab-separated fields: balance, months, rate.
constexpr TitledBox kBoxes[] = {{kParameterBox, kParameterTitles, true}};
}  // namespace

// Constant initialisation completes this object before any dynamic initialiser runs, so the dialog
// registration in another file can read its resource number at start-up. That is why the form, the
// run and the chart are given as functions rather than as results of calls.
constinit const Calculator kCDDeclaration{
    .key = "cd",
    .title = "Certificate of deposit",
    .summary = "A certificate of deposit month by month, compounded monthly",
    .form = CDForm,
    .offers = kAccountReports,
    .table = kTableBox,
    .columns = kColumns,
    .rows = kRows,
    .balanceColumn = ColumnWith(kTable, ColumnRole::Balance),
    .boxes = kBoxes,
    .outcomes = kAccountOutcomes<CDCalculator>,
    .run = RunAccountOf<CDCalculator>,
    .todaysMoney = true,
    .chart = AccountChartOf<CDCalculator>,
    .input = {110, 10},
    .schedule = {109, 11},
};

}  // namespace tb
