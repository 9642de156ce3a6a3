// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "cli/lender_options.h"

#include "cli/command_line.h"
#include "cli/csv_table.h"
#include "cli/lender_solve.h"
#include "cli/manual_page.h"
#include "cli/pdf_writer.h"
#include "cli/scenario_options.h"
#include "cli/shown_text.h"
#include "loans/lender_document.h"
#include "loans/lender_report.h"
#include "loans/lender_schedule.h"
#include "loans/loan_input.h"
#include "output/report_inputs.h"

namespace tb {
namespace {

// Handles the lender's-terms flags from parsing to report. LenderFlags is the one table of flags
// per calculator; TakeLenderOptions matches arguments against it and fills a LenderRequest, and
// LenderManualSection prints it. RunLenderCall then takes that request with the loan's boxes and
// writes one answer: a statement check, a payoff, or a report in the kind asked for. A call with
// solve or grid values goes to RunLenderSolve first, which may come back to RunLenderCall with the
// solved figures and an empty SolveArgs. Refusals and usage faults go to `err`, results to `out`.
constexpr const char* kCheckStatementFlag = "--check-statement";
constexpr const char* kColumnsFlag = "--columns";
constexpr const char* kDateFormatFlag = "--date-format";

// The three exit statuses named here are produced at the end of the statement branch in
// RunLenderCall, so a change there has to be made in this text too.
constexpr const char* kCheckStatementText =
    "hold a lender's statement (CSV: a header row, then a date and any of payment, interest, "
    "principal and balance) to the schedule row by row: exit 0 when every row agrees, 1 when "
    "one differs, 2 when it cannot be read";
constexpr const char* kColumnsText =
    "the statement's columns in the file's order, an empty name for one to pass over "
    "(date,,interest,balance); without it, found by those words in their titles";
// The four formats are spelled out here and also offered as words through StatementDateFormats()
// in LenderFlags; the two have to stay in step.
constexpr const char* kDateFormatText =
    "the statement's dates: YYYY-MM-DD, MM/DD/YYYY, DD/MM/YYYY or DD.MM.YYYY (without it, "
    "each date's separator says: - YYYY-MM-DD, / MM/DD/YYYY, . DD.MM.YYYY)";

bool TakesTerms(const std::string& calculator) { return TakesLenderTerms(calculator); }
// Besides the extra flags, this decides the default output kind and whether "save" and "print" are
// offered in RunLenderCall.
bool IsSchedule(const std::string& calculator) { return calculator == "amortization"; }

// Takes a list because a loan can be refused for several reasons at once; each message gets its
// own line.
void WriteLines(std::FILE* to, const std::vector<LenderRefusal>& refusals) {
  for (const LenderRefusal& refusal : refusals) std::fprintf(to, "%s\n", refusal.message.c_str());
}

// Built from the schedule's rows rather than from screen text, unlike the CSV of the loan and the
// comparison. A schedule without rows gives the header record alone.
std::string CsvOf(const LenderSchedule& schedule) {
  std::string out =
      CsvRecord(std::vector<std::string>(std::begin(kLenderColumns), std::end(kLenderColumns)));
  for (const LenderRow& row : schedule.rows) out += CsvRecord(LenderRowCells(row));
  return out;
}

}  // namespace

// An empty list means that the calculator takes no lender's terms, and TakeLenderOptions relies on
// that to leave the arguments alone. The `words` in each entry are spans, which own nothing, so
// what TermWords and StatementDateFormats refer to has to outlive the returned list.
std::vector<LenderFlagUsage> LenderFlags(const std::string& calculator) {
  std::vector<LenderFlagUsage> flags;
  if (!TakesTerms(calculator)) return flags;
  for (const TermSpec& named : TermSpecs()) {
    // For the loan and the comparison the flag is left out of the table, so TakeLenderOptions does
    // not recognise it there and leaves it among the arguments.
    if (named.key == TermKey::PayoffOn && !IsSchedule(calculator)) continue;
    flags.push_back({std::string("--") + named.name, named.value, named.about, TermWords(named.key),
                     false, named.repeatable});
  }
  if (IsSchedule(calculator)) {
    // The last `true` sets `file`, so that a completion offers file names. `repeatable` keeps its
    // default: a second --check-statement replaces the first.
    flags.push_back({kCheckStatementFlag, "FILE", kCheckStatementText, {}, true});
    flags.push_back({kColumnsFlag, "NAMES", kColumnsText});
    flags.push_back({kDateFormatFlag, "FORMAT", kDateFormatText, StatementDateFormats()});
  }
  return flags;
}

// Arguments that are not the lender's are collected in `rest` in their order, and `args` is
// replaced only after the last check. On a fault `args` is therefore unchanged, while `request`
// may already hold the terms read before it.
std::string TakeLenderOptions(const std::string& calculator, std::vector<std::string>& args,
                              LenderRequest& request) {
  const std::vector<LenderFlagUsage> flags = LenderFlags(calculator);
  if (flags.empty()) return "";
  std::vector<std::string> rest;
  bool ended = false;
  // Held back until the loop is over, so that only the last --columns and the last --date-format
  // are parsed. The booleans are needed because an empty value, as in "--columns=", still counts
  // as given.
  std::string columns, dateFormat;
  bool columnsGiven = false, dateFormatGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The "--" itself is kept in `rest` along with what follows it, so the parser that runs next
    // still sees where the flags end.
    if (ended || arg == "--") {
      ended = true;
      rest.push_back(arg);
      continue;
    }
    // Splits at the first '=' only: "--lump=2028-06-01=0" gives the flag "--lump" and the value
    // "2028-06-01=0". Without an '=' the position is npos and substr returns the whole argument.
    const std::size_t eq = arg.find('=');
    const std::string flag = arg.substr(0, eq);
    bool ours = false;
    for (const LenderFlagUsage& usage : flags) ours = ours || usage.flag == flag;
    if (!ours || arg.rfind("--", 0) != 0) {
      rest.push_back(arg);
      continue;
    }
    std::string value;
    if (eq != std::string::npos) {
      value = arg.substr(eq + 1);
    } else {
      // A following argument that begins with "--" is taken as the next flag, not as a value. A
      // value with a single dash, such as "-5", passes, and one that does begin with "--" can be
      // given in the "=" form.
      if (i + 1 == args.size() || args[i + 1].rfind("--", 0) == 0) return flag + " lacks its value";
      value = args[++i];
    }
    if (flag == kCheckStatementFlag) {
      request.statement = value;
    } else if (flag == kColumnsFlag) {
      columns = value, columnsGiven = true;
    } else if (flag == kDateFormatFlag) {
      dateFormat = value, dateFormatGiven = true;
    } else {
      // What is left can only be a term from TermSpecs, since the three statement flags were
      // handled above; dropping the two dashes gives back the name that LenderFlags put them
      // before. Terms are taken at once rather than at the end because repeatable ones add up, so
      // a malformed one is a fault even if a later one is well formed.
      const std::string fault = TakeTerm(request.terms, FindTerm(flag.substr(2))->key, value);
      if (!fault.empty()) return flag + ": " + fault;
    }
  }
  // The last of each given counts, as for every flag.
  if (columnsGiven) {
    const std::string fault = TakeStatementColumns(columns, request.statementOptions);
    if (!fault.empty()) return std::string(kColumnsFlag) + ": " + fault;
  }
  if (dateFormatGiven) {
    const std::string fault = TakeStatementDateFormat(dateFormat, request.statementOptions);
    if (!fault.empty()) return std::string(kDateFormatFlag) + ": " + fault;
  }
  request.statementOptionsGiven = columnsGiven || dateFormatGiven;
  // Checked after the loop, so --columns may come before --check-statement on the command line.
  // With both options given and no statement, the message names --columns.
  if (request.statementOptionsGiven && !request.statement)
    return std::string(columnsGiven ? kColumnsFlag : kDateFormatFlag) + " describes the file of " +
           kCheckStatementFlag + ", which is not given";
  // RunLenderCall relies on this: it tests for the statement first and would otherwise pass over
  // the payoff without a word.
  if (request.statement && request.terms.payoffOn)
    return std::string("--payoff-on and ") + kCheckStatementFlag +
           " are two reports: give one of them";
  args = std::move(rest);
  return "";
}

