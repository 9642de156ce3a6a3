// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Figures as a reader of a document expects them: each box by its document
// name (storage/input_form.h), money with its thousands apart and its cents
// ("100,000.00"), a percent with its sign ("8.00 %", a ratio of .36 as
// "36 %"), a month by its name and a count with its unit ("360 months").
// The PDFs, the saved and printed grids and the comparison read their
// inputs from here; the classic reports, the stored files and CSV keep
// their plain figures. Each text is turned digit by digit, never through a
// floating-point figure, so a document states exactly what was typed.
#pragma once

#include <string>
#include <vector>

#include "storage/calculator.h"

namespace tb {

// A plain figure ("1234567.89", "-1234.5", "+125933.03") with its thousands
// apart ("1,234,567.89"); any other text ("1/1995", "50++", "8.00 %") as it is.
std::string Grouped(const std::string& text);

// A box's document name in its two parts: "Term (months)" names the term, a
// figure in months; a name without brackets has no unit.
struct DocumentName {
  std::string name;  // "Term"
  std::string unit;  // "months"; "" for money, percents, months and years
};
DocumentName DocumentNameOf(const FieldSpec& field);

// What names the box at the head of a table's row or column, where every
// box stands by itself: its whole document name ("Term (months)"), the month
// and the year of a date told apart ("First payment (month)").
std::string TableName(const FieldSpec& field);

// The box's text as a table shows it: money grouped with at least its cents
// ("100,000.00"), a percent with its sign ("8.00 %"), a fraction as a
// percent (".36": "36 %"), a month by its name ("January"), a count without
// its leading zeros; a year as typed. A text that is no plain figure
// ("1.2.3", ".") stays as typed, and an empty one empty.
std::string TableFigure(const FieldSpec& field, const std::string& text);

// An outcome's figure (as OutcomeText writes it) as a table shows it, by
// what it is: money grouped, a percent with its sign, a count as it is.
std::string OutcomeFigure(FieldKind kind, const std::string& text);

// One line of a document's list of inputs: "Interest rate" "8.00 %".
struct DocumentInput {
  std::string name;
  std::string figure;
};

// The inputs of `calculator` with the box texts `texts` as a document lists
// them, in the order of its flags: each box by its document name and its
// table figure with its unit ("Term" "360 months"); a month and a year of
// one name as one date ("First payment" "January 1995"); a detail after its
// box's figure ("Additional principal, monthly" "100.00 from January
// 1996"). An empty box is left out, and a detail with it. The boxes in
// `shownElsewhere` (a grid's rows and columns) are left out too; what
// belongs to them stands by its table name.
std::vector<DocumentInput> DocumentInputs(const Calculator& calculator,
                                          const std::vector<std::string>& texts,
                                          const std::vector<std::size_t>& shownElsewhere = {});

}  // namespace tb
