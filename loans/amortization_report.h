// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The texts of the amortization schedule: the items of its eight list boxes,
// the printout and the saved file, each computed afresh from the loan figures.
// It opens no printer and no file; the dialog and the command line write
// these texts where they belong.
#pragma once

#include <string>
#include <vector>

#include "loans/amortization.h"
#include "output/schedule_chart.h"

namespace tb {

// One list box of the schedule dialog with the items it shows.
struct AmortListBox {
  int id;
  std::vector<int> tabStops;  // dialog units; empty for the one-line boxes
  std::vector<std::string> items;
};

// The eight list boxes in the order of creation (102, 101, 108, 104, 103, 105,
// 106, 107); every one of them empty when the guard fails. When `chart` is
// given it receives the chart of the same rows: the balance, the equity and
// the interest paid so far by payment, dated in years, and, where the loan
// has additional principal, the balance of the loan without it as the
// comparison runs it (no points at all when the guard fails).
std::vector<AmortListBox> AmortScreenItems(const LoanFigures& figures,
                                           ScheduleChart* chart = nullptr);

// What Print sends to the printer: heading, rows with the column heading
// repeated on each new page, totals and the lines that fill the last page.
// Written whatever the figures.
std::string AmortPrintReport(const LoanFigures& figures);

// What Save writes to its file: empty when the guard fails.
std::string AmortSaveReport(const LoanFigures& figures);

}  // namespace tb
