// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// An account calculator declared as data: its input form and transfer record,
// the list boxes of its schedule, and the functions that turn the record into
// what the schedule shows, prints and saves. It computes nothing itself: each
// calculator (savings.h, ...) fills one in, and the input and schedule dialogs
// (account_input_dialog.h, account_schedule_dialog.h) and the command line
// build from that one declaration.
//
// A new account calculator declares:
//   - `...Form()`: its InputForm (edit ids, labels, filters, limits, flags,
//     bound checks in message order, stored-file lines in file order);
//   - `...Xfer()`: its process-wide TransferRecord (the form's buffer sizes);
//   - its figures record, read from the record by one figures reader (with
//     RecordFigure, RecordCount, RecordTruncatedCount in the order of its
//     getters; the dialog's getters return that reader's members, so the
//     getters and the schedule read alike), and its pure row computation;
//   - `screen`: the items of each list box and the messages shown after them;
//   - `report`: the whole report bytes for Print and for Save (heading rule,
//     rows, fill lines: every quirk stays in the calculator's own file);
//     both take the report options the user asked for (today's money) and
//     add their pieces through todays_money.h, which leave every byte as
//     it was when nothing is asked;
//   - an AccountCalculator tying them together with its placement, its close
//     and save buttons and its list boxes, declared with designated
//     initializers; a retirement input dialog adds its asset-allocation
//     buttons (AllocationButtons), and the input dialog wires them from that
//     declaration alone;
//   - its Calculator (storage/calculator.h), whose run, chart and outcomes
//     reach the AccountCalculator (RunAccountOf, AccountChartOf,
//     kAccountOutcomes). The AccountCalculator holds no pointer back: what
//     both read (the table's list box, what a row stands for) is a constant
//     of the calculator's file, and what needs the declaration as well (the
//     schedule dialog) is given both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "output/schedule_chart.h"
#include "storage/calculator.h"
#include "storage/input_form.h"
#include "storage/transfer_record.h"

namespace tb {

// A list box of a schedule dialog and its tab stops in dialog units.
struct ScheduleListBox {
  int id;
  std::vector<int> tabStops;
};

// One list box of a schedule and the items it shows.
struct ScreenBox {
  int id;
  std::vector<std::string> items;
};

// What a schedule shows after its set-up: the items of its list boxes, each
// found by its control id, and the messages that the set-up shows once its
// rows are in (the balance limit); the chart is drawn from the same rows as
// the table.
struct ScheduleScreen {
  std::vector<ScreenBox> boxes;
  std::vector<std::string> messages;
  ScheduleChart chart;
  // The line under the parameter row that states a rule the user asked for
  // (today's money); empty otherwise.
  std::string rule;

