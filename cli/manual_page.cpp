// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "cli/manual_page.h"

#include "cli/command_line.h"
#include "cli/solve_options.h"

namespace tb {
namespace {

// Text as roff prints it: backslashes and hyphens escaped, and a line that
// would start with a control character made plain.
std::string Roff(const std::string& text) {
  std::string out;
  // Copies the text into a new string in one pass, so the backslashes added here are not
  // themselves escaped again. Two replace passes over the same string would have to take the
  // backslashes first, or the one written before a hyphen would be doubled. All characters but
  // these two, double quotes and line ends included, go through unchanged.
  for (char c : text) {
    // A bare backslash would begin a roff escape and swallow what follows it, so it becomes \e,
    // which prints the escape character. A bare hyphen may be set as a typographic hyphen, and an
    // option copied from the page would then not work; \- stands for the minus sign. For example,
    // a-b\c comes out as a\-b\ec.
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  // A dot or an apostrophe at the start of a line makes roff read the line as a request and print
  // none of it. The zero-width \& in front takes that place: .5 becomes \&.5 and still prints as
  // .5. Since \& has no width, the result can also stand in the middle of a line. Only the first
  // character of the text is tested, and an empty text stays empty.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

// Joins the parts in their order with the separator between them: save, print and screen with a
// bar give save|print|screen. A single part comes back as it is, and an empty list gives an empty
// string. Nothing is escaped here, so the caller passes the result through Roff.
std::string Join(const std::vector<std::string>& parts, const char* between) {
  std::string out;
  // The separator depends on whether anything has been gathered yet, not on the part's position.
  // Empty parts at the front therefore leave no separator behind, while an empty part further on
  // does: a, an empty part and b give a||b.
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
    ".B tallybrook\\-report \\-\\-scenario\n"
    ".I FILE\n"
    "[\\fB\\-\\-\\fIFIELD TEXT\\fR]...\n"
    "[\\fB\\-\\-as\\fR \\fIKIND\\fR]\n"
    ".br\n"
    ".B tallybrook\\-report\n"
    ".I CALCULATOR\n"
    "[\\fB\\-\\-\\fIFIELD TEXT\\fR]...\n"
    ".B \\-\\-as scenario\n"
    "[\\fB\\-\\-name\\fR \\fITEXT\\fR] [\\fB\\-\\-notes\\fR \\fITEXT\\fR]\n"
    ".br\n"
    ".B tallybrook\\-report compare\n"
    ".I FILE FILE\n"
    "[\\fIFILE\\fR]...\n"
    "[\\fB\\-\\-as\\fR \\fIKIND\\fR]\n"
    ".br\n"
    ".B tallybrook\\-report\n"
    ".I CALCULATOR\n"
    "[\\fB\\-\\-\\fIFIELD TEXT\\fR]...\n"
    ".B \\-\\-solve\n"
    ".I KEY\n"
    ".B \\-\\-target\n"
    "\\fIOUTCOME\\fR=\\fIVALUE\\fR\n"
    "[\\fB\\-\\-as\\fR \\fIKIND\\fR]\n"
    ".br\n"
    ".B tallybrook\\-report\n"
    ".I CALCULATOR\n"
    "[\\fB\\-\\-\\fIFIELD TEXT\\fR]...\n"
    ".B \\-\\-grid\n"
    "\\fIKEY\\fR=\\fIFROM\\fR:\\fITO\\fR:\\fISTEP\\fR\n"
    "[\\fB\\-\\-grid\\fR \\fIKEY\\fR=\\fIFROM\\fR:\\fITO\\fR:\\fISTEP\\fR]\n"
    "[\\fB\\-\\-outcome\\fR \\fIOUTCOME\\fR]\n"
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
    "dialog's order, and nothing is written to standard output. The program writes no file\n"
    "and reads none but a scenario file that it is given: the stored input files belong to\n"
    "the dialogs.\n"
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
    ".BI \\-\\-scenario \" FILE\"\n"
    "Takes the calculator and its figures from a scenario file (TOML: \\fBcalculator\\fR,\n"
    "\\fBname\\fR, optional \\fBnotes\\fR, and \\fB[inputs]\\fR with a text in quotes for\n"
    "each box by its flag's name; a box left out is a flag left out). It comes first; the\n"
    "flags after it override the file's texts. A file that cannot be read, or that holds\n"
    "anything else or a text its box refuses, is named with the line and column of what is\n"
    "wrong, and the call exits with status 2.\n"
    ".TP\n"
    ".BI \\-\\-name \" TEXT\", \" \\-\\-notes\" \" TEXT\"\n"
    "The name and the notes that \\fB\\-\\-as scenario\\fR writes (without\n"
    "\\fB\\-\\-name\\fR, the calculator's title; with \\fB\\-\\-scenario\\fR, the file's).\n"
    ".TP\n"
    ".BI \\-\\-today\\-at \" RATE\"\n"
    "Adds to an account's table the column \\(lqToday's money\\(rq and under its parameter row\n"
    "the line that states the rule: the balance at the end of year \\fIt\\fR (month \\fIm\\fR:\n"
    "\\fIt\\fR = \\fIm\\fR/12) divided by (1 + \\fIRATE\\fR/100)^\\fIt\\fR, from the figure as "
    "the\n"
    "table shows it, rounded to the cent once. With every kind of output; a calculator without\n"
    "an account's table refuses it (status 2), and so is a \\fIRATE\\fR at or below \\-99.99 or\n"
    "one under which the figures in today's money overflow.\n"
    ".TP\n"
    ".B \\-\\-with\\-inputs\n"
    "Appends to the report every input with its box's label (or, where several boxes share\n"
    "one, what the box holds), the rule of today's money where it was used, and the program's\n"
    "name and version. A PDF holds its inputs already and\n"
    "takes none after its bytes (status 2).\n"
    ".TP\n"
    ".B compare\n"
    "Scenario files side by side: a column per scenario headed by its name, a row per input\n"
    "(\\(lq*\\(rq where it differs from the first scenario's), a row per outcome of their\n"
    "calculators (empty where a calculator lacks it), then the differences from the first.\n"
    "It takes \\fB\\-\\-as\\fR screen, csv, print, save or pdf (screen without it),\n"
    "\\fB\\-\\-today\\-at\\fR and \\fB\\-\\-with\\-inputs\\fR; a bad file exits with status 2, "
    "and\n"
    "figures that a scenario's calculator refuses give its messages, each after the file's\n"
    "name, and status 1. On the screen a name shows a control character written out, as\n"
    "messages do (\\(lq\\\\x09\\(rq for a tab).\n"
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
    ".TP\n"
    ".B scenario\n"
    "The scenario file of the figures given, whatever their check says: each flag given, in\n"
    "the order of the calculator's flags below. Every calculator offers it.\n"
    ".TP\n"
    ".B pdf\n"
    "The report as a PDF document: the calculator's title, the inputs, the table under its\n"
    "column titles on every page (or the result boxes beside their labels), the chart on a\n"
    "page of its own where the schedule has one, on the paper of the locale (A4 or Letter).\n"
    "It is drawn by tallybrook\\-pdf, installed in\n"
    ".I /usr/libexec/tallybrook\n"
    "(libexec/tallybrook of the program's prefix); without\n"
    "it the call fails with status 2. The writer has 60 seconds (TALLYBROOK_PDF_TIMEOUT in\n"
    "the environment gives another whole number of seconds) and is stopped past them; a\n"
    "writer that fails, is stopped or writes no whole PDF gives status 3 and its reason,\n"
    "and nothing is written. It is not written to a terminal (status 2).\n"
    ".RE\n"
    ".TP\n"
    ".BI \\-\\-solve \" KEY\" \" \\-\\-target \" OUTCOME=VALUE\n"
    "Find the text that box\n"
    ".I KEY\n"
    "(a flag's name, such as deposit) must hold for the outcome to meet\n"
    "\\fIVALUE\\fR\n"
    "as the outcome's box shows it, to its cents:\n"
    "at least it for a balance, years or a maximum loan, at most it for a payment, months\n"
    "or interest. The answer is searched on the box's own steps (a cent, a hundredth of a\n"
    "percent, a thousandth of a ratio, one month or year) through the calculator's own\n"
    "computation, within the figures that its check admits, and one step further toward the\n"
    "other side would not meet the target; the same figures give the same answer on every\n"
    "machine. The text is printed alone on a line; with\n"
    "\\-\\-as, the report of the figures with that text in its box instead. Where no\n"
    "value meets the target, or the outcome does not move in one direction with the box, a\n"
    "sentence says so on standard error and the exit status is 1. Each calculator's\n"
    "outcomes are listed with it below.\n"
    ".TP\n"
    ".BI \\-\\-grid \" KEY=FROM:TO:STEP\"\n"
    "A what\\-if table of an outcome (\\-\\-outcome, or the calculator's first): a row for each\n"
    "value of the first box and, with a second \\-\\-grid, a column for each value of the\n"
    "second. Each cell is what a single call with those figures gives; a cell whose figures\n"
    "the check refuses holds \\- and a line under the table says so. With \\-\\-as screen\n"
    "(the default), save or print a plain table (print ends its page), with \\-\\-as csv the\n"
    "same cells for spreadsheets, with \\-\\-as pdf the table as a PDF document. At most\n"
    "10000 cells (a range too long to count is \\(lqtoo many cells\\(rq); FROM above TO, a\n"
    "STEP of zero, a figure off the box's steps or with a character that the box does not\n"
    "admit, and a FROM or TO beyond what the box takes (the loan's rate above 20, its term\n"
    "outside 1 to 360) is a usage error.\n"
    ".SH CALCULATORS\n";

// The sections after the calculators, appended as they stand without Roff, so new text here must
// carry its own escapes: \- for a hyphen, \e for the backslash that continues a shell line. Every
// line needs its \n, because a macro counts only at the start of a line. The limit of 10000 cells
// is also written in kHead, and the two have to change together. In the last example, rates 6 to 9
// by 0.5 make 7 rows and terms 180 to 360 by 60 make 4 columns, 28 cells in all.
constexpr const char* kTail =
    ".SH EXIT STATUS\n"
    ".TP\n"
    ".B 0\n"
    "The output was written.\n"
    ".TP\n"
    ".B 1\n"
    "The check refused a figure; its messages are on standard error. Or \\-\\-solve found\n"
    "no answer: the sentence that says why is on standard error.\n"
    ".TP\n"
    ".B 2\n"
    "A usage error: an unknown calculator or flag, a flag without its value, a character\n"
    "that the box does not admit, or an output kind that the calculator does not offer;\n"
    "an unknown key or outcome, a target that is no number, a bad \\-\\-grid range or a grid\n"
    "of more than 10000 cells.\n"
    ".TP\n"
    ".B 3\n"
    "The output could not be written (a full disk, a closed or broken standard output, a\n"
    "PDF writer that failed):\n"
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
    ".PP\n"
    "The monthly deposit that saves a million in 30 years at 5%:\n"
    ".PP\n"
    ".EX\n"
    "tallybrook\\-report savings \\-\\-rate 5 \\-\\-years 30 \\-\\-solve deposit \\e\n"
    "    \\-\\-target balance=1000000\n"
    ".EE\n"
    ".PP\n"
    "The loan's payment for rates from 6% to 9% and terms of 15 to 30 years:\n"
    ".PP\n"
    ".EX\n"
    "tallybrook\\-report loan \\-\\-amount 200000 \\-\\-month 1 \\-\\-year 2027 \\e\n"
    "    \\-\\-grid rate=6:9:0.5 \\-\\-grid term=180:360:60\n"
    ".EE\n"
    ".SH SEE ALSO\n"
    ".BR tallybrook (1),\n"
    ".BR lp (1)\n";

}  // namespace

// Builds the page from front to back: the title line, kHead, one subsection per calculator in the
// order of the span, then kTail. Each piece ends with a line end, which the next one relies on to
// have its macro at the start of a line. The pointers are followed without a test, so none may be
// null. An empty span leaves the CALCULATORS heading with nothing under it.
std::string ManualPage(std::span<const Calculator* const> calculators) {
  // The .TH line has to come before the first .SH, as the man macros set up the page with it. Its
  // arguments are split at blanks: the version and the manual's name are quoted because they
  // contain some, while the release date is not quoted and so must be a single word. The version
  // goes through Roff, so a hyphen in it prints as typed.
  std::string out = std::string(".TH TALLYBROOK\\-REPORT 1 ") + kReleaseDate +
                    " \"tallybrook\\-report " + Roff(kVersion) + "\" \"User Commands\"\n" + kHead;
  // kHead ends with the CALCULATORS heading, so these subsections fall under it; a section added
  // to the end of kHead would take them over.
  for (const Calculator* calculator : calculators) {
    // Must hold at least one name, since front() is called on it below without a check.
    const std::vector<std::string> kinds = OutputNames(*calculator);
    out += ".SS " + Roff(calculator->key) + "\n";
    // The full stop is added here, so a summary is declared without one. The summary starts a line
    // of its own, where the guard in Roff against a leading dot matters.
    out += Roff(calculator->summary) + ".\n";
    // After .TP the next line is the tag and the one after it the indented text. .BI sets its
    // arguments in turn bold and italic and joins them without a space, so the blank before TEXT
    // is kept inside the quotes. For a flag --rate the tag line is .BI \-\-rate " TEXT".
    for (const FlagUsage& flag : CalculatorFlags(*calculator))
      out += ".TP\n.BI " + Roff(flag.flag) + " \" TEXT\"\n" + Roff(flag.text) + "\n";
    out += ".TP\n.BI \\-\\-as \" " + Roff(Join(kinds, "|")) + "\"\n";
    // The page gives the first kind as the default, so the order in which OutputNames lists them
    // carries meaning and must not be sorted for looks.
    out += "Without \\-\\-as: " + Roff(kinds.front()) + ".\n";
    // The same layout as for the box flags, except that each of these names its own value in place
    // of TEXT. The value stands between quotes, so it may contain blanks but no double quote,
    // which Roff would leave as it is and which would end the argument early. A calculator for
    // which SolveFlags gives nothing simply ends with its kinds of output.
    for (const SolveFlagUsage& flag : SolveFlags(*calculator))
      out += ".TP\n.BI " + Roff(flag.flag) + " \" " + Roff(flag.value) + "\"\n" + Roff(flag.text) +
             "\n";
  }
  return out + kTail;
}

}  // namespace tb
