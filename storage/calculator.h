// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// What every calculator declares, once, beside its computation: its key and
// title, its input form (the boxes with their keys, labels, kinds, filters,
// limits and bounds), the columns of its table, the outcomes a user asks
// about, the reports it offers and the dialogs the launcher opens for it.
// The launcher, the command line (flags, help, manual page, CSV), the charts,
// the dialog renderer and the tests enumerate these declarations; none keeps
// a list of calculators of its own. A declaration is constant data: nothing
// is built for a calculator that is not asked for.
//
// To add a calculator:
//   1. write its core file pair (its InputForm with a key, kind and plain
//      description for every box, its record, its pure computation and its
//      report texts) and its dialog files, which register their dialog
//      classes by resource number (dialog_classes.h);
//   2. write its `run` (the close check, then the report of the texts as an
//      accepted OK would leave them) and its outcomes, each a function of the
//      box texts through that same computation (an account's come from its
//      AccountCalculator, accounts/account_form.h, which points at nothing
//      here);
//   3. declare it here as `extern const Calculator kNameCalculator;` in its
//      header, defined `constinit` in its core file;
//   4. add it to the table in calculators/calculators.cpp.
// A new column is one title in the calculator's column list: the CSV header,
// the chart's legend and the tests read it from there.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/input_form.h"

namespace tb {

struct ScheduleChart;  // output/schedule_chart.h: plain data

// The three reports of a schedule: what its list boxes show, the printout,
// the saved file.
enum class ReportKind { Screen, Print, Save };

// "screen", "print", "save".
const char* ReportKindName(ReportKind kind);

// What the list boxes show, as a screen report holds it: a line for each item
// of each box, "<id>\t<item>", in the order the boxes are filled; an item of
// several columns holds its cells apart by tabs.
std::string ScreenLine(int id, const std::string& item);
struct ScreenItem {
  int id;
  std::string item;
};
std::vector<ScreenItem> ScreenItems(const std::string& screen);
// The cells of an item: its text split at every tab ("" is one empty cell).
std::vector<std::string> ItemCells(const std::string& item);

// What a user asks a report to carry beyond the schedule's own bytes; the
// default asks for nothing, and the report's bytes stay as they are.
struct ReportOptions {
  // The yearly inflation in percent at which the account schedules add
  // their "Today's money" column and the line that states the rule.
  std::optional<double> todayAt{};
};

// What one run of a calculator gives: the messages of the check that refused
// its figures (nothing else then), or the report bytes and the messages that
// the dialog shows while it sets up (the balance limit).
struct CalculatorRun {
  std::vector<std::string> refusals;
  std::string output;
  std::vector<std::string> notices;
};

// When a target is met by an outcome: at least it (a balance, a number of
// years, a maximum loan) or at most it (a payment, months, interest).
enum class OutcomeGoal { AtLeast, AtMost };

// A named result that a user asks about, computed from the box texts (as the
// user typed them) by the calculator's own computation: the same rows that
// its schedule shows. No value when the check refuses the figures or there is
// nothing to read it from (an empty table).
struct Outcome {
  const char* key;    // the command line's name, "balance"
  const char* title;  // for people, "balance at the end"
  OutcomeGoal goal;
  FieldKind kind;  // what the value is: money, a count of months, ...
  std::optional<double> (*value)(const std::vector<std::string>& texts);
};

// A launcher button and the dialog resource it opens; 0 where there is none.
struct LauncherEntry {
  int control = 0;
  int resource = 0;
};

// A list box of the schedule besides its table: the parameter row above it
// or the totals under it, with the titles the template shows over its
// cells (a row of several) or beside it (one figure).
struct TitledBox {
  int id = 0;
  std::span<const char* const> titles = {};
  bool aboveTable = false;
};

// What a row of a calculator's table stands for: a year (the accounts), a
// month (the certificate of deposit), a monthly payment (the loan's
// schedule).
enum class RowPeriod { Years, Months, Payments };

struct Calculator {
  const char* key = "";      // "savings": the command line's calculator
  const char* title = "";    // "Savings account"
  const char* summary = "";  // what it does, in one line, for --help
  const InputForm& (*form)() = nullptr;
  // The boxes that are flags, by their places in the form (each found from
  // its control id when the program is built, FieldPosition), in help
  // order; empty: every box of the form, in the form's order.
  std::span<const std::size_t> flags = {};
  std::span<const ReportKind> offers = {};  // the first is the default of --as
  // The list box that holds the table and its column titles as the
  // schedule's template shows them above it. A calculator without a table
  // has `table` 0, and `columns` are its result boxes' labels in the order
  // its screen lists them.
  int table = 0;
  std::span<const char* const> columns = {};
  // What a row of the table stands for, and which column holds the balance
  // (-1: none); the comparison of scenarios and today's money read them.
  RowPeriod rows = RowPeriod::Years;
  int balanceColumn = -1;
  // The schedule's other list boxes, in the order a reader takes them.
  std::span<const TitledBox> boxes = {};
  std::span<const Outcome> outcomes = {};
  // The calculator's check and report of `texts` (one per box of the form,
  // each within its box's filter and limit), with what `options` asks for
  // where the calculator takes it (`todaysMoney`). `given` says, box by
  // box, whether it was named at all (a payment given empty stays empty;
  // one left out is calculated).
  CalculatorRun (*run)(const std::vector<std::string>& texts, const std::vector<bool>& given,
                       ReportKind as, const ReportOptions& options) = nullptr;
  // Whether its reports add today's money when `options` asks (the
  // accounts); the others refuse the asking.
  bool todaysMoney = false;
  // The chart of the schedule of `texts` (as `run` takes them) into `chart`,
  // from the rows its table shows; false where the check refuses them.
  // nullptr: the calculator has no chart.
  bool (*chart)(const std::vector<std::string>& texts, const std::vector<bool>& given,
                const ReportOptions& options, ScheduleChart& chart) = nullptr;
  LauncherEntry input = {};     // the input dialog
  LauncherEntry schedule = {};  // the schedule dialog

  bool Offers(ReportKind kind) const;
  const Outcome* FindOutcome(std::string_view key) const;
  // The form's boxes that are flags, as indexes into the form, in help
  // order: the order of the usage, a scenario file and a list of inputs.
  std::vector<std::size_t> FlagFields() const;
};

}  // namespace tb
