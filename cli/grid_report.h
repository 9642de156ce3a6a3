// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// A what-if grid (calculators/grid.h) as the command line writes it: a
// plain table with the first box's values down the side and the second's
// across the top, or as CSV for spreadsheets with the same cells. A cell
// without a value holds the mark, and a line under the table says what it
// means.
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
  std::vector<GridAxis> axes;  // one or two
  Grid grid;
};

// The line under a table that has cells without a value.
inline constexpr const char* kNoValueLine =
    "-  no value: the check refuses these figures, or they give no table to read it from.";

// The grid laid out: screen and save as text, print as that text ending its
// page with a form feed, csv as RFC 4180 records with CRLF line ends.
std::string GridText(const GridReport& report, GridLayout layout);

// The grid as a document for the PDF writer, about the box texts `texts`.
ReportDocument GridPdfDocument(const GridReport& report, const std::vector<std::string>& texts);

}  // namespace tb
