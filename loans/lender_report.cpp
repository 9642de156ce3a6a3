// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/lender_report.h"

#include <algorithm>

#include "storage/calculator.h"

namespace tb {
namespace {

// Turns finished loan schedules into text, for the screen, a saved file, a printout, a comparison
// and a payoff. LenderRowCells and TotalCells put their figures in the same six positions; the
// saved and printed reports set those cells in fixed columns through TableLine, while the screen
// report joins them with tabs. The saved and printed reports also share Head and ColumnTitles, so
// a change there shows in both. No state is kept between calls.
constexpr std::size_t kReportWidth = 80;
constexpr int kPageLines = 60;

// A rate with at least three decimals, as the schedule's figures show it:
// "6.000", "7.125", "5.0625".
std::string RateText(const Decimal& rate) {
  // Only pads, never cuts: "6" gains a point and then three zeros, while "5.0625" stays whole.
  std::string text = DecimalText(rate);
  std::size_t point = text.find('.');
  if (point == std::string::npos) {
    text += '.';
    point = text.size() - 1;
  }
  while (text.size() - point - 1 < 3) text += '0';
  return text;
}

// Text wider than its column comes back whole, so a long figure pushes the line out instead of
// losing digits.
std::string Right(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string Centered(const std::string& text) {
  // Without this test the unsigned subtraction below would wrap round for a long title.
  if (text.size() >= kReportWidth) return text;
  return std::string((kReportWidth - text.size()) / 2, ' ') + text;
}

// One line of the table: the date in 10 columns, each figure in 14.
std::string TableLine(const std::vector<std::string>& cells) {
  // Needs at least one cell. Six cells fill 10 + 5 x 14 = 80 columns, the report's width.
  std::string line = Right(cells[0], 10);
  for (std::size_t i = 1; i < cells.size(); ++i) line += Right(cells[i], 14);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line + "\n";
}

std::vector<std::string> TotalCells(const LenderSchedule& s) {
  return {"Total", CentsText(s.totalPayments), CentsText(s.totalInterest),
          "",      CentsText(s.totalLumps),    ""};
}

// The head of the printout and the saved file: title, the loan's figures.
std::string Head(const LenderSchedule& s) {
  // The first row's rate is preferred because a rate change may already apply to the first period;
  // a refused schedule has no rows, so the loan's own rate stands in.
  return Centered(LenderScheduleTitle(s)) + "\n\n" + "Term: " + std::to_string(s.loan.term) +
         " months   Interest: " + RateText(s.rows.empty() ? s.loan.rate : s.rows.front().rate) +
         "%   Payment: " + CentsText(s.levelPayment) +
         "   Loan Amount: " + CentsText(s.loan.amount) + "\n\n";
}

std::string ColumnTitles() {
  return TableLine(std::vector<std::string>(std::begin(kLenderColumns), std::end(kLenderColumns)));
}

// A ratio of whole numbers as a figure with two decimals, rounded half away
// from zero.
std::string Hundredths(int64_t numerator, int64_t denominator) {
  const bool negative = (numerator < 0) != (denominator < 0) && numerator != 0;
  const int64_t n = numerator < 0 ? -numerator : numerator;
  const int64_t d = denominator < 0 ? -denominator : denominator;
  // Adding half the divisor before dividing rounds the half up, and the sign is put back
  // afterwards: 1/8 gives (200 + 8) / 16 = 13, so 0.13, and -1/8 gives -0.13. The denominator must
  // not be zero.
  const int64_t cents = (n * 200 + d) / (2 * d);
  return CentsText(negative ? -cents : cents);
}

}  // namespace

std::vector<std::string> LenderRowCells(const LenderRow& row) {
  return {IsoText(row.date),
          CentsText(row.payment),
          CentsText(row.interest),
          CentsText(row.principal),
          row.lump ? CentsText(row.lump) : std::string(),
          CentsText(row.balance)};
}

std::string LenderScheduleTitle(const LenderSchedule& schedule) {
  return "Loan Amortization Schedule (" + LenderTermsTitle(schedule.loan) + ")";
}

std::string LenderScreenReport(const LenderSchedule& s) {
  std::string out = ScreenLine(100, LenderScheduleTitle(s));
  out += ScreenLine(102, std::to_string(s.loan.term) + "\t" +
                             RateText(s.rows.empty() ? s.loan.rate : s.rows.front().rate) + "\t" +
                             CentsText(s.levelPayment) + "\t" + CentsText(s.loan.amount));
  // An empty cell still gets its tab, so later figures keep their positions.
  auto item = [](const std::vector<std::string>& cells) {
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) text += (i ? "\t" : "") + cells[i];
    return text;
  };
  for (const LenderRow& row : s.rows) out += ScreenLine(101, item(LenderRowCells(row)));
  out += ScreenLine(101, item(TotalCells(s)));
  out += ScreenLine(108, CentsText(s.rows.empty() ? 0 : s.rows.back().payment));
  out += ScreenLine(106, std::to_string(s.rows.size()));
  out += ScreenLine(107, CentsText(s.totalInterest));
  return out;
}

std::string LenderSaveReport(const LenderSchedule& s) {
  std::string out = Head(s) + ColumnTitles();
  for (const LenderRow& row : s.rows) out += TableLine(LenderRowCells(row));
  return out + "\n" + TableLine(TotalCells(s)) + "\n";
}

std::string LenderPrintReport(const LenderSchedule& s) {
  std::string out = Head(s) + ColumnTitles();
  int line = 5;  // the title, a blank, the figures, a blank, the column titles
  for (const LenderRow& row : s.rows) {
    // Tested before a row is added, so titles are repeated only when another row follows. The
    // first page takes 55 rows, later ones 59.
    if (line == kPageLines) {
      out += ColumnTitles();
      line = 1;
    }
    out += TableLine(LenderRowCells(row));
    ++line;
  }
  out += "\n" + TableLine(TotalCells(s));
  line += 2;
  // The last page filled to its 60 lines.
  const int fill = (kPageLines - line % kPageLines) % kPageLines;
  out.append(static_cast<std::size_t>(fill), '\n');
  return out;
}

std::vector<LenderBox> LenderComparisonBoxes(const LenderSchedule& plain,
                                             const LenderSchedule& added) {
  const int64_t amount = added.loan.amount;
  const int64_t term = added.loan.term;
  const int64_t perYear = PaymentsPerYear(added.loan.frequency);
  const int64_t made = static_cast<int64_t>(added.rows.size());
  // Serves two boxes, since both totals contain the same loan amount and so differ only by their
  // interest.
  const std::string difference = CentsText(plain.totalInterest - added.totalInterest);
  // The last box subtracts the two terms over a common denominator and rounds once: 360 months and
  // 700 biweekly payments give (9360 - 8400) / 312, or 3.08 years.
  return {
      {103, CentsText(plain.totalInterest)},
      {101, CentsText(amount)},
      {104, CentsText(plain.totalInterest + amount)},
      // The nominal term, as the comparison has always shown it.
      {102, Hundredths(term, 12)},
      {107, CentsText(added.totalInterest)},
      {108, CentsText(added.totalInterest + amount)},
      {111, difference},
      {112, difference},
      {105, Hundredths(made, perYear)},
      {106, Hundredths(term * perYear - 12 * made, 12 * perYear)},
  };
}

// The date is printed as given, so it must be the one the payoff was worked out for.
std::string PayoffLines(Date date, const LenderPayoff& payoff) {
  return "Payoff on " + IsoText(date) + ": " + CentsText(payoff.amount) +
         "\nInterest per day: " + CentsText(payoff.perDay) + "\n";
}

}  // namespace tb
