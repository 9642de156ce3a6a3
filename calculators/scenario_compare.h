// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Scenarios side by side: one column per scenario, headed by its name; a row
// per box, named by its document name with its period ("IRA contribution per
// year"), so that only the same box shares a row (marked where it differs
// from the first scenario's same box); a row per outcome that any of their
// calculators declares (a calculator that lacks it leaves its cell empty),
// then each outcome's difference from the first scenario. Every cell of an
// outcome is what a single call of its scenario gives: the calculator's own
// outcome, never a second formula. A loan's scenario under the lender's
// terms (a file with [terms]) adds a row for each line of its terms, and its
// outcomes are read from its lender schedule (loans/lender_outcomes.h), as
// a single call of it computes them; it shares the rows of the classic
// outcomes that mean the same. The table, its print and its save show the
// figures as a reader expects them ("25,000.00", "6.50 %"); CSV keeps every
// cell a plain number and leaves the marks out. The chart holds one balance
// line per scenario by year, from the rows its schedule shows. It reads no
// file and shows nothing.
#pragma once

#include <string>
#include <vector>

#include "calculators/scenario.h"
#include "output/report_document.h"
#include "output/schedule_chart.h"
#include "storage/calculator.h"

namespace tb {

// The mark after a cell that differs from the first scenario's.
inline constexpr const char* kDiffersMark = " *";

struct CompareRow {
  std::string label;               // the box's table name, "Initial balance"; an outcome its title
  std::vector<std::string> cells;  // one per scenario, as a reader expects it; "" where it has none
  std::vector<std::string> plain;  // the same as CSV writes them: the box's text, the plain figure
  std::vector<bool> marked;        // the same box as the first scenario's, holding another text
};

struct ScenarioComparison {
  std::vector<std::string> names;  // the columns' headings
  std::string rule;                // the today's-money rule, when asked
  std::vector<CompareRow> inputs;
  std::vector<CompareRow> outcomes;
  std::vector<CompareRow> differences;  // the first scenario's cells are empty
  // Whether a scenario is under the lender's terms, whose lines ("20,000.00
  // on 2030-01-15") are wider than a figure: print and save then widen the
  // columns to the widest cell.
  bool underTerms = false;
};

// The messages of the check that refuses the figures of `scenario`, as a
// single call of it gives them, each after the name of its file `source`
// ("plan.toml: Initial balance cannot exceed $10 million!"); none where the
// check accepts them. A comparison is made of accepted scenarios only: a
// refused one would leave its outcomes empty, as if its calculator lacked
// them.
// A scenario under the lender's terms is checked as its single call checks
// it: the refusals of its lender schedule (and, for the comparison, of its
// original loan's).
std::vector<std::string> ScenarioRefusals(const Scenario& scenario, const std::string& source);

// The comparison of `scenarios` (at least one), with `options` (today's
// money adds the row of the balance at the end in today's money).
ScenarioComparison CompareScenarios(const std::vector<Scenario>& scenarios,
                                    const ReportOptions& options);

// The comparison as the window's list shows it, one item a line: a heading
// item ("\t" and the names), then "label\tcell\tcell...", a section title
// ("Inputs", "Outcomes", "Differences from the first") before each part and
// the rule after the heading.
std::vector<std::string> ComparisonItems(const ScenarioComparison& comparison);
// The report of the comparison for print and save: the items laid out in
// columns of blanks.
std::string ComparisonReport(const ScenarioComparison& comparison);
// The comparison as CSV (RFC 4180, CRLF): the heading row, then every row
// of plain cells, unmarked.
std::string ComparisonCsv(const ScenarioComparison& comparison);

// One balance line per scenario by year (a month's row at month/12), named by
// the scenario; none for a scenario whose schedule shows no balance. A
// schedule under the terms has its line from its lender schedule's rows,
// each at 1/12 plus the years from the first payment to its date.
ScheduleChart ComparisonChart(const std::vector<Scenario>& scenarios);

// The comparison as a document to hand over: the scenarios' names and notes
// as its inputs, then its inputs, outcomes and differences as three tables
// under the scenarios' names, and the chart of their balances where one of
// them has a schedule. No date: the caller adds it.
ReportDocument ComparisonDocument(const ScenarioComparison& comparison,
                                  const std::vector<Scenario>& scenarios);

}  // namespace tb
