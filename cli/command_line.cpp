// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "cli/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "accounts/todays_money.h"
#include "cli/compare_command.h"
#include "cli/csv_table.h"
#include "cli/lender_options.h"
#include "cli/pdf_writer.h"
#include "cli/report_options.h"
#include "cli/scenario_options.h"
#include "cli/shown_text.h"
#include "cli/solve_options.h"
#include "loans/lender_outcomes.h"
#include "output/report_inputs.h"
#include "storage/char_filter.h"

namespace tb {
namespace {

constexpr const char* kProgram = "tallybrook-report";
constexpr const char* kCsv = "csv";
constexpr const char* kPdf = "pdf";

// A flag of a calculator's call and where its value goes.
struct CallFlag {
  enum class Goes { Box, As, Name, Notes, Solve };
  std::string name;  // "--deposit"
  Goes goes;
  std::size_t index;  // the box (Box) or the solver's flag (Solve)
};

// The flags of `calculator`, in the order of its usage: its boxes', --as,
// --name and --notes, the solver's. The parse of a call and the usage both
// walk them; the usage takes their texts from the declarations.
std::vector<CallFlag> FlagsOf(const Calculator& calculator) {
  using Goes = CallFlag::Goes;
  std::vector<CallFlag> flags;
  const std::vector<std::size_t> fields = calculator.FlagFields();
  const std::span<const char* const> solve = SolveFlagNames(calculator);
  flags.reserve(fields.size() + 3 + solve.size());
  for (std::size_t i : fields)
    flags.push_back({std::string("--") + calculator.form().fields[i].key, Goes::Box, i});
  flags.push_back({"--as", Goes::As, 0});
  flags.push_back({kNameFlag, Goes::Name, 0});
  flags.push_back({kNotesFlag, Goes::Notes, 0});
  for (std::size_t k = 0; k < solve.size(); ++k) flags.push_back({solve[k], Goes::Solve, k});
  return flags;
}

// What the arguments of one call give.
struct Call {
  std::vector<std::string> texts;  // one per box of the form
  std::vector<bool> given;         // whether its flag was given
  std::optional<std::string> as, name;
  std::string notes;
  SolveArgs solve;
  bool help = false;  // --help or -h stands among the flags
};

// Walks the arguments after the calculator in the order the user typed
// them: each flag takes the text after its "=" or the next argument (a
// flag given again takes its last text, the solver's keep every one).
// Returns the first usage fault: a flag that the calculator lacks, a flag
// without its value, or a text that follows no flag; "" when there is none.
std::string ParseCall(const Calculator& calculator, const std::vector<CallFlag>& flags,
                      const std::vector<std::string>& args, Call& call) {
  const std::size_t boxes = calculator.form().fields.size();
  call.texts.assign(boxes, std::string());
  call.given.assign(boxes, false);
  const std::string name = calculator.key;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      call.help = true;
      continue;
    }
    if (arg.empty() || arg[0] != '-')
      return name + " takes no text \"" + arg + "\" without a flag before it";
    const std::size_t eq = arg.find('=');
    const std::string flagName = arg.substr(0, eq);
    const auto flag = std::find_if(flags.begin(), flags.end(),
                                   [&](const CallFlag& f) { return f.name == flagName; });
    if (flag == flags.end())
      return name + " has no flag " + flagName + " (see " + kProgram + " " + name + " --help)";
    std::string value;
    if (eq != std::string::npos) {
      value = arg.substr(eq + 1);
    } else {
      if (i + 1 == args.size() || args[i + 1].rfind("--", 0) == 0)
        return flagName + " lacks its value";
      value = args[++i];
    }
    switch (flag->goes) {
      case CallFlag::Goes::Box:
        call.texts[flag->index] = std::move(value);
        call.given[flag->index] = true;
        break;
      case CallFlag::Goes::As:
        call.as = std::move(value);
        break;
      case CallFlag::Goes::Name:
        call.name = std::move(value);
        break;
      case CallFlag::Goes::Notes:
        call.notes = std::move(value);
        break;
      case CallFlag::Goes::Solve:
        call.solve.values[flag->index].push_back(std::move(value));
        break;
    }
  }
  return "";
}

