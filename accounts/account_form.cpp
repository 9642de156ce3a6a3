// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/account_form.h"

#include "storage/figures.h"

namespace tb {

// Runs an account calculator from its declaration, without a dialog. RunAccount, AccountChart and
// AccountTotalsOf take the same path: CheckBounds on the texts, then a local TransferRecord sized
// by the form and filled with them, then the calculator's own report, screen or totals function on
// that record. The process-wide xfer is not written here. Screens collect their items by control
// id, and ScreenReport later reads them back in the order of listBoxes.
std::vector<std::string>& ScheduleScreen::Box(int id) {
  for (ScreenBox& box : boxes)
    if (box.id == id) return box.items;
  // The reference points into an element of boxes, and adding another box can move the elements.
  // Use it at once rather than keeping it across a call with a different id.
  return boxes.emplace_back(ScreenBox{id, {}}).items;
}

const std::vector<std::string>& ScheduleScreen::Items(int id) const {
  // Static, so that the reference returned for an absent box outlives the call.
  static const std::vector<std::string> none;
  for (const ScreenBox& box : boxes)
    if (box.id == id) return box.items;
  return none;
}

float RecordFigure(const TransferRecord& xfer, std::size_t field) {
  return TextToFigure(xfer.Text(field));
}

int16_t RecordCount(const TransferRecord& xfer, std::size_t field) {
  return TextToCount(xfer.Text(field));
}

int16_t RecordTruncatedCount(const TransferRecord& xfer, std::size_t field) {
  return TextToTruncatedCount(xfer.Text(field));
}

int16_t TruncateToCount(float value) { return SaturatedCount(static_cast<double>(value)); }

std::string ScreenReport(const AccountCalculator& calculator, const ScheduleScreen& screen) {
  std::string lines;
  for (const ScheduleListBox& box : calculator.listBoxes) {
    for (const std::string& item : screen.Items(box.id)) lines += ScreenLine(box.id, item);
    // The rule stands under the parameter row, the first box.
    if (&box == &calculator.listBoxes.front() && !screen.rule.empty())
      lines += ScreenLine(box.id, screen.rule);
  }
  return lines;
}

CalculatorRun RunAccount(const AccountCalculator& calculator, const std::vector<std::string>& texts,
                         ReportKind as, const ReportOptions& options) {
  CalculatorRun run;
  run.refusals = CheckBounds(calculator.form, texts);
  // Refused texts end here with an empty output; no record is built and no calculator function
  // runs.
  if (!run.refusals.empty()) return run;

  // An accepted OK copies the whole texts into the record.
  TransferRecord record(calculator.form.BufferSizes());
  record.SetAll(texts);
  if (as != ReportKind::Screen) {
    run.output = calculator.report(record, as, options);
    return run;
  }
  const ScheduleScreen screen = calculator.screen(record, options);
  run.output = ScreenReport(calculator, screen);
  run.notices = screen.messages;
  return run;
}

bool AccountChart(const AccountCalculator& calculator, const std::vector<std::string>& texts,
                  const ReportOptions& options, ScheduleChart& chart) {
  if (!CheckBounds(calculator.form, texts).empty()) return false;
  TransferRecord record(calculator.form.BufferSizes());
  record.SetAll(texts);
  // The caller's chart is assigned only after the check has passed, so a refusal leaves it as it
  // was.
  chart = calculator.screen(record, options).chart;
  return true;
}

std::optional<AccountTotals> AccountTotalsOf(const AccountCalculator& calculator,
                                             const std::vector<std::string>& texts) {
  if (!CheckBounds(calculator.form, texts).empty()) return std::nullopt;
  TransferRecord record(calculator.form.BufferSizes());
  record.SetAll(texts);
  return calculator.totals(record);
}

std::string PageFillLines(int term) {
  const int lines = kPageLines - term;
  // A term of 50 gives 4 newlines; 54 or more gives none. The test also keeps a negative count
  // from becoming a huge size_t.
  return lines > 0 ? std::string(static_cast<std::size_t>(lines), '\n') : std::string();
}

}  // namespace tb
