// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// A what-if grid (calculators/grid.h) as a report, the same from the grid's
// window and from the command line: its title, then the fixed inputs (every
// box that is neither its rows nor its columns) in plain words, then the
// table with the first box's values down the side and the second's across
// the top, its figures as a reader expects them ("1,687.72", "6.00 %"). CSV
// keeps the plain cells for spreadsheets. A cell without a value holds the
// mark, and a line under the table says what it means.
#pragma once

#include <string>
#include <vector>

#include "calculators/grid.h"
#include "calculators/solver.h"
#include "output/report_document.h"

namespace tb {

enum class GridLayout { Screen, Print, Save, Csv };

struct GridReport {
  const Calculator* calculator = nullptr;
  const Outcome* outcome = nullptr;
  std::vector<GridAxis> axes;  // one or two; only their boxes are read
  Grid grid;
  // The lender's terms that the figures follow, in the words of the
  // schedule's title ("actual/365, biweekly"); empty for a calculator's own
  // figures. Written among the fixed inputs.
  std::string terms = {};
};

// The line under a table that has cells without a value.
inline constexpr const char* kNoValueLine =
    "-  no value: the check refuses these figures, or they give no table to read it from.";

// "Loan payment: monthly payment by interest rate and term".
std::string GridTitle(const GridReport& report);

// The grid about the box texts `texts` laid out: screen and save as text
// (the title, the fixed inputs with the lender's terms where there are
// any, the table), print as that text ending its
// page with a form feed, csv as RFC 4180 records with CRLF line ends of the
// plain cells under the boxes' keys.
std::string GridText(const GridReport& report, const std::vector<std::string>& texts,
                     GridLayout layout);

// The grid as a document for the PDF writer, about the box texts `texts`:
// the same title, fixed inputs and table.
ReportDocument GridPdfDocument(const GridReport& report, const std::vector<std::string>& texts);

}  // namespace tb
