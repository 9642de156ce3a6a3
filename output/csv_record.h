// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// One record of CSV for spreadsheets (RFC 4180, CRLF line ends), the one way
// every CSV of the program quotes its cells: a schedule's table, a what-if
// grid, scenarios side by side. It lays out the cells as given and
// reformats no figure.
#pragma once

#include <string>
#include <vector>

namespace tb {

// One record: the cells joined by commas, each quoted where it holds a comma,
// a quote or a line end (quotes doubled), then CRLF.
std::string CsvRecord(const std::vector<std::string>& cells);

}  // namespace tb