  // The items of box `id`, to fill; the box is added where it has none yet.
  std::vector<std::string>& Box(int id);
  // The items of box `id`; none where the screen shows nothing in it.
  const std::vector<std::string>& Items(int id) const;
};

// The two asset-allocation buttons of a retirement input dialog: the bitmap
// button that opens the asset allocation (dialog 20), and the "Get Rate:"
// push button that writes the overall rate of its last accepted OK, as
// "%.2f", into the rate edit (the whole text, 0.00 before any OK).
struct AllocationButtons {
  int openButton;     // bitmap button, pictures 56, 57, 58
  int getRateButton;  // push button "Get Rate:"
  int rateEdit;       // the edit that receives the rate
};

// What an account's table comes to, from the rows its schedule shows: the
// balance of its last row, the sum of its gain column, and for the pay-out
// the years its balance lasts (infinite where it never falls). `rows` is
// false for an empty table, which comes to nothing.
struct AccountTotals {
  bool rows = false;
  double balance = 0;
  double earned = 0;
  std::optional<double> years{};
};

struct AccountCalculator {
  const InputForm& form;  // the input dialog's boxes, bounds and stored file
  TransferRecord& xfer;   // the input dialog's process-wide record
  int inputDy = 0;        // vertical placement offsets from the centre (dx is 0)
  int scheduleDy = 0;
  int closeButton = 1;                     // the schedule's close button: 1 (OK) or 2 (Cancel)
  int saveButton = 0;                      // the schedule's save button: 103 or 104
  std::vector<ScheduleListBox> listBoxes;  // in the order the dialog creates them
  ScheduleScreen (*screen)(const TransferRecord& xfer, const ReportOptions& options) = nullptr;
  std::string (*report)(const TransferRecord& xfer, ReportKind kind,
                        const ReportOptions& options) = nullptr;
  AccountTotals (*totals)(const TransferRecord& xfer) = nullptr;
  std::optional<AllocationButtons> allocation{};  // the retirement input dialogs'
  // The record's text that "Show in today's money…" offers first (the
  // pay-out's own inflation), by its place in the form; -1: none.
  int inflationField = -1;
};

// The reports every account offers, the saved file first.
inline constexpr ReportKind kAccountReports[] = {ReportKind::Save, ReportKind::Print,
                                                 ReportKind::Screen};

// The list boxes' items of `screen` as a screen report holds them (a
// ScreenLine each, in the order of `listBoxes`), the rule's line after the
// parameter box's items.
std::string ScreenReport(const AccountCalculator& calculator, const ScheduleScreen& screen);

// The close check of the account's input dialog on `texts`, then its report
// of them as an accepted OK would leave them in the record: the saved file,
// the print, or the ScreenReport with the set-up's messages as notices. Pure.
CalculatorRun RunAccount(const AccountCalculator& calculator, const std::vector<std::string>& texts,
                         ReportKind as, const ReportOptions& options = {});

// The chart of the schedule of `texts` as an accepted OK would show it with
// `options`; false when the close check refuses them.
bool AccountChart(const AccountCalculator& calculator, const std::vector<std::string>& texts,
                  const ReportOptions& options, ScheduleChart& chart);

template <const AccountCalculator& (*Get)()>
bool AccountChartOf(const std::vector<std::string>& texts, const std::vector<bool>&,
                    const ReportOptions& options, ScheduleChart& chart) {
  return AccountChart(Get(), texts, options, chart);
}

// The totals of `texts` through the account's own rows; none when the close
// check refuses them.
std::optional<AccountTotals> AccountTotalsOf(const AccountCalculator& calculator,
                                             const std::vector<std::string>& texts);

// The pieces of an account's declaration (storage/calculator.h) that every
// account shares, for the account whose mechanism `Get` returns.
template <const AccountCalculator& (*Get)()>
CalculatorRun RunAccountOf(const std::vector<std::string>& texts, const std::vector<bool>&,
                           ReportKind as, const ReportOptions& options) {
  return RunAccount(Get(), texts, as, options);
}

template <const AccountCalculator& (*Get)()>
std::optional<double> AccountBalanceOf(const std::vector<std::string>& texts) {
  const std::optional<AccountTotals> t = AccountTotalsOf(Get(), texts);
  if (!t || !t->rows) return std::nullopt;
  return t->balance;
}

template <const AccountCalculator& (*Get)()>
std::optional<double> AccountEarnedOf(const std::vector<std::string>& texts) {
  const std::optional<AccountTotals> t = AccountTotalsOf(Get(), texts);
  if (!t || !t->rows) return std::nullopt;
  return t->earned;
}

// The outcomes of every account: the balance at the end and what it earned.
template <const AccountCalculator& (*Get)()>
inline constexpr Outcome kAccountOutcomes[] = {
    {"balance", "balance at the end", OutcomeGoal::AtLeast, FieldKind::Money,
     AccountBalanceOf<Get>},
    {"earned", "total gain", OutcomeGoal::AtLeast, FieldKind::Money, AccountEarnedOf<Get>},
};

// Getters' conversions of a record text: the whole text, text to double
// stored as float, text to a 16-bit count, or text to double truncated toward
// zero to a 16-bit count; an empty text gives 0.
float RecordFigure(const TransferRecord& xfer, std::size_t field);
int16_t RecordCount(const TransferRecord& xfer, std::size_t field);
int16_t RecordTruncatedCount(const TransferRecord& xfer, std::size_t field);

// A float figure truncated toward zero to a 16-bit count, saturated (the
// schedules that truncate what a getter returned).
int16_t TruncateToCount(float value);

// The lines of a printed report that fill its page after a table of `term`
// rows' worth: kPageLines - term lines of "\n", none when that is 0 or less.
inline constexpr int kPageLines = 54;
std::string PageFillLines(int term);

}  // namespace tb
