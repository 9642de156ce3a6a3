// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "cli/manual_page.h"

#include "cli/command_line.h"

namespace tb {
namespace {

// Text as roff prints it: backslashes and hyphens escaped, and a line that
// would start with a control character made plain.
std::string Roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

std::string Join(const std::vector<std::string>& parts, const char* between) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : between) + part;
  return out;
}

// The fixed sections, in roff as they stand.
constexpr const char* kHead =
    ".SH NAME\n"
    "tallybrook\\-report \\- the checks, schedules and reports of Tallybrook's calculators\n"
    ".SH SYNOPSIS\n"
    ".B tallybrook\\-report\n"
    ".I CALCULATOR\n"
    "[\\fB\\-\\-\\fIFIELD TEXT\\fR]...\n"
    "[\\fB\\-\\-as\\fR \\fIKIND\\fR]\n"
    ".br\n"
    ".B tallybrook\\-report\n"
    "[\\fICALCULATOR\\fR]\n"
    ".B \\-\\-help\n"
    ".br\n"
    ".B tallybrook\\-report \\-\\-version\n"
    ".SH DESCRIPTION\n"
    ".B tallybrook\\-report\n"
    "runs one of Tallybrook's calculators per call, with the same checks, computations and\n"
    "report texts as the program's dialogs, so that its output is what the dialogs would show,\n"
    "print or save.\n"
    ".PP\n"
    "Each\n"
    ".I TEXT\n"
    "is what would be typed into the edit box that its flag stands for. A flag left out stands\n"
    "for an empty box, and so does a flag given with an empty text; a flag given twice takes\n"
    "its last text. A text must hold only the characters that its box admits and fit its box.\n"
    ".PP\n"
    "The figures are then checked as the input dialog checks them when OK is pressed. Each\n"
    "figure that is refused has its message written to standard error, one line each, in the\n"
    "dialog's order, and nothing is written to standard output. The program reads and writes\n"
    "no file: the stored input files belong to the dialogs.\n"
    ".PP\n"
    "A message that repeats what was typed (a calculator, a flag, a text) shows each control\n"
    "character, and each byte that is no part of a UTF\\-8 character, as its code:\n"
    "an escape as \\ex1b, a line end as \\ex0a; a backslash shows as \\e\\e.\n"
    ".SH OPTIONS\n"
    ".TP\n"
    ".BR \\-h \", \" \\-\\-help\n"
    "Print the usage, of every calculator or of the one named, and exit.\n"
    ".TP\n"
    ".B \\-\\-version\n"
    "Print the version and exit.\n"
    ".TP\n"
    ".BI \\-\\-as \" KIND\"\n"
    "What to write on standard output; the kinds that each calculator offers, and its\n"
    "default, are given with it below.\n"
    ".RS\n"
    ".TP\n"
    ".B save\n"
    "The bytes that the schedule's Save writes to its file.\n"
    ".TP\n"
    ".B print\n"
    "The bytes that the schedule's Print sends to the printer.\n"
    ".TP\n"
    ".B screen\n"
    "One line for each item that the dialog shows: the control id, a tab, the item's text.\n"
    "Messages that the dialog shows while it sets up follow on standard error.\n"
    ".TP\n"
    ".B csv\n"
    "The table that the screen shows, for spreadsheets: RFC 4180 text with CRLF line ends,\n"
    "a header row of the column titles, then one row for each row of the table, cell by\n"
    "cell as the screen shows it. An empty table gives the header row alone. A calculator\n"
    "without a table gives one header row of its result boxes' labels and one row of their\n"
    "texts.\n"
    ".RE\n"
    ".SH CALCULATORS\n";

constexpr const char* kTail =
    ".SH EXIT STATUS\n"
    ".TP\n"
    ".B 0\n"
    "The output was written.\n"
    ".TP\n"
    ".B 1\n"
    "The check refused a figure; its messages are on standard error.\n"
    ".TP\n"
    ".B 2\n"
    "A usage error: an unknown calculator or flag, a flag without its value, a character\n"
    "that the box does not admit, or an output kind that the calculator does not offer.\n"
    ".TP\n"
    ".B 3\n"
    "The output could not be written (a full disk, a closed or broken standard output):\n"
    "\\(lqtallybrook\\-report: cannot write the report:\\(rq and the reason, on standard error.\n"
    ".SH EXAMPLES\n"
    "The savings schedule of 1000 at 5% with 100 a month for 10 years, as a spreadsheet file:\n"
    ".PP\n"
    ".EX\n"
    "tallybrook\\-report savings \\-\\-balance 1000 \\-\\-rate 5 \\-\\-deposit 100 \\e\n"
    "    \\-\\-years 10 \\-\\-as csv > savings.csv\n"
    ".EE\n"
    ".PP\n"
    "The amortization schedule of a loan, printed:\n"
    ".PP\n"
    ".EX\n"
    "tallybrook\\-report amortization \\-\\-amount 100000 \\-\\-rate 8 \\-\\-term 360 \\e\n"
    "    \\-\\-month 1 \\-\\-year 1995 \\-\\-as print | lp\n"
    ".EE\n"
    ".SH SEE ALSO\n"
    ".BR tallybrook (1),\n"
    ".BR lp (1)\n";

}  // namespace

std::string ManualPage(std::span<const Calculator* const> calculators) {
  std::string out = std::string(".TH TALLYBROOK\\-REPORT 1 ") + kReleaseDate +
                    " \"tallybrook\\-report " + Roff(kVersion) + "\" \"User Commands\"\n" + kHead;
  for (const Calculator* calculator : calculators) {
    const std::vector<std::string> kinds = OutputNames(*calculator);
    out += ".SS " + Roff(calculator->key) + "\n";
    out += Roff(calculator->summary) + ".\n";
    for (const FlagUsage& flag : CalculatorFlags(*calculator))
      out += ".TP\n.BI " + Roff(flag.flag) + " \" TEXT\"\n" + Roff(flag.text) + "\n";
    out += ".TP\n.BI \\-\\-as \" " + Roff(Join(kinds, "|")) + "\"\n";
    out += "Without \\-\\-as: " + Roff(kinds.front()) + ".\n";
  }
  return out + kTail;
}

}  // namespace tb
