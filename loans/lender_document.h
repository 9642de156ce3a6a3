// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The loan under lender's terms as a document and in a list of inputs: the
// lines that the terms add to the inputs of "--with-inputs" and of a PDF
// (each term by the name of its box in the terms dialog, its figure as a
// reader expects it), and the PDF's document of the schedule, the loan or
// the comparison under the terms, made from their screen as every other
// document is (DocumentOf). It computes nothing itself.
#pragma once

#include <string>
#include <vector>

#include "loans/lender_schedule.h"
#include "output/document_figures.h"
#include "output/report_document.h"

namespace tb {

// The inputs that `terms` add, in the order of the terms dialog: the dates
// given ("Date of the loan" "2027-01-15"), the frequency, basis, compounding
// and payment rounding the loan follows (their defaults too, which decide
// its figures all the same), then one line for each rate change ("Rate
// changes" "5.125 % from 2030-01-01", with "On a rate change" after them),
// lump sum ("Lump sums" "5,000.00 on 2028-03-01") and holiday ("Payment
// holidays" "2027-03-29"), in the order given. The payoff date is none of
// the schedule's and is left out. Nothing without any term given.
std::vector<DocumentInput> TermInputs(const LenderTerms& terms);

// The document of `calculator` (loan, amortization or comparison) for the
// box texts `texts` under `terms`, whose `schedule` it shows and whose
// screen under the terms is `screen` (for the schedule LenderScreenReport;
// the loan's and the comparison's boxes as the command line writes them):
// titled as the schedule's title names the terms ("Loan Amortization
// Schedule (actual/365, biweekly)", "Loan payment (monthly basis, weekly)"),
// the boxes' inputs and then the terms', the schedule's rows under the
// titles of the saved report with their totals under them.
ReportDocument LenderDocument(const Calculator& calculator, const std::vector<std::string>& texts,
                              const LenderTerms& terms, const LenderSchedule& schedule,
                              const std::string& screen);

}  // namespace tb