// The usage fits a terminal of 80 columns: the texts beside the flags start
// at column 33 (in the usage of every calculator; 31 in one calculator's),
// a calculator's summary at column 3.
constexpr std::size_t kTextColumn = 30;  // before the usage's own indent
constexpr std::size_t kFlagTextWidth = 47;
constexpr std::size_t kSummaryWidth = 77;
constexpr std::string_view kBlanks = "                                        ";
static_assert(kBlanks.size() >= kTextColumn + 2);

// The footer of every usage.
// Every line within 80 columns.
constexpr const char* kFooter =
    "Each TEXT is what would be typed into the box; a flag left out is an empty box.\n"
    "--scenario FILE [--FIELD TEXT]... runs a scenario file (the flags after it\n"
    "override its texts); CALCULATOR [--FIELD TEXT]... --as scenario [--name TEXT]\n"
    "[--notes TEXT] writes one (named by the calculator's title without --name).\n"
    "--today-at RATE adds an account's \"Today's money\" column; --with-inputs\n"
    "appends the inputs, the rule and the version. compare FILE FILE [FILE...] sets\n"
    "scenarios side by side (see compare --help); after --, each is a file's name.\n"
    "Exit status: 0 done, 1 a figure refused by the check, 2 a usage error,\n"
    "3 the output could not be written.\n";

// Appends `text` broken at blanks into lines of at most `width` characters
// (a word longer than that has a line of its own), each line after the
// first after `indent`. A line takes the words whose ends stand within
// `width` of its start; the blanks that would begin a line are left out.
void AppendWrapped(std::string& out, std::string_view text, std::size_t width,
                   std::string_view indent) {
  const std::size_t size = text.size();
  for (std::size_t start = 0;;) {
    while (start < size && text[start] == ' ') ++start;
    if (start >= size) return;
    const std::size_t first = std::min(text.find(' ', start), size);  // the first word's end
    std::size_t end = first;
    if (first < size) {
      if (start + width >= size) {
        end = text[size - 1] == ' ' ? size - 1 : size;  // a last blank ends the last word
      } else {
        const std::size_t last = text.rfind(' ', start + width);
        if (last != std::string_view::npos && last > first) end = last;
      }
    }
    out += text.substr(start, end - start);
    start = end + 1;
    if (start >= size) return;
    out += '\n';
    out += indent;
  }
}

constexpr const char* kHelpLine = "-h,--help";
constexpr const char* kHelpText = "Print this help message and exit";

// Appends the usage's line of one flag, `indent` blanks in: "  FLAG VALUE"
// and its text from the text column (on the next line where the flag
// reaches it), the text broken into lines that start at that column.
void AppendUsageLine(std::string& out, std::size_t indent, std::string_view flag,
                     std::string_view value, std::string_view text) {
  out += kBlanks.substr(0, indent + 2);
  out += flag;
  if (!value.empty()) {
    out += ' ';
    out += value;
  }
  const std::size_t width = 2 + flag.size() + (value.empty() ? 0 : 1 + value.size());
  const std::string_view under = kBlanks.substr(0, indent + kTextColumn);
  if (width < kTextColumn) out += kBlanks.substr(0, kTextColumn - width);
  if (!text.empty() && width >= kTextColumn) {
    out += '\n';
    out += under;
  }
  AppendWrapped(out, text, kFlagTextWidth, under);
  out += '\n';
}

// Appends what --solve and --grid take under the lender's terms, `indent`
// blanks in, from the declaration of the calculator under the terms: the
// boxes it varies beyond the calculator's own (the lump sum's amount) and
// its outcomes. Nothing where the calculator takes no terms or declares no
// outcome under them.
void AppendLenderSolveLines(std::string& out, std::size_t indent, const Calculator& calculator) {
  const Calculator* terms = LenderSolveCalculator(calculator.key);
  if (terms == nullptr || terms->outcomes.empty() || SolveFlags(calculator).empty()) return;
  std::string more;
  const InputForm& form = terms->form();
  for (std::size_t i = 0; i < form.fields.size(); ++i) {
    if (!Solvable(*terms, i) || (i < calculator.form().fields.size() && Solvable(calculator, i)))
      continue;
    const FieldSpec& field = form.fields[i];
    more += std::string(more.empty() ? "" : ", ") + field.key + " (" +
            (field.about ? field.about : "") + " of --" + field.key + "; " + field.key +
            "@YYYY-MM-DD, the one of that date)";
  }
  std::string text = "Under the terms";
  if (!more.empty()) text += ", --solve and --grid also vary " + more + ". Their";
  text += " outcomes, for --target and --outcome: " + OutcomeList(*terms) +
          "; without --outcome, " + terms->outcomes.front().key + ".";
  // Its lines after the first further in, so that none reads as a flag's.
  out += '\n';
  out += kBlanks.substr(0, indent + 2);
  AppendWrapped(out, text, kSummaryWidth - indent - 2, kBlanks.substr(0, indent + 4));
  out += '\n';
}

