// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "cli/compare_command.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "calculators/scenario.h"
#include "calculators/scenario_compare.h"
#include "cli/command_line.h"
#include "cli/pdf_writer.h"
#include "cli/shown_text.h"
#include "loans/lender_document.h"
#include "output/report_inputs.h"

namespace tb {
namespace {

// Returns the usage status so that a caller can report and leave in one statement. The message may
// quote an argument as typed, hence Shown.
int Fault(std::FILE* err, const std::string& message) {
  std::fprintf(err, "tallybrook-report: %s\n", Shown(message).c_str());
  return kExitUsage;
}

}  // namespace

std::string CompareUsage() {
  return "Usage: tallybrook-report compare [--as screen|csv|print|save|pdf]\n"
         "                         [--today-at RATE] [--with-inputs]\n"
         "                         [--] FILE FILE [FILE...]\n"
         "Scenario files side by side: a column per scenario, a row per input (\"*\" where\n"
         "it differs from the first), a row per outcome, then the differences from the\n"
         "first. After --, every argument is a file's name, even one that starts with -.\n"
         "Exit status: 0 done, 1 a scenario's figures refused, 2 a usage error or a file\n"
         "that cannot be read, 3 the output could not be written.\n";
}

int RunCompareCall(const std::vector<std::string>& args, const ReportRequest& request,
                   std::FILE* out, std::FILE* err) {
  std::vector<std::string> files;
  std::string as = kCompareKinds.front();
  bool filesOnly = false;  // after "--", a name that starts with a dash is a file's
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (filesOnly) {
      files.push_back(arg);
      continue;
    }
    if (arg == "--") {
      filesOnly = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      const std::string usage = CompareUsage();
      std::fwrite(usage.data(), 1, usage.size(), out);
      return std::fflush(out) == 0 ? kExitDone : kExitUnwritten;
    }
    if (arg == "--as") {
      if (i + 1 == args.size()) return Fault(err, "--as lacks its value");
      as = args[++i];
    } else if (arg.rfind("--as=", 0) == 0) {
      as = arg.substr(5);
    } else if (arg.rfind("--", 0) == 0) {
      return Fault(err, "compare has no flag " + arg.substr(0, arg.find('=')));
    } else {
      files.push_back(arg);
    }
  }
  if (std::find(kCompareKinds.begin(), kCompareKinds.end(), as) == kCompareKinds.end())
    return Fault(err, "--as: compare does not offer \"" + as + "\"");
  if (files.size() < 2) return Fault(err, "compare takes two scenario files or more");
  if (request.withInputs && as == "csv")
    return Fault(err, "--with-inputs: a CSV table takes no block of inputs");
  if (request.withInputs && as == "pdf")
    return Fault(err, "--with-inputs: a PDF holds its inputs already");
  if (const char* fault = as == "pdf" ? PdfOutputFault(out) : nullptr) return Fault(err, fault);

  std::vector<Scenario> scenarios;
  for (const std::string& file : files) {
    const ScenarioRead read = ReadScenarioFile(file);
    if (!read.ok) return Fault(err, read.error);
    scenarios.push_back(read.scenario);
  }
  // Figures that a single call refuses are refused here too, every file's
  // messages in the files' order, and nothing is written.
  std::vector<std::string> refusals;
  for (std::size_t i = 0; i < scenarios.size(); ++i)
    for (const std::string& message : ScenarioRefusals(scenarios[i], files[i]))
      refusals.push_back(message);
  if (!refusals.empty()) {
    // A message holds the file's name as typed: shown escaped.
    for (const std::string& message : refusals) std::fprintf(err, "%s\n", Shown(message).c_str());
    return kExitRefused;
  }
  ScenarioComparison comparison = CompareScenarios(scenarios, request.options);
  // A terminal shows each name as every message shows what a user typed: a
  // control character in it is written out, so that it is obeyed by no
  // terminal and adds no column (a tab) or row (a line end) to the table.
  if (as == "screen")
    for (std::string& name : comparison.names) name = Shown(name);
  std::string bytes;
  if (as == "pdf") {
    std::string fault;
    int status = kExitUsage;
    std::optional<std::string> pdf =
        RunPdfWriter(ComparisonDocument(comparison, scenarios), &fault, &status);
    if (!pdf) {
      Fault(err, fault);
      return status;
    }
    bytes = std::move(*pdf);
  } else if (as == "csv") {
    bytes = ComparisonCsv(comparison);
  } else if (as == "screen") {
    for (const std::string& item : ComparisonItems(comparison)) bytes += item + "\n";
  } else {
    bytes = ComparisonReport(comparison);
  }
  if (request.withInputs)
    for (const Scenario& s : scenarios)
      bytes += "\n" + (as == "screen" ? Shown(s.name) : s.name) +
               InputsBlock(*s.calculator, s.texts, request.options, TermInputs(s.terms));

  errno = 0;
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  written = written && std::fflush(out) == 0 && !std::ferror(out);
  if (written) return kExitDone;
  std::fprintf(err, "tallybrook-report: cannot write the report: %s\n",
               errno ? std::strerror(errno) : "write error");
  return kExitUnwritten;
}

}  // namespace tb