// Looks at every list of values, so a lone --target or --outcome counts too and goes to
// RunLenderSolve instead of being ignored.
bool SolveGiven(const SolveArgs& args) {
  for (const std::vector<std::string>& values : args.values)
    if (!values.empty()) return true;
  return false;
}

int RunLenderCall(const Calculator& calculator, const std::vector<std::string>& texts,
                  const std::vector<bool>& given, const std::string* as, const SolveArgs& solve,
                  const ReportRequest& report, const LenderRequest& request, std::FILE* out,
                  std::FILE* err) {
  const std::string key = calculator.key;
  // Comes before the other checks, so RunLenderSolve makes its own tests of --today-at,
  // --with-inputs and the statement. When it calls back with SolveArgs{}, this test is false and
  // the recursion ends.
  if (SolveGiven(solve))
    return RunLenderSolve(calculator, texts, given, as, report, request, solve, out, err);
  if (report.options.todayAt)
    return UsageFault(err, "--today-at: " + key + " has no balance to show in today's money");
  if (report.withInputs && (request.terms.payoffOn || request.statement))
    return UsageFault(err, std::string("--with-inputs: ") +
                               (request.statement ? kCheckStatementFlag : "--payoff-on") +
                               " writes its answer alone");

  // Tells a payment that the user fixed from one to be computed as the level payment.
  // RunLenderSolve marks a solved payment box as given for this reason.
  const bool paymentGiven = given[loan_field::kPayment];
  // Ends with kExitRefused, where the --as refusal of --check-statement just below is a usage
  // fault; the manual section documents status 1 for this case.
  if (request.terms.payoffOn && as) {
    std::fprintf(err, "%s\n",
                 "--payoff-on writes the payoff and the interest per day alone: it "
                 "takes no --as.");
    return kExitRefused;
  }
  if (request.statement) {
    if (as) return UsageFault(err, "--check-statement writes the check alone: it takes no --as");
    const StatementRead read = LoadStatement(*request.statement, request.statementOptions);
    if (read.fault)
      return UsageFault(err, *request.statement +
                                 (read.fault->line ? ":" + std::to_string(read.fault->line) : "") +
                                 ": " + read.fault->message);
    const StatementCheck check = CheckStatement(read.statement, texts, paymentGiven, request.terms);
    // The loan itself was refused, so no row was compared. The status is the same as for a
    // statement that differs; the messages on `err` tell the two apart.
    if (!check.refusals.empty()) {
      WriteLines(err, check.refusals);
      return kExitRefused;
    }
    const int status = WriteOutput(out, err, StatementCheckText(check));
    // A failed write outranks the result of the comparison: the caller must not read "agrees" from
    // a report that did not get out.
    if (status != kExitDone) return status;
    return check.comparison.agrees ? kExitDone : kExitRefused;
  }

  // Which output: the calculator's kinds and CSV.
  const std::string kind = as ? *as : (IsSchedule(key) ? "save" : "screen");
  const bool offered = kind == "screen" || kind == "csv" || kind == "pdf" ||
                       (IsSchedule(key) && (kind == "save" || kind == "print"));
  // Past this point `kind` is one of the offered words, which lets the chain below end in a plain
  // else for "save".
  if (!offered) return UsageFault(err, "--as: " + key + " does not offer \"" + kind + "\"");
  // As for every report.
  if (kind == "pdf")
    if (const char* fault = PdfOutputFault(out)) return UsageFault(err, fault);
  if (report.withInputs && kind == "csv")
    return UsageFault(err, "--with-inputs: a CSV table takes no block of inputs");
  if (report.withInputs && kind == "pdf")
    return UsageFault(err, "--with-inputs: a PDF holds its inputs already");

  // The output kind is settled before this, so an unsuitable --as or a bad PDF target is reported
  // without computing a schedule.
  const LenderSchedule schedule = RunLenderTerms(texts, paymentGiven, request.terms);
  if (!schedule.refusals.empty()) {
    WriteLines(err, schedule.refusals);
    return kExitRefused;
  }
  std::string output;
  if (key == "loan") {
    // The amount box as typed, the payment box with the level payment.
    output = ScreenLine(104, texts[loan_field::kAmount]) +
             ScreenLine(106, CentsText(schedule.levelPayment));
    // The screen lines are the common source: CSV is derived from them here, and a PDF is laid out
    // from them further down.
    if (kind == "csv") output = CsvFromScreen(calculator, output);
  } else if (key == "comparison") {
    // The original loan is derived from the loan already read into `schedule`, so both columns
    // rest on the same terms. It can be refused although the loan with extra principal was not,
    // hence its own check.
    const LenderSchedule plain = ComputeLenderSchedule(WithoutExtraPrincipal(schedule.loan));
    if (!plain.refusals.empty()) {
      WriteLines(err, plain.refusals);
      return kExitRefused;
    }
    for (const LenderBox& box : LenderComparisonBoxes(plain, schedule))
      output += ScreenLine(box.id, box.text);
    if (kind == "csv") output = CsvFromScreen(calculator, output);
  } else if (request.terms.payoffOn) {
    // Has to stand before the tests of `kind`: --as was refused with a payoff, so `kind` holds the
    // default "save" here and would select the whole schedule.
    output = PayoffLines(*schedule.loan.payoffOn, PayoffOn(schedule, *schedule.loan.payoffOn));
  } else if (kind == "csv") {
    output = CsvOf(schedule);
  } else if (kind == "screen" || kind == "pdf") {
    // The PDF shares the screen's text because LenderDocument lays that text out on pages.
    output = LenderScreenReport(schedule);
  } else if (kind == "print") {
    output = LenderPrintReport(schedule);
  } else {
    output = LenderSaveReport(schedule);
  }
  if (kind == "pdf") {
    // The PDF is the screen laid out on pages, as every other one.
    std::string fault;
    // Stands as the exit status if the writer fails without setting one of its own.
    int status = kExitUsage;
    std::optional<std::string> bytes = RunPdfWriter(
        LenderDocument(calculator, texts, request.terms, schedule, output), &fault, &status);
    if (!bytes) {
      UsageFault(err, fault);  // its message, under the writer's own exit status
      return status;
    }
    output = std::move(*bytes);
  }
  // Text kinds alone get here with the inputs asked for: CSV, PDF, the payoff and the statement
  // check were refused above. That is why the block can simply be appended.
  if (report.withInputs)
    output += InputsBlock(calculator, texts, report.options, TermInputs(request.terms));
  return WriteOutput(out, err, output);
}