// Appends the usage lines of `calculator`'s flags, `indent` blanks in;
// --name and --notes, every calculator's, are said in the footer instead.
void AppendFlagLines(std::string& out, std::size_t indent, const Calculator& calculator) {
  std::string kinds;
  for (const std::string& kind : OutputNames(calculator))
    kinds += (kinds.empty() ? "" : "|") + kind;
  const std::vector<SolveFlagUsage> solve = SolveFlags(calculator);
  for (const CallFlag& flag : FlagsOf(calculator)) {
    switch (flag.goes) {
      case CallFlag::Goes::Box: {
        const char* about = calculator.form().fields[flag.index].about;
        AppendUsageLine(out, indent, flag.name, "TEXT", about ? about : "");
        break;
      }
      case CallFlag::Goes::As:
        AppendUsageLine(out, indent, flag.name, kinds,
                        "what to write (without --as: " + kinds.substr(0, kinds.find('|')) + ")");
        break;
      case CallFlag::Goes::Name:
      case CallFlag::Goes::Notes:
        break;
      case CallFlag::Goes::Solve:
        AppendUsageLine(out, indent, flag.name, solve[flag.index].value, solve[flag.index].text);
        break;
    }
  }
  // The lender's terms are taken before the calculator's own flags: said
  // under a heading of their own.
  const std::vector<LenderFlagUsage> lender = LenderFlags(calculator.key);
  if (lender.empty()) return;
  out += "\n";
  out.append(indent, ' ');
  out += "Lender's terms (the loan computed as a lender does, in whole cents):\n";
  for (const LenderFlagUsage& flag : lender)
    AppendUsageLine(out, indent, flag.flag, flag.value, flag.text);
  AppendLenderSolveLines(out, indent, calculator);
}

// One calculator's usage, for CALCULATOR --help.
std::string CalculatorUsage(const Calculator& calculator) {
  std::string out;
  out.reserve(2048);
  AppendWrapped(out, calculator.summary, kSummaryWidth, "");
  out += std::string("\nUsage: ") + kProgram + " " + calculator.key + " [OPTIONS]\n\nOptions:\n";
  AppendUsageLine(out, 0, kHelpLine, "", kHelpText);
  AppendFlagLines(out, 0, calculator);
  out += "\n\n";
  out += kFooter;
  out += '\n';
  return out;
}

// A text that its box would not take: the message naming the flag and the
// first character that the box refuses, or "".
std::string TextFault(const FieldSpec& field, const std::string& text) {
  const std::string flag = std::string("--") + field.key;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!FilterAdmits(field.filter, text[i]))
      return flag + ": the box \"" + field.label + "\" takes only the characters \"" +
             field.filter + "\", not \"" + std::string(CharacterAt(text, i)) + "\"";
  const std::size_t most = static_cast<std::size_t>(field.limit - 1);
  if (text.size() > most)
    return flag + ": the box \"" + field.label + "\" takes at most " + std::to_string(most) +
           " characters";
  return "";
}

void WriteLines(std::FILE* to, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) std::fprintf(to, "%s\n", line.c_str());
}

std::string Version() { return std::string(kProgram) + " " + kVersion; }

static_assert(std::string_view(kVersion) == kProgramVersion, "one version for every report");

}  // namespace

// A usage fault on standard error, after the program's name. The message
// may hold what the user typed (a calculator, a flag, a text, an --as), so
// it is shown escaped: the terminal prints it and obeys none of it.
int UsageFault(std::FILE* err, const std::string& message) {
  std::fprintf(err, "%s: %s\n", kProgram, Shown(message).c_str());
  return kExitUsage;
}

