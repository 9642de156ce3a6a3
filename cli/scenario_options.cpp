// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "cli/scenario_options.h"

#include <cstring>

#include "calculators/scenario.h"
#include "cli/command_line.h"
#include "cli/shown_text.h"

namespace tb {

// The "=" is part of the prefix compared, so a longer flag such as "--scenarios" does not match.
bool StartsWithScenario(int argc, const char* const* argv) {
  if (argc < 2) return false;
  const std::string first = argv[1];
  return first == kScenarioFlag || first.rfind(std::string(kScenarioFlag) + "=", 0) == 0;
}

// Call only where StartsWithScenario is true: argv[1] is read unchecked. The file's contents are
// turned into an ordinary argument list, so RunCommandLine handles them like typed flags.
int RunScenarioCall(std::span<const Calculator* const> calculators, int argc,
                    const char* const* argv, std::FILE* out, std::FILE* err) {
  const std::string first = argv[1];
  std::string path;
  int rest = 2;
  if (first == kScenarioFlag) {
    // A file whose name begins with "--" can be given only as "--scenario=FILE".
    if (argc < 3 || std::strncmp(argv[2], "--", 2) == 0) {
      std::fprintf(err, "tallybrook-report: --scenario lacks its file\n");
      return kExitUsage;
    }
    path = argv[2];
    rest = 3;
  } else {
    path = first.substr(std::strlen(kScenarioFlag) + 1);
  }
  const ScenarioRead read = ReadScenarioFile(path);
  if (!read.ok) {
    // The message holds the file's name and its keys as typed: shown escaped.
    std::fprintf(err, "tallybrook-report: %s\n", Shown(read.error).c_str());
    return kExitUsage;
  }
  const Scenario& scenario = read.scenario;
  const Calculator& calculator = *scenario.calculator;
  const InputForm& form = calculator.form();

  std::vector<std::string> args = {argv[0], calculator.key};
  // Only inputs marked as given become flags. Joining flag and text with "=" keeps an empty text,
  // or one that begins with dashes, in the same argument as its flag.
  for (std::size_t i : calculator.FlagFields())
    if (scenario.given[i])
      args.push_back(std::string("--") + form.fields[i].key + "=" + scenario.texts[i]);
  if (scenario.terms.given)
    for (const TermSpec& term : TermSpecs())
      for (const std::string& text : TermTexts(scenario.terms, term.key))
        args.push_back(std::string("--") + term.name + "=" + text);
  // The name is passed even when empty, the notes only when there are some.
  args.push_back(std::string(kNameFlag) + "=" + scenario.name);
  if (!scenario.notes.empty()) args.push_back(std::string(kNotesFlag) + "=" + scenario.notes);
  for (int i = rest; i < argc; ++i) args.emplace_back(argv[i]);

  // The pointers refer to the strings inside `args`, so they are collected once it is complete;
  // adding to it afterwards could leave them dangling.
  std::vector<const char*> pointers;
  for (const std::string& arg : args) pointers.push_back(arg.c_str());
  return RunCommandLine(calculators, static_cast<int>(pointers.size()), pointers.data(), out, err);
}

// `named` decides, not whether `name` is empty: an empty name that was given is kept and not
// replaced by the title.
std::string ScenarioOutput(const Calculator& calculator, const std::vector<std::string>& texts,
                           const std::vector<bool>& given, bool named, const std::string& name,
                           const std::string& notes, const LenderTerms& terms) {
  return WriteScenario(calculator, named ? name : std::string(calculator.title), notes, texts,
                       given, terms);
}

}  // namespace tb
