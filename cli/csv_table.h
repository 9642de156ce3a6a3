// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Lays out what a calculator's screen shows as CSV for spreadsheets (RFC 4180,
// CRLF line ends): a header row of titles, then the rows of the table, cell by
// cell as the list box's items hold them, or one row of the result boxes. It
// reformats no figure: every cell is the screen's text as it stands.
#pragma once

#include <string>
#include <vector>

#include "output/csv_record.h"  // CsvRecord, the records it lays out
#include "storage/calculator.h"

namespace tb {

// A column title as the CSV header gives it: the dialog's text without its
// trailing colon and the blanks after it ("Year:" and "Year: " give "Year").
std::string CsvTitle(const std::string& title);

// The CSV of `screen`, the screen output of a calculator ("<id>\t<text>\n"
// per item): the rows of its table under its column titles, or, for a
// calculator without a table, one row of its result boxes under their
// labels. A table with no items gives the header alone.
// `more` are titles of columns that the table shows after its own (today's
// money).
std::string CsvFromScreen(const Calculator& calculator, const std::string& screen,
                          const std::vector<std::string>& more = {});

}  // namespace tb
