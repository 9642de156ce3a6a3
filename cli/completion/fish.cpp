// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// fish's completion of tallybrook-report: a complete line for each flag of
// each calculator, with its description, and each value a flag takes with a
// description of its own: an --as kind by what it writes, a box by what it
// holds, an outcome by its title, a scenario file as one.
#include <string_view>
#include <utility>

#include "cli/compare_command.h"
#include "cli/completion/completing.h"
#include "cli/completion/completion.h"
#include "cli/report_options.h"
#include "cli/scenario_options.h"
#include "loans/lender_outcomes.h"

namespace tb {

using namespace completion;

namespace {

// A value and what it is, as fish shows it beside the value.
using Described = std::pair<std::string, std::string>;

// What each --as kind writes; a calculator without a table (the loan's
// payment, the qualifier, the allocation) shows results in its dialog where
// the others have a schedule.
struct KindText {
  std::string_view kind;
  const char* withTable;
  const char* withoutTable;
};
constexpr KindText kKindTexts[] = {
    {"save", "the plain-text report that Save writes", "the plain-text report that Save writes"},
    {"print", "the report that Print sends to the printer",
     "the report that Print sends to the printer"},
    {"screen", "what the schedule shows", "what the dialog's results show"},
    {"csv", "a table for a spreadsheet", "the results for a spreadsheet"},
    {"pdf", "a PDF document, to a file or a pipe", "a PDF document, to a file or a pipe"},
    {"scenario", "a scenario file of the figures given", "a scenario file of the figures given"},
};
// What compare writes, kind by kind.
constexpr std::pair<std::string_view, const char*> kCompareKindTexts[] = {
    {"screen", "the comparison as its window shows it"},
    {"csv", "the comparison for a spreadsheet"},
    {"print", "the comparison's report for the printer"},
    {"save", "the comparison's plain-text report"},
    {"pdf", "the comparison as a PDF document"},
};

// A kind without a text of its own is refused, so that no value goes
// without its description.
[[noreturn]] void Undescribed(const std::string& what, const std::string& kind) {
  throw CompletionDeclarationError(what + ": --as " + kind + " has no description for fish");
}

std::vector<Described> KindValues(const Calculator& calculator, const Completing& c) {
  std::vector<Described> values;
  for (const std::string& kind : c.kinds) {
    const KindText* text = nullptr;
    for (const KindText& t : kKindTexts)
      if (t.kind == kind) text = &t;
    if (text == nullptr) Undescribed(std::string("calculator \"") + c.key + "\"", kind);
    values.emplace_back(kind, calculator.table != 0 ? text->withTable : text->withoutTable);
  }
  return values;
}

std::vector<Described> CompareKindValues() {
  std::vector<Described> values;
  for (const std::string& kind : CompareKinds()) {
    const char* text = nullptr;
    for (const auto& [name, said] : kCompareKindTexts)
      if (name == kind) text = said;
    if (text == nullptr) Undescribed(kCompareCommand, kind);
    values.emplace_back(kind, text);
  }
  return values;
}

// What box `key` of `calculator` holds: its text in --help, else its label
// without the colon after it.
std::string BoxText(const Calculator& calculator, const std::string& key) {
  for (const FieldSpec& field : calculator.form().fields) {
    if (field.key == nullptr || key != field.key) continue;
    if (field.about != nullptr && *field.about != '\0') return field.about;
    std::string label = field.label ? field.label : key;
    while (!label.empty() && (label.back() == ':' || label.back() == ' ')) label.pop_back();
    return label.empty() ? key : label;
  }
  return key;
}

// `text` as one word of fish in double quotes, in which a backslash, a
// double quote and a dollar sign are escaped and nothing else is taken.
std::string FishDoubleQuoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"' || c == '$') out += '\\';
    out += c;
  }
  return out + "\"";
}

// `text` as one word of fish in single quotes, in which a backslash before a
// backslash or a quote (or at the end) is taken for an escape: those are
// doubled, and a quote is escaped; any other ("\t") stays as it is. (A
// POSIX shell's quoting would end the word at a backslash before a quote.)
std::string FishQuoted(const std::string& text) {
  std::string out = "'";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool taken = i + 1 == text.size() || text[i + 1] == '\\' || text[i + 1] == '\'';
    if (c == '\'')
      out += "\\'";
    else if (c == '\\' && taken)
      out += "\\\\";
    else
      out += c;
  }
  return out + "'";
}

// The argument of -a: each value, a tab and its description, which fish's
// tokenizer reads as one candidate and the text that it shows beside it.
std::string ValuesArgument(const std::vector<Described>& values) {
  std::string list;
  for (const auto& [value, text] : values)
    list += (list.empty() ? "" : " ") + value + "\\t" + FishDoubleQuoted(text);
  return FishQuoted(list);
}

// The argument of -a for KEY= values: __tallybrook_report_equals with each
// key and its description.
std::string EqualsArgument(const std::vector<Described>& values) {
  std::string call = "(__tallybrook_report_equals";
  for (const auto& [value, text] : values) call += " " + value + " " + FishDoubleQuoted(text);
  return FishQuoted(call + ")");
}

}  // namespace

