// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// fish's completion of tallybrook-report: a complete line for each flag of
// each calculator, with its description.
#include "cli/compare_command.h"
#include "cli/completion/completing.h"
#include "cli/completion/completion.h"
#include "cli/report_options.h"
#include "cli/scenario_options.h"

namespace tb {

using namespace completion;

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
      "# files), and the folders to look in.\n"
      "function __tallybrook_report_files\n"
      "    set -l token (string replace -r -- '^--scenario=' '' (commandline -ct))\n"
      "    set -l home (string match -q -- '~/*' $token; and echo ~)\n"
      "    test -n \"$home\"; and set token (string replace -- '~' $home $token)\n"
      "    for path in $token*\n"
      "        set -l shown $path\n"
      "        test -n \"$home\"; and set shown (string replace -- $home '~' $path)\n"
      "        if test -d $path\n"
      "            echo $shown/\n"
      "        else if test -f $path; and string match -q -- '*.toml' $path\n"
      "            echo $shown\n"
      "        end\n"
      "    end\n"
      "end\n"
      "\n"
      "# OUTCOME= or KEY= from the arguments, then the figure to type.\n"
      "function __tallybrook_report_equals\n"
      "    set -l token (string replace -r -- '^--[a-z-]+=' '' (commandline -ct))\n"
      "    string match -q -- '*=*' $token; and return\n"
      "    printf '%s=\\n' $argv\n"
      "end\n"
      "\n" +
      complete + " -f\n" + complete +
      " -n __tallybrook_report_first -l help -d 'Print the usage and exit'\n" + complete +
      " -n __tallybrook_report_first -l version -d 'Print the version and exit'\n" + complete +
      " -n __tallybrook_report_scenario_file -l scenario -x -a '(__tallybrook_report_files)' -d " +
      SingleQuoted(kScenarioText) + "\n";
  for (const Completing& c : all)
    out += complete + " -n __tallybrook_report_first -a " + c.key + " -d " +
           SingleQuoted(c.summary) + "\n";
  out += complete + " -n __tallybrook_report_first -a " + kCompareCommand + " -d " +
         SingleQuoted(kCompareText) + "\n";
  for (const Completing& c : all) {
    out += "\n";
    const std::string when = complete + " -n '__tallybrook_report_is " + c.key + "'";
    for (const FlagUsage& flag : c.boxes)
      out += when + " -x -l " + flag.flag.substr(2) + " -d " + SingleQuoted(flag.text) + "\n";
    out += when + " -x -l as -a " + SingleQuoted(Joined(c.kinds, " ")) + " -d 'What to write'\n";
    for (const SolveFlagUsage& flag : c.solveFlags) {
      std::string values;
      if (flag.flag == "--solve") values = Joined(c.keys, " ");
      if (flag.flag == "--target")
        values = "(__tallybrook_report_equals " + Joined(OutcomeKeys(c), " ") + ")";
      if (flag.flag == "--grid")
        values = "(__tallybrook_report_equals " + Joined(c.keys, " ") + ")";
      if (flag.flag == "--outcome") values = Joined(OutcomeKeys(c), " ");
      out += when + " -x -l " + flag.flag.substr(2) + " -a " + SingleQuoted(values) + " -d " +
             SingleQuoted(flag.text) + "\n";
    }
    if (c.todayAt)
      out += when + " -x -l " + std::string(kTodayAtFlag).substr(2) + " -d " +
             SingleQuoted(kTodayAtText) + "\n";
    out += when + " -l " + std::string(kWithInputsFlag).substr(2) + " -d " +
           SingleQuoted(kWithInputsText) + "\n";
    out += when + " -l help -d 'Print the usage of " + c.key + "'\n";
    const std::string scenario = complete + " -n '__tallybrook_report_is " + c.key +
                                 "; and __tallybrook_report_writes_scenario'";
    out += scenario + " -x -l " + std::string(kNameFlag).substr(2) + " -d " +
           SingleQuoted(kNameText) + "\n";
    out += scenario + " -x -l " + std::string(kNotesFlag).substr(2) + " -d " +
           SingleQuoted(kNotesText) + "\n";
  }
  const std::string compare =
      complete + " -n '__tallybrook_report_is " + std::string(kCompareCommand) + "'";
  out += "\n" + compare + " -a '(__tallybrook_report_files)'\n";
  out += compare + " -x -l as -a " + SingleQuoted(Joined(CompareKinds(), " ")) + " -d " +
         SingleQuoted(kCompareAsText) + "\n";
  out += compare + " -x -l " + std::string(kTodayAtFlag).substr(2) + " -d " +
         SingleQuoted(kTodayAtText) + "\n";
  out += compare + " -l " + std::string(kWithInputsFlag).substr(2) + " -d " +
         SingleQuoted(kWithInputsText) + "\n";
  out += compare + " -l help -d 'Print the usage of compare'\n";
  return out;
}

}  // namespace tb
