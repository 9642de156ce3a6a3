// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/amortization_report.h"

#include "loans/comparison.h"
#include "storage/figures.h"

namespace tb {
namespace {

constexpr const char* kTermHeading = "Term:      Interest:           Payment:       Loan Amount:\n";

// A printed page holds 60 lines: the first one 54 rows after the heading
// block, each later one the column heading and 59 rows.
constexpr int kPageHeadingBefore[] = {55, 114, 173, 232, 291, 350};
constexpr int kFillBase = 49;
constexpr int kRowsPerLaterPage = 59;

double D(float v) { return static_cast<double>(v); }

ScheduleChart EmptyAmortChart() {
  ScheduleChart chart;
  chart.xTitle = "Date";
  chart.moneyTitle = "Balance, Equity, Interest";
  // The balance and the equity are the table's fifth and sixth columns; the
  // interest paid so far is no column of it.
  chart.series = {{"", ChartSeriesKind::Line, {}, {}, 4},
                  {"", ChartSeriesKind::Line, {}, {}, 5},
                  {"Interest paid", ChartSeriesKind::Line, {}}};
  return chart;
}

// A payment's date as a point on the years' axis: January of a year at the
// year itself, each later month a twelfth on.
double DateInYears(const AmortRow& r) { return r.year + (r.month - 1) / 12.0; }

void FillAmortChart(const LoanFigures& f, const AmortTable& s, ScheduleChart& chart) {
  // The interest paid so far, summed as the schedule sums its total.
  float paid = 0;
  for (const AmortRow& r : s.rows) {
    paid = static_cast<float>(static_cast<long double>(paid) + r.interest);
    chart.x.push_back(DateInYears(r));
    chart.series[0].values.push_back(D(r.balance));
    chart.series[1].values.push_back(D(r.equity));
    chart.series[2].values.push_back(D(paid));
  }
  if (f.monthly == 0 && f.annual == 0 && f.oneTime == 0) return;
  // The plain loan runs longer: its own dates carry on past the last payment
  // of the loan with additional principal.
  const AmortTable plain = ComputeAmortSchedule(WithoutAdditionalPrincipal(f), ReportKind::Screen);
  ChartSeries without{"Loan Balance without additional principal", ChartSeriesKind::Line, {}};
  std::vector<double> dates;
  for (const AmortRow& r : plain.rows) {
    dates.push_back(DateInYears(r));
    without.values.push_back(D(r.balance));
  }
  without.x = std::move(dates);
  chart.series.push_back(std::move(without));
}

}  // namespace

std::vector<AmortListBox> AmortScreenItems(const LoanFigures& f, ScheduleChart* chart) {
  std::vector<AmortListBox> boxes = {
      {102, {80, 155, 214}, {}},
      {101, {45, 95, 155, 220, 280}, {}},
      {108, {}, {}},
      {104, {}, {}},
      {103, {}, {}},
      {105, {}, {}},
      {106, {}, {}},
      {107, {}, {}},
  };
  if (chart) *chart = EmptyAmortChart();
  if (!AmortGuardHolds(f)) return boxes;

  const AmortTable s = ComputeAmortSchedule(f, ReportKind::Screen);
  if (chart) FillAmortChart(f, s, *chart);
  boxes[0].items.push_back(
      Format("%d\t%.3f\t%.2f\t%.2f", f.term, D(f.rate), D(f.payment), D(f.amount)));
  for (const AmortRow& r : s.rows)
    boxes[1].items.push_back(Format("%d/%d\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f", r.month, r.year,
                                    D(r.principal), D(r.interest), D(r.interestYtd), D(r.balance),
                                    D(r.equity)));
  boxes[2].items.push_back(Format("%.2f", D(s.lastPayment)));
  boxes[3].items.push_back(Format("%.2f", D(f.annual)));
  boxes[4].items.push_back(Format("%.2f", D(f.monthly)));
  boxes[5].items.push_back(Format("%.2f", D(f.oneTime)));
  boxes[6].items.push_back(Format("%d", s.actualTerm));
  boxes[7].items.push_back(Format("%.2f", D(s.totalInterest)));
  return boxes;
}

std::string AmortPrintReport(const LoanFigures& f) {
  const char* const columns =
      "  Date:     Principal:  Interest:     Interest YTD:   Balance:      Equity:\n";
  const AmortTable s = ComputeAmortSchedule(f, ReportKind::Print);

  std::string out = "                       Loan Amortization Schedule\n\n";
  out += kTermHeading;
  out += Format("%3.0d         %2.2f             %8.2f         %8.2f\n", f.term, D(f.rate),
                D(f.payment), D(f.amount));
  out += "\n";
  out += columns;
  int repeats = 0;
  for (std::size_t i = 0; i < s.rows.size(); ++i) {
    const int payment = static_cast<int>(i) + 1;
    if (repeats < 6 && payment == kPageHeadingBefore[repeats]) {
      out += columns;
      ++repeats;
    }
    const AmortRow& r = s.rows[i];
    out +=
        Format("%2.0d/%d    %8.2f     %8.2f       %8.2f       %8.2f     %8.2f\n", r.month, r.year,
               D(r.principal), D(r.interest), D(r.interestYtd), D(r.balance), D(r.equity));
  }
  out += "\n";
  out += Format("Lastpayment: %.2f\n", D(s.lastPayment));
  out += Format("Total interest paid: %.2f\n", D(s.totalInterest));
  out += Format("Term of loan in months: %d\n\n", s.actualTerm);
  const int fill = kFillBase - s.actualTerm + kRowsPerLaterPage * repeats;
  if (fill > 0) out.append(static_cast<std::size_t>(fill), '\n');
  return out;
}

std::string AmortSaveReport(const LoanFigures& f) {
  if (!AmortGuardHolds(f)) return {};
  const AmortTable s = ComputeAmortSchedule(f, ReportKind::Save);

  std::string out = "                         Loan Amortization Schedule\n\n";
  out += kTermHeading;
  out += Format("%3.0d         %2.3f             %8.2f         %8.2f\n", f.term, D(f.rate),
                D(f.payment), D(f.amount));
  out += "\n";
  out += "  Date:     Principal:    Interest:   Interest YTD:     Balance:       Equity:\n";
  for (const AmortRow& r : s.rows)
    out += Format("%2.0d/%d    %9.2f     %9.2f     %10.2f      %10.2f   %10.2f\n", r.month, r.year,
                  D(r.principal), D(r.interest), D(r.interestYtd), D(r.balance), D(r.equity));
  out += "\n";
  out += Format("Lastpayment:  %.2f\n", D(s.lastPayment));
  out += Format("Total Interest paid: %.2f\n", D(s.totalInterest));
  out += Format("Term of loan in months: %d\n\n", s.actualTerm);
  return out;
}

}  // namespace tb