// Writes `bytes` to standard output and flushes them. A write that fails (a
// full disk, a closed or broken standard output) is said on standard error
// and gives exit status 3: a script must not take a lost report for a whole
// one.
int WriteOutput(std::FILE* out, std::FILE* err, std::string_view bytes) {
  errno = 0;
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  int why = errno;
  if (written && std::fflush(out) != 0) written = false, why = errno;
  if (written && std::ferror(out)) written = false;
  if (written) return kExitDone;
  std::fprintf(err, "%s: cannot write the report: %s\n", kProgram,
               why ? std::strerror(why) : "write error");
  return kExitUnwritten;
}

std::string ProgramUsage(std::span<const Calculator* const> calculators) {
  std::string out;
  out.reserve(32768);
  out += "The checks, schedules and reports of Tallybrook's calculators, one per call.\n";
  out += std::string("Usage: ") + kProgram + " [OPTIONS] CALCULATOR\n\nOptions:\n";
  AppendUsageLine(out, 0, kHelpLine, "", kHelpText);
  AppendUsageLine(out, 0, "--version", "", "Print the version and exit");
  out += "\nCalculators:\n";
  for (const Calculator* calculator : calculators) {
    out += calculator->key;
    out += "\n  ";
    AppendWrapped(out, calculator->summary, kSummaryWidth, "  ");
    out += "\n  Options:\n";
    AppendFlagLines(out, 2, *calculator);
    out += '\n';
  }
  out += '\n';
  out += kFooter;
  out += '\n';
  return out;
}

std::vector<FlagUsage> CalculatorFlags(const Calculator& calculator) {
  std::vector<FlagUsage> flags;
  const InputForm& form = calculator.form();
  for (std::size_t i : calculator.FlagFields()) {
    const FieldSpec& field = form.fields[i];
    flags.push_back({std::string("--") + field.key, field.about ? field.about : ""});
  }
  return flags;
}

std::vector<std::string> OutputNames(const Calculator& calculator) {
  std::vector<std::string> names;
  for (ReportKind kind : calculator.offers) names.emplace_back(ReportKindName(kind));
  if (OffersCsv(calculator)) names.emplace_back(kCsv);
  names.emplace_back(kPdf);
  return names;
}

