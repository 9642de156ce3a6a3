// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "accounts/todays_money.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "accounts/payout.h"
#include "storage/figures.h"

namespace tb {
namespace {

// The room of the column in a report: a blank or more before its title.
constexpr int kReportColumnWidth = 17;

// The longest table of all, the pay-out's printout, and the limit that ends
// every account's table (a balance holds less).
constexpr double kLongestYears = kPayoutPrintYears;
constexpr double kLargestFigure = static_cast<double>(kPayoutBalanceLimit);

// Rounds by printing and reading back, so the value equals the two-decimal text a reader sees:
// 1234.567 gives 1234.57.
double Cents(double value) { return std::strtod(Format("%.2f", value).c_str(), nullptr); }

}  // namespace

// The one rounding comes after the division: 1100 at the end of year 1 with 10 percent is 1100 /
// 1.1 = 1000.00. Years may be fractional.
double TodaysMoney(double nominal, double years, double inflation) {
  return Cents(nominal / std::pow(1 + inflation / 100, years));
}

std::string TodaysMoneyText(float balance, double years, double inflation) {
  // Rounding before the division makes the result follow from the printed balance, not from the
  // float's extra digits: 100000.13 is held as 100000.1328125.
  const double shown = Cents(static_cast<double>(balance));
  return Format("%.2f", TodaysMoney(shown, years, inflation));
}

InflationCheck CheckInflation(const std::string& text, double* inflation) {
  if (text.empty() || text.find_first_not_of("0123456789.-+eE") != std::string::npos)
    return InflationCheck::NoRate;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(value) || !(value > kLowestInflation))
    return InflationCheck::NoRate;
  // The divisor grows (or shrinks) with the years: at the longest table's
  // last year it is at its largest (or smallest).
  const double divisor = std::pow(1 + value / 100, kLongestYears);
  if (!std::isnormal(divisor) || !std::isfinite(kLargestFigure / divisor))
    return InflationCheck::Overflows;
  *inflation = value;
  return InflationCheck::Taken;
}

bool ParseInflation(const std::string& text, double* inflation) {
  return CheckInflation(text, inflation) == InflationCheck::Taken;
}

std::string TodaysMoneyTitles(const char* titles, const ReportOptions& options) {
  std::string out = titles;
  if (!options.todayAt) return out;
  const bool newline = !out.empty() && out.back() == '\n';
  if (newline) out.pop_back();
  // The title has 14 characters, so the width of 17 puts three blanks before it.
  out += Format("%*s", kReportColumnWidth, kTodaysMoneyTitle);
  if (newline) out += '\n';
  return out;
}

std::string TodaysMoneyRow(std::string line, const char* titles, double years, float balance,
                           const ReportOptions& options) {
  if (!options.todayAt) return line;
  const bool newline = !line.empty() && line.back() == '\n';
  if (newline) line.pop_back();
  // The column starts where the titles end, so a row as wide as its titles
  // stands under them; a wider row pushes its own cell on.
  std::size_t width = std::strlen(titles);
  // The line break is not part of the width, just as TodaysMoneyTitles takes it off before adding
  // the column. With titles of 40 characters, a row of 35 gets 5 blanks.
  if (width > 0 && titles[width - 1] == '\n') --width;
  if (line.size() < width) line.append(width - line.size(), ' ');
  line +=
      Format("%*s", kReportColumnWidth, TodaysMoneyText(balance, years, *options.todayAt).c_str());
  if (newline) line += '\n';
  return line;
}

std::string TodaysMoneyRuleLines(const ReportOptions& options) {
  if (!options.todayAt) return "";
  return TodaysMoneyRule(*options.todayAt) + "\n\n";
}

std::string TodaysMoneyItem(std::string item, double years, float balance,
                            const ReportOptions& options) {
  if (!options.todayAt) return item;
  return item + "\t" + TodaysMoneyText(balance, years, *options.todayAt);
}

void AddTodaysMoney(ScheduleScreen& screen, RowPeriod rows, const ReportOptions& options) {
  if (!options.todayAt) return;
  screen.rule = TodaysMoneyRule(*options.todayAt);
  for (const ChartSeries& s : screen.chart.series) {
    if (s.kind != ChartSeriesKind::Line) continue;
    ChartSeries today{kTodaysMoneyTitle, ChartSeriesKind::Line, {}, s.x, kNoColumn, true};
    today.name.pop_back();  // a legend names it without the colon
    const std::vector<double>& xs = s.x.empty() ? screen.chart.x : s.x;
    for (std::size_t i = 0; i < s.values.size() && i < xs.size(); ++i) {
      const double years = rows == RowPeriod::Months ? xs[i] / 12 : xs[i];
      today.values.push_back(std::strtod(
          TodaysMoneyText(static_cast<float>(s.values[i]), years, *options.todayAt).c_str(),
          nullptr));
    }
    screen.chart.series.push_back(std::move(today));
    return;
  }
}

}  // namespace tb
