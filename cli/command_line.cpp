// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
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
#include "output/report_inputs.h"
#include "storage/char_filter.h"

namespace tb {
namespace {

constexpr const char* kProgram = "tallybrook-report";
constexpr const char* kCsv = "csv";
constexpr const char* kPdf = "pdf";

// The usage fits a terminal of 80 columns: the texts beside the flags start
// at column 33 (in the usage of every calculator; 31 in one calculator's),
// a calculator's summary at column 3.
constexpr std::size_t kFlagTextWidth = 47;
constexpr std::size_t kSummaryWidth = 77;

// `text` broken at blanks into lines of at most `width` characters (a word
// longer than that has a line of its own).
std::string Wrapped(const std::string& text, std::size_t width) {
  std::string out, line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  return out + line;
}

// What the parse of one calculator's flags fills in.
struct Parsed {
  const Calculator* calculator = nullptr;
  const InputForm* form = nullptr;
  CLI::App* app = nullptr;
  std::vector<std::size_t> flagFields;
  std::vector<std::string> texts;     // one per field of the form
  std::vector<CLI::Option*> options;  // one per field; nullptr where it is no flag
  std::string as;
  CLI::Option* asOption = nullptr;
  std::string name, notes;  // what --as scenario writes
  CLI::Option* nameOption = nullptr;
  SolveOptions solve;  // --solve, --target, --grid, --outcome
};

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

// The first usage fault of a calculator's arguments, in the order the user
// typed them: a flag that the calculator lacks, a flag without its value, or
// a text that follows no flag. "" when there is none. The parser would take
// the flag after a flag for its text, and would report its leftovers out of
// order, so the arguments are walked here first; `help` tells whether
// --help stands among them as a flag.
std::string ArgumentFault(const Parsed& p, const std::vector<std::string>& args, bool& help) {
  auto takesValue = [&p](const std::string& flag) {
    if (flag == "--as" || flag == kNameFlag || flag == kNotesFlag || IsSolveFlag(flag)) return true;
    for (std::size_t i : p.flagFields)
      if (flag == std::string("--") + p.form->fields[i].key) return true;
    return false;
  };
  const std::string name = p.calculator->key;
  help = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      help = true;
      continue;
    }
    if (arg.empty() || arg[0] != '-')
      return name + " takes no text \"" + arg + "\" without a flag before it";
    const std::size_t eq = arg.find('=');
    const std::string flag = arg.substr(0, eq);
    if (!takesValue(flag))
      return name + " has no flag " + flag + " (see " + kProgram + " " + name + " --help)";
    if (eq != std::string::npos) continue;  // "--flag=TEXT"
    if (i + 1 == args.size() || args[i + 1].rfind("--", 0) == 0) return flag + " lacks its value";
    ++i;
  }
  return "";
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
int WriteOutput(std::FILE* out, std::FILE* err, const std::string& bytes) {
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
                   const char* const* argv, std::FILE* out, std::FILE* err) {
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
  // Before the calculator only the program's own flags stand; they are
  // answered here, without the parser's exception for help and version.
  const std::string first = argv[1];
  const Calculator* named = nullptr;
  if (!first.empty() && first[0] == '-') {
    const std::string flag = first.substr(0, first.find('='));
    if (first == "--version") return WriteOutput(out, err, Version() + "\n" + kLicenseLine + "\n");
    if (first != "--help" && first != "-h")
      return UsageFault(err, "there is no flag " + flag + " before the calculator (see --help)");
  } else {
    for (const Calculator* calculator : calculators)
      if (first == calculator->key) named = calculator;
    if (!named) return UsageFault(err, "there is no calculator \"" + first + "\"");
  }

  CLI::App app("The checks, schedules and reports of Tallybrook's calculators, one per call.",
               kProgram);
  app.require_subcommand(1);
  app.get_formatter()->label("SUBCOMMAND", "CALCULATOR");
  app.footer(
      "Each TEXT is what would be typed into the box; a flag left out is an empty box.\n"
      "--scenario FILE [--FIELD TEXT]... runs a scenario file (the flags after it override\n"
      "its texts); CALCULATOR [--FIELD TEXT]... --as scenario [--name TEXT] [--notes TEXT]\n"
      "writes one (named by the calculator's title without --name).\n"
      "--today-at RATE adds an account's \"Today's money\" column; --with-inputs appends the\n"
      "inputs, the rule and the version. compare FILE FILE [FILE...] sets scenarios side by\n"
      "side (see compare --help).\n"
      "Exit status: 0 done, 1 a figure refused by the check, 2 a usage error,\n"
      "3 the output could not be written.\n");
  app.set_version_flag("--version", Version(), "Print the version and exit");

  // A call names one calculator, and only its flags are built; the usage of
  // every calculator needs them all.
  std::vector<std::unique_ptr<Parsed>> parsed;
  for (const Calculator* calculator : calculators) {
    if (named && calculator != named) continue;
    auto p = std::make_unique<Parsed>();
    p->calculator = calculator;
    p->form = &calculator->form();
    p->flagFields = calculator->FlagFields();
    p->texts.assign(p->form->fields.size(), std::string());
    p->options.assign(p->form->fields.size(), nullptr);
    p->app = app.add_subcommand(calculator->key, Wrapped(calculator->summary, kSummaryWidth));
    p->app->group("Calculators");
    const std::vector<FlagUsage> flags = CalculatorFlags(*calculator);
    for (std::size_t k = 0; k < flags.size(); ++k) {
      const std::size_t i = p->flagFields[k];
      p->options[i] =
          p->app->add_option(flags[k].flag, p->texts[i], Wrapped(flags[k].text, kFlagTextWidth))
              ->type_name("TEXT")
              ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    const std::vector<std::string> offers = OutputNames(*calculator);
    p->asOption =
        p->app
            ->add_option("--as", p->as,
                         std::string("what to write (without --as: ") + offers.front() + ")")
            ->type_name(CLI::detail::join(offers, "|"))
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Every calculator's: said once, in the footer, not beside each one's flags.
    p->nameOption = p->app->add_option(kNameFlag, p->name)
                        ->group("")
                        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    p->app->add_option(kNotesFlag, p->notes)
        ->group("")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    AddSolveOptions(*p->app, *calculator, p->solve,
                    [](const std::string& text) { return Wrapped(text, kFlagTextWidth); });
    AddLenderHelp(*p->app, *calculator,
                  [](const std::string& text) { return Wrapped(text, kFlagTextWidth); });
    parsed.push_back(std::move(p));
  }

  // Without a calculator, the usage of every calculator and its flags.
  if (!named) return WriteOutput(out, err, app.help("", CLI::AppFormatMode::All));

  Parsed& call = *parsed.front();
  bool help = false;
  const std::string fault =
      ArgumentFault(call, std::vector<std::string>(argv + 2, argv + argc), help);
  if (!fault.empty()) return UsageFault(err, fault);
  if (help) return WriteOutput(out, err, call.app->help(kProgram));

  // "--flag=" is the flag with an empty text; split every "--flag=TEXT" so
  // that the parser never takes the next argument for the empty text. The
  // parser takes the arguments from the back of the list, so the list is
  // built in reverse.
  std::vector<std::string> args;
  for (int i = argc - 1; i > 0; --i) {
    const std::string arg = argv[i];
    const std::size_t eq = arg.find('=');
    if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      args.push_back(arg.substr(eq + 1));
      args.push_back(arg.substr(0, eq));
    } else {
      args.push_back(arg);
    }
  }

  try {
    app.parse(args);
  } catch (const CLI::ParseError& e) {
    // The parser's own message may quote an argument as it was typed.
    return UsageFault(err, e.what());
  }

  for (std::size_t i : call.flagFields) {
    const std::string fault = TextFault(call.form->fields[i], call.texts[i]);
    if (!fault.empty()) return UsageFault(err, fault);
  }

  const Calculator& calculator = *call.calculator;
  std::vector<bool> given;
  for (const CLI::Option* option : call.options) given.push_back(option && option->count() > 0);
  if (lender.Given())
    return RunLenderCall(calculator, call.texts, given, call.asOption->count() ? &call.as : nullptr,
                         SolveGiven(call.solve), request, lender, out, err);
  // The scenario of the figures as given: a plan is kept whatever its check says.
  if (call.asOption->count() > 0 && call.as == kScenarioKind)
    return WriteOutput(out, err,
                       ScenarioOutput(calculator, call.texts, given, call.nameOption->count() > 0,
                                      call.name, call.notes));
  // A grid is a report of its own; a solve writes its answer, or puts it
  // into its box for the report that --as names.
  const SolveCall solved =
      RunSolveOptions(calculator, call.solve, call.texts,
                      call.asOption->count() > 0 ? &call.as : nullptr, out, err);
  if (solved.status) return *solved.status;

  // CSV is the screen laid out for spreadsheets.
  ReportKind as = calculator.offers.front();
  bool csv = false, pdf = false;
  if (call.asOption->count() > 0) {
    bool offered = false;
    // A PDF is the screen laid out on pages.
    if (call.as == kPdf) as = ReportKind::Screen, pdf = true, offered = true;
    for (ReportKind kind : calculator.offers)
      if (call.as == ReportKindName(kind)) as = kind, offered = true;
    if (call.as == kCsv && OffersCsv(calculator))
      as = ReportKind::Screen, csv = true, offered = true;
    if (!offered)
      return UsageFault(
          err, std::string("--as: ") + calculator.key + " does not offer \"" + call.as + "\"");
  }

  if (const char* fault = pdf ? PdfOutputFault(out) : nullptr) return UsageFault(err, fault);
  if (request.options.todayAt && !calculator.runWith)
    return UsageFault(err, std::string("--today-at: ") + calculator.key +
                               " has no balance to show in today's money");
  if (request.withInputs && csv)
    return UsageFault(err, "--with-inputs: a CSV table takes no block of inputs");
  if (request.withInputs && pdf)
    return UsageFault(err, "--with-inputs: a PDF holds its inputs already");

  if (solved.solved) given[*solved.solved] = true;
  const CalculatorRun run = request.options.todayAt
                                ? calculator.runWith(call.texts, given, as, request.options)
                                : calculator.run(call.texts, given, as);
  if (!run.refusals.empty()) {
    WriteLines(err, run.refusals);
    return kExitRefused;
  }
  std::vector<std::string> more;
  if (request.options.todayAt) more.push_back(kTodaysMoneyTitle);
  std::string output = run.output;
  if (csv) output = CsvFromScreen(calculator, run.output, more);
  if (pdf) {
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
  }
  if (request.withInputs) output += InputsBlock(calculator, call.texts, request.options);
  const int status = WriteOutput(out, err, output);
  if (status != kExitDone) return status;
  WriteLines(err, run.notices);
  return kExitDone;
}

}  // namespace tb