// The prose repeats limits and exit statuses that the code enforces elsewhere, so a change of
// behaviour in RunLenderCall or TakeLenderOptions has to be carried over by hand. The literals are
// already escaped for roff, with "\\-" for a dash.
std::string LenderManualSection() {
  std::string out =
      ".SH LENDER'S TERMS\n"
      "With any of these flags \\fBloan\\fR, \\fBamortization\\fR and \\fBcomparison\\fR compute\n"
      "the loan as a lender does: money in whole cents, a rate as the exact decimal typed,\n"
      "dates as days of the calendar, the interest of each period its exact value rounded\n"
      "once to the cent, half away from zero. A term given, even one that names its default,\n"
      "puts the loan in this mode; without any, every report is as above. The loan's boxes\n"
      "are checked first, as the dialogs check them; the days box cannot be given with a\n"
      "term (give \\fB\\-\\-loan\\-date\\fR). A malformed term (not YYYY\\-MM\\-DD, an unknown\n"
      "word, a character that the box does not admit) exits with status 2; a term that\n"
      "cannot stand (a day that does not exist or lies outside 1900 to 2100, a first payment\n"
      "on or before the loan's date or outside the month of the first payment, a rate change\n"
      "or lump sum before the first period, a holiday that is no payment date, more than 100\n"
      "of each, a payment that would never pay the loan off, more than 2400 payments) has\n"
      "its message on standard error and exits with status 1.\n";
  // Uses the schedule's flags because they include those of the loan and the comparison. Flag
  // texts are plain and pass through Roff. In the .BI line the quoted argument starts with a
  // blank, which keeps the bold flag apart from its italic value.
  for (const LenderFlagUsage& flag : LenderFlags("amortization"))
    out +=
        ".TP\n.BI " + Roff(flag.flag) + " \" " + Roff(flag.value) + "\"\n" + Roff(flag.text) + "\n";
  out +=
      ".PP\n"
      "\\fB\\-\\-payoff\\-on\\fR, \\fB\\-\\-check\\-statement\\fR, \\fB\\-\\-columns\\fR and\n"
      "\\fB\\-\\-date\\-format\\fR are the schedule's alone. With terms,\n"
      "\\fBamortization \\-\\-as csv\\fR writes the header\n"
      "Date,Payment,Interest,Principal,Lump sum,Balance and a line for each payment (a\n"
      "holiday with payment 0.00 and its interest as a negative principal); \\fBsave\\fR,\n"
      "\\fBprint\\fR and \\fBscreen\\fR show the same rows under the same titles with the\n"
      "totals of payments, interest and lump sums under them and the terms in the title,\n"
      "and \\fB\\-\\-as pdf\\fR lays out the same on pages, as it lays out the boxes of\n"
      "\\fBloan\\fR and \\fBcomparison\\fR. In the list of inputs of\n"
      "\\fB\\-\\-with\\-inputs\\fR and of the PDF each term given has its line, named as\n"
      "in the program's terms window (\\(lqDate of the loan: 2027\\-01\\-15\\(rq), with the\n"
      "frequency, basis, compounding and payment rounding that the loan follows.\n"
      "\\fB\\-\\-payoff\\-on\\fR writes two lines, \\(lqPayoff on YYYY\\-MM\\-DD: AMOUNT\\(rq and\n"
      "\\(lqInterest per day: AMOUNT\\(rq, and takes no \\fB\\-\\-as\\fR (status 1).\n"
      "\\fBloan\\fR writes the amount as typed and the level payment under the terms;\n"
      "\\fBcomparison\\fR follows the terms in both of its columns, the original loan\n"
      "without its additional principal and lump sums. A statement is read only from a\n"
      "regular file of at most 1 MiB, and a file that cannot be read is named with its line\n"
      "(status 2). \\fB\\-\\-today\\-at\\fR does not take the terms, nor\n"
      "\\fB\\-\\-with\\-inputs\\fR the payoff or the check of a statement (status 2).\n"
      "\\fB\\-\\-as scenario\\fR keeps the terms in the scenario's \\fB[terms]\\fR, which\n"
      "\\fB\\-\\-scenario\\fR runs (see there).\n"
      ".PP\n"
      ".EX\n"
      "tallybrook\\-report amortization \\-\\-amount 100000 \\-\\-rate 6 \\-\\-term 360 \\e\n"
      "    \\-\\-month 2 \\-\\-year 2027 \\-\\-loan\\-date 2027\\-01\\-15 \\-\\-basis actual/365 "
      "\\e\n"
      "    \\-\\-payoff\\-on 2031\\-06\\-30\n"
      ".EE\n"
      ".PP\n"
      "\\fBcompare\\fR sets such scenarios side by side with each other and with classic\n"
      "ones. A scenario whose own call refuses its figures or terms gives the same messages,\n"
      "each after its file's name (status 1). Each line of its terms is a row of the inputs,\n"
      "named as in the list of inputs (a row for each rate change, lump sum and holiday),\n"
      "marked \\(lq*\\(rq where it differs from the first scenario's terms. Its outcomes are\n"
      "read from its schedule under the terms, as its own call writes them: the total\n"
      "interest, the payments made (a holiday is none), the first and the last payment, the\n"
      "months saved against the same loan paid monthly without its additional principal\n"
      "and lump sums, the comparison's interest saved, and the payoff in a row of its date\n"
      "(\\(lqPayoff on 2031\\-06\\-30\\(rq) where the scenario has one. The total interest, the\n"
      "last payment, the months saved and the interest saved share the rows of a classic\n"
      "scenario's; the payment shares the monthly payment's row where it is paid monthly,\n"
      "and has a row of its own for each other frequency (\\(lqBiweekly payment\\(rq, accelerated\n"
      "or not). The chart draws its balance after each payment, the first at a twelfth of a\n"
      "year, where a classic schedule's first month stands, each later one the years after\n"
      "the first payment.\n";
  return out + LenderSolveManual();
}

}  // namespace tb