int RunCommandLine(std::span<const Calculator* const> calculators, int argc,
                   const char* const* argv, std::FILE* out, std::FILE* err,
                   std::string_view usage) {
  // The report options stand anywhere after the calculator.
  ReportRequest request;
  LenderRequest lender;
  std::vector<std::string> kept(argv + std::min(argc, 2), argv + argc);
  if (argc >= 2 && argv[1][0] != '-') {
    std::string fault = TakeReportOptions(kept, request);
    if (fault.empty()) fault = TakeLenderOptions(argv[1], kept, lender);
    if (!fault.empty()) return UsageFault(err, fault);
  }
  std::vector<const char*> keptArgv(argv, argv + std::min(argc, 2));
  for (const std::string& arg : kept) keptArgv.push_back(arg.c_str());
  argc = static_cast<int>(keptArgv.size());
  argv = keptArgv.data();

  if (argc < 2) return UsageFault(err, "name a calculator (see --help)");
  if (std::string(argv[1]) == kCompareCommand)
    return RunCompareCall(std::vector<std::string>(argv + 2, argv + argc), request, out, err);
  if (StartsWithScenario(argc, argv)) return RunScenarioCall(calculators, argc, argv, out, err);
  // Before the calculator only the program's own flags stand. The table of
  // calculators (calculators/calculators.h) is the one list: a call runs
  // the calculator it names, --help lists them all, and the manual page and
  // the shell completions are written from the same list at build time.
  const std::string first = argv[1];
  const Calculator* named = nullptr;
  if (!first.empty() && first[0] == '-') {
    const std::string flag = first.substr(0, first.find('='));
    if (first == "--version")
      return WriteOutput(out, err, Version() + "\n" + kLicenseLine + "\n" + kCopyrightLines);
    if (first != "--help" && first != "-h")
      return UsageFault(err, "there is no flag " + flag + " before the calculator (see --help)");
  } else {
    for (const Calculator* calculator : calculators)
      if (first == calculator->key) named = calculator;
    if (!named) return UsageFault(err, "there is no calculator \"" + first + "\"");
  }

  // Without a calculator, the usage of every calculator and its flags.
  if (!named) {
    if (!usage.empty()) return WriteOutput(out, err, usage);
    return WriteOutput(out, err, ProgramUsage(calculators));
  }

  // A call names one calculator, and only its flags are built; their usage
  // is written only for --help.
  const Calculator& calculator = *named;
  Call call;
  const std::string fault = ParseCall(calculator, FlagsOf(calculator),
                                      std::vector<std::string>(argv + 2, argv + argc), call);
  if (!fault.empty()) return UsageFault(err, fault);
  if (call.help) return WriteOutput(out, err, CalculatorUsage(calculator));

  for (std::size_t i : calculator.FlagFields()) {
    const std::string fault = TextFault(calculator.form().fields[i], call.texts[i]);
    if (!fault.empty()) return UsageFault(err, fault);
  }

  std::vector<bool>& given = call.given;
  // The scenario of the figures and terms as given: a plan is kept whatever
  // its check says. A statement to check is a report of its own.
  if (call.as == kScenarioKind && !lender.statement)
    return WriteOutput(out, err,
                       ScenarioOutput(calculator, call.texts, given, call.name.has_value(),
                                      call.name.value_or(""), call.notes, lender.terms));
  if (lender.Given())
    return RunLenderCall(calculator, call.texts, given, call.as ? &*call.as : nullptr, call.solve,
                         request, lender, out, err);
  // A grid is a report of its own; a solve writes its answer, or puts it
  // into its box for the report that --as names.
  const SolveCall solved =
      RunSolveOptions(calculator, call.solve, call.texts, call.as ? &*call.as : nullptr, out, err);
  if (solved.status) return *solved.status;

  // CSV is the screen laid out for spreadsheets.
  ReportKind as = calculator.offers.front();
  bool csv = false, pdf = false;
  if (call.as) {
    bool offered = false;
    // A PDF is the screen laid out on pages.
    if (*call.as == kPdf) as = ReportKind::Screen, pdf = true, offered = true;
    for (ReportKind kind : calculator.offers)
      if (*call.as == ReportKindName(kind)) as = kind, offered = true;
    if (*call.as == kCsv && OffersCsv(calculator))
      as = ReportKind::Screen, csv = true, offered = true;
    if (!offered)
      return UsageFault(
          err, std::string("--as: ") + calculator.key + " does not offer \"" + *call.as + "\"");
  }

  if (const char* fault = pdf ? PdfOutputFault(out) : nullptr) return UsageFault(err, fault);
  if (request.options.todayAt && !calculator.todaysMoney)
    return UsageFault(err, std::string("--today-at: ") + calculator.key +
                               " has no balance to show in today's money");
  if (request.withInputs && csv)
    return UsageFault(err, "--with-inputs: a CSV table takes no block of inputs");
  if (request.withInputs && pdf)
    return UsageFault(err, "--with-inputs: a PDF holds its inputs already");

  if (solved.solved) given[*solved.solved] = true;
  CalculatorRun run = calculator.run(call.texts, given, as, request.options);
  if (!run.refusals.empty()) {
    WriteLines(err, run.refusals);
    return kExitRefused;
  }
  std::vector<std::string> more;
  if (request.options.todayAt) more.push_back(kTodaysMoneyTitle);
  std::string output;
  if (csv) {
    output = CsvFromScreen(calculator, run.output, more);
  } else if (pdf) {
    ReportDocument document = DocumentOf(calculator, call.texts, run.output, run.notices, more);
    ScheduleChart chart;
    if (calculator.chart && calculator.chart(call.texts, given, request.options, chart) &&
        !chart.x.empty()) {
      NameChartByColumns(chart, calculator, document.inputs);
      document.chart = std::move(chart);
    }
    std::string fault;
    int status = kExitUsage;
    std::optional<std::string> bytes = RunPdfWriter(std::move(document), &fault, &status);
    if (!bytes) {
      UsageFault(err, fault);  // its message, under the writer's own exit status
      return status;
    }
    output = std::move(*bytes);
  } else {
    output = std::move(run.output);
  }
  if (request.withInputs) output += InputsBlock(calculator, call.texts, request.options);
  const int status = WriteOutput(out, err, output);
  if (status != kExitDone) return status;
  WriteLines(err, run.notices);
  return kExitDone;
}

}  // namespace tb