std::string FishCompletion(std::span<const Calculator* const> calculators) {
  const std::vector<Completing> all = AllCompleting(calculators);
  std::vector<std::string> keys;
  for (const Completing& c : all) keys.push_back(c.key);
  const std::string complete = "complete -c tallybrook-report";
  std::string out =
      "# fish completion for tallybrook-report, written from its calculators' declarations\n"
      "\n"
      "# The calculator of the line: its first word, or the one that the scenario\n"
      "# file after --scenario names (read only from a regular file, and only\n"
      "# from its first lines).\n"
      "function __tallybrook_report_calculator\n"
      "    set -l words (commandline -opc)\n"
      "    set -q words[2]; or return 1\n"
      "    set -l file\n"
      "    switch $words[2]\n"
      "        case --scenario\n"
      "            set -q words[3]; or return 1\n"
      "            set file $words[3]\n"
      "        case '--scenario=*'\n"
      "            set file (string replace -- --scenario= '' $words[2])\n"
      "        case '*'\n"
      "            echo $words[2]\n"
      "            return 0\n"
      "    end\n"
      "    set file (string replace -r -- '^~/' $HOME/ $file)\n"
      "    test -f $file -a -r $file; or return 1\n"
      "    set -l pattern '^\\s*calculator\\s*=\\s*[\"\\']([a-z0-9]+)[\"\\']'\n"
      "    head -n 100 -- $file | string match -r -g -- $pattern | head -n 1\n"
      "end\n"
      "\n"
      "# Whether the line's calculator is one of the arguments.\n"
      "function __tallybrook_report_is\n"
      "    contains -- (__tallybrook_report_calculator) $argv\n"
      "end\n"
      "\n"
      "# Whether the last --as of the line asks for the scenario.\n"
      "function __tallybrook_report_writes_scenario\n"
      "    set -l words (commandline -opc)\n"
      "    set -l as\n"
      "    for i in (seq 2 (count $words))\n"
      "        switch $words[$i]\n"
      "            case --as\n"
      "                set -q words[(math $i + 1)]; and set as $words[(math $i + 1)]\n"
      "            case '--as=*'\n"
      "                set as (string replace -- --as= '' $words[$i])\n"
      "        end\n"
      "    end\n"
      "    test \"$as\" = scenario\n"
      "end\n"
      "\n"
      "# Whether the word being typed is the first after the program's name.\n"
      "function __tallybrook_report_first\n"
      "    test (count (commandline -opc)) -eq 1\n"
      "end\n"
      "\n"
      "# Whether the word being typed is the first, or the file after a first --scenario.\n"
      "function __tallybrook_report_scenario_file\n"
      "    set -l words (commandline -opc)\n"
      "    test (count $words) -eq 1; or test (count $words) -eq 2 -a \"$words[2]\" = --scenario\n"
      "end\n"
      "\n"
      "# The scenario files that begin with the word being typed (regular *.toml\n"
      "# files), and the folders to look in, each described as what it is.\n"
      "function __tallybrook_report_files\n"
      "    set -l token (string replace -r -- '^--scenario=' '' (commandline -ct))\n"
      "    set -l home (string match -q -- '~/*' $token; and echo ~)\n"
      "    test -n \"$home\"; and set token (string replace -- '~' $home $token)\n"
      "    for path in $token*\n"
      "        set -l shown $path\n"
      "        test -n \"$home\"; and set shown (string replace -- $home '~' $path)\n"
      "        if test -d $path\n"
      "            printf '%s/\\tfolder\\n' $shown\n"
      "        else if test -f $path; and string match -q -- '*.toml' $path\n"
      "            printf '%s\\tscenario file\\n' $shown\n"
      "        end\n"
      "    end\n"
      "end\n"
      "\n"
      "# Whether the line holds one of the lender's flags that are the arguments:\n"
      "# a solve or a grid then takes the boxes and the outcomes under the terms.\n"
      "function __tallybrook_report_under_terms\n"
      "    for word in (commandline -opc)\n"
      "        for flag in $argv\n"
      "            test \"$word\" = $flag; and return 0\n"
      "            string match -q -- \"$flag=*\" $word; and return 0\n"
      "        end\n"
      "    end\n"
      "    return 1\n"
      "end\n"
      "\n"
      "# OUTCOME= or KEY= from the arguments (each followed by its description),\n"
      "# then the figure to type.\n"
      "function __tallybrook_report_equals\n"
      "    set -l token (string replace -r -- '^--[a-z-]+=' '' (commandline -ct))\n"
      "    string match -q -- '*=*' $token; and return\n"
      "    printf '%s=\\t%s\\n' $argv\n"
      "end\n"
      "\n" +
      complete + " -f\n" + complete +
      " -n __tallybrook_report_first -l help -d 'Print the usage and exit'\n" + complete +
      " -n __tallybrook_report_first -l version -d 'Print the version and exit'\n" + complete +
      " -n __tallybrook_report_scenario_file -l scenario -x -a '(__tallybrook_report_files)' -d " +
      FishQuoted(kScenarioText) + "\n";
  for (const Completing& c : all)
    out += complete + " -n __tallybrook_report_first -a " + c.key + " -d " + FishQuoted(c.summary) +
           "\n";
  out += complete + " -n __tallybrook_report_first -a " + kCompareCommand + " -d " +
         FishQuoted(kCompareText) + "\n";
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Completing& c = all[i];
    const Calculator& calculator = *calculators[i];
    out += "\n";
    const std::string when = complete + " -n '__tallybrook_report_is " + c.key + "'";
    for (const FlagUsage& flag : c.boxes)
      out += when + " -x -l " + flag.flag.substr(2) + " -d " +
             FishQuoted(BoxText(calculator, flag.flag.substr(2))) + "\n";
    out += when + " -x -l as -a " + ValuesArgument(KindValues(calculator, c)) +
           " -d 'What to write'\n";
    std::vector<Described> boxes, outcomes;
    for (const std::string& key : c.keys) boxes.emplace_back(key, BoxText(calculator, key));
    for (const FlagUsage& outcome : c.outcomes) outcomes.emplace_back(outcome.flag, outcome.text);
    // Under the lender's terms (any of them on the line), a solve or a grid
    // takes the boxes and the outcomes of the calculator under the terms.
    const Calculator* underTerms = LenderSolveCalculator(c.key);
    const bool terms = underTerms != nullptr && !c.termsKeys.empty() && !c.lender.empty();
    std::vector<Described> termsBoxes, termsOutcomes;
    if (terms) {
      for (const std::string& key : c.termsKeys)
        termsBoxes.emplace_back(key, BoxText(*underTerms, key));
      for (const FlagUsage& outcome : c.termsOutcomes)
        termsOutcomes.emplace_back(outcome.flag, outcome.text);
    }
    const std::string underTermsTest =
        "__tallybrook_report_under_terms " + Joined(LenderFlagNames(c), " ");
    const std::string classicWhen = terms ? complete + " -n '__tallybrook_report_is " + c.key +
                                                "; and not " + underTermsTest + "'"
                                          : when;
    const std::string termsWhen =
        complete + " -n '__tallybrook_report_is " + c.key + "; and " + underTermsTest + "'";
    for (const SolveFlagUsage& flag : c.solveFlags) {
      auto values = [&flag](const std::vector<Described>& keys,
                            const std::vector<Described>& results) {
        if (flag.flag == "--solve") return ValuesArgument(keys);
        if (flag.flag == "--target") return EqualsArgument(results);
        if (flag.flag == "--grid") return EqualsArgument(keys);
        return ValuesArgument(results);
      };
      out += classicWhen + " -x -l " + flag.flag.substr(2) + " -a " + values(boxes, outcomes) +
             " -d " + FishQuoted(flag.text) + "\n";
      if (terms)
        out += termsWhen + " -x -l " + flag.flag.substr(2) + " -a " +
               values(termsBoxes, termsOutcomes) + " -d " + FishQuoted(flag.text) + "\n";
    }
    for (const LenderCompleting& flag : c.lender) {
      const std::string name = flag.flag.substr(2);
      if (flag.file) {
        out += when + " -r -F -l " + name + " -d " + FishQuoted(flag.text) + "\n";
        continue;
      }
      std::vector<Described> words;
      for (const FlagUsage& word : flag.words) words.emplace_back(word.flag, word.text);
      out += when + " -x -l " + name + (words.empty() ? "" : " -a " + ValuesArgument(words)) +
             " -d " + FishQuoted(flag.text) + "\n";
    }
    if (c.todayAt)
      out += when + " -x -l " + std::string(kTodayAtFlag).substr(2) + " -d " +
             FishQuoted(kTodayAtText) + "\n";
    out += when + " -l " + std::string(kWithInputsFlag).substr(2) + " -d " +
           FishQuoted(kWithInputsText) + "\n";
    out += when + " -l help -d 'Print the usage of " + c.key + "'\n";
    const std::string scenario = complete + " -n '__tallybrook_report_is " + c.key +
                                 "; and __tallybrook_report_writes_scenario'";
    out += scenario + " -x -l " + std::string(kNameFlag).substr(2) + " -d " +
           FishQuoted(kNameText) + "\n";
    out += scenario + " -x -l " + std::string(kNotesFlag).substr(2) + " -d " +
           FishQuoted(kNotesText) + "\n";
  }
  const std::string compare =
      complete + " -n '__tallybrook_report_is " + std::string(kCompareCommand) + "'";
  out += "\n" + compare + " -a '(__tallybrook_report_files)'\n";
  out += compare + " -x -l as -a " + ValuesArgument(CompareKindValues()) + " -d " +
         FishQuoted(kCompareAsText) + "\n";
  out += compare + " -x -l " + std::string(kTodayAtFlag).substr(2) + " -d " +
         FishQuoted(kTodayAtText) + "\n";
  out += compare + " -l " + std::string(kWithInputsFlag).substr(2) + " -d " +
         FishQuoted(kWithInputsText) + "\n";
  out += compare + " -l help -d 'Print the usage of compare'\n";
  return out;
}

}  // namespace tb
