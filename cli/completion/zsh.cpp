// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// zsh's completion of tallybrook-report: each calculator's options for
// _arguments, with their descriptions.
#include <algorithm>

#include "cli/compare_command.h"
#include "cli/completion/completing.h"
#include "cli/completion/completion.h"
#include "cli/report_options.h"
#include "cli/scenario_options.h"

namespace tb {

using namespace completion;

namespace {

// A description in zsh's _arguments and _describe: brackets and colons are
// its own syntax.
std::string ZshText(const std::string& text) {
  // A backslash is escaped along with them, or it would act on the character after it: "rate [%]:
  // a" becomes "rate \[%\]\: a".
  std::string out;
  for (char c : text) {
    if (c == '[' || c == ']' || c == ':' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// One option of zsh's _arguments: `flag=[text]:action`, or `flag[text]` for
// a flag that takes no value (no action).
std::string ZshOption(const std::string& flag, const std::string& text,
                      const std::string& action = "") {
  // The quoting goes over the finished option, so a quote in the text cannot end the shell word.
  // The action is not escaped, since its colon is syntax: "--as", "what to write" and "kind:(csv
  // pdf)" give '--as=[what to write]:kind:(csv pdf)'.
  return SingleQuoted(action.empty() ? flag + "[" + ZshText(text) + "]"
                                     : flag + "=[" + ZshText(text) + "]:" + action);
}

// The cases of _tallybrook_report_words: each lender's flag that takes
// words, once, with its words as _describe takes them ("word:what it is").
std::string WordsCases(const std::vector<Completing>& all) {
  // Shared by all the calculators, as the cases stand in one function: a shell runs the first case
  // that matches, so a second one for the same flag would never be reached. The words are those of
  // the first calculator that has the flag.
  std::vector<std::string> seen;
  std::string out;
  for (const Completing& c : all)
    for (const LenderCompleting& flag : c.lender) {
      // A flag without words needs no case, since its option never calls _tallybrook_report_words.
      if (flag.words.empty() || std::find(seen.begin(), seen.end(), flag.flag) != seen.end())
        continue;
      seen.push_back(flag.flag);
      out += "    " + flag.flag + ")\n      described=(\n";
      for (const FlagUsage& word : flag.words)
        out += "        " + SingleQuoted(ZshText(word.flag) + ":" + word.text) + "\n";
      out += "      )\n      ;;\n";
    }
  return out;
}

}  // namespace

// In the script, _tallybrook_report finds the calculator, takes the words before its flags off the
// line and calls _tallybrook_report_flags, whose case for that key runs _arguments. The text is
// put together in that order, so each loop below must add its lines where the case or the array
// around them is still open.
std::string ZshCompletion(std::span<const Calculator* const> calculators) {
  const std::vector<Completing> all = AllCompleting(calculators);
  // Two layers of escapes meet in these strings: C++ takes its own first, and zsh reads what is
  // left. In _tallybrook_report_flags, (I) gives the place of the last --as, or 0 for none; the
  // word after it counts only when it is before the cursor, so a kind still being typed does not
  // yet bring in --name and --notes.
  std::string out =
      "#compdef tallybrook-report\n"
      "# zsh completion for tallybrook-report, written from its calculators' declarations\n"
      "\n"
      "# The calculator that scenario file $1 names on its line 'calculator = \"KEY\"',\n"
      "# read only from a regular file and only from its first lines.\n"
      "_tallybrook_report_scenario_calculator() {\n"
      "  local file=${1/#\\~\\//$HOME/} line\n"
      "  [[ -f $file && -r $file ]] || return 1\n"
      "  for line in \"${(@f)$(head -n 100 -- $file)}\"; do\n"
      "    if [[ $line =~ '^[[:space:]]*calculator[[:space:]]*=[[:space:]]*[\"'\\'']([a-z0-9]+)"
      "[\"'\\'']' ]]; then\n"
      "      print -r -- $match[1]\n"
      "      return 0\n"
      "    fi\n"
      "  done\n"
      "  return 1\n"
      "}\n"
      "\n"
      "# OUTCOME= or KEY= from the words given, then the figure to type.\n"
      "_tallybrook_report_equals() {\n"
      "  if [[ $PREFIX == *=* ]]; then\n"
      "    _message 'the figure'\n"
      "    return\n"
      "  fi\n"
      "  compadd -S = -- \"$@\"\n"
      "}\n"
      "\n"
      "# The words that lender's flag $1 takes, each with what it means.\n"
      "_tallybrook_report_words() {\n"
      "  local -a described\n"
      "  case $1 in\n" +
      WordsCases(all) +
      "  esac\n"
      "  _describe -t words word described\n"
      "}\n"
      "\n"
      "_tallybrook_report_scenario_files() {\n"
      "  _files -g '*.toml(-.)'\n"
      "}\n"
      "\n"
      "# The flags of calculator $1, the words before the flags taken off.\n"
      "_tallybrook_report_flags() {\n"
      "  local -a scenario\n"
      "  # --name and --notes go with the scenario that the last --as writes.\n"
      "  local i=${words[(I)--as(|=*)]} as=\n"
      "  if ((i && i < CURRENT)); then\n"
      "    as=${${words[i]#--as}#=}\n"
      "    [[ -z $as ]] && ((i + 1 < CURRENT)) && as=${words[i + 1]}\n"
      "  fi\n"
      "  if [[ $as == scenario ]]; then\n"
      "    scenario=(\n"
      "      " +
      ZshOption(kNameFlag, kNameText, "TEXT: ") +
      "\n"
      "      " +
      ZshOption(kNotesFlag, kNotesText, "TEXT: ") +
      "\n"
      "    )\n"
      "  fi\n"
      "  case $1 in\n";
  for (const Completing& c : all) {
    // The key is matched against $1, whether it was typed or read from a scenario file; a word
    // that is no calculator's key falls to the last case and returns 1.
    out += "    " + c.key + ")\n";
    // With any of the lender's terms on the line, a solve or a grid takes the
    // boxes and the outcomes under the terms.
    out += "      local -a keys=(" + Joined(c.keys, " ") + ") outcomes=(" +
           Joined(OutcomeKeys(c), " ") + ")\n";
    // Replaces both arrays when the line has a term. For flags --a and --b the pattern is
    // (--a|--b)(|=*), which finds "--a" as well as "--a=5"; the index is 0, so false, when neither
    // is there. Without boxes under the terms the first arrays stay, or the lists would be
    // emptied.
    if (!c.lender.empty() && !c.termsKeys.empty())
      out += "      if ((${words[(I)(" + Joined(LenderFlagNames(c), "|") +
             ")(|=*)]})); then\n        keys=(" + Joined(c.termsKeys, " ") +
             ")\n        outcomes=(" + Joined(TermsOutcomeKeys(c), " ") + ")\n      fi\n";
    // One command over many lines: each option below ends in a backslash, and $scenario ends the
    // command.
    out += "      _arguments -s \\\n";
    // The action after "TEXT:" is a single space, with which _arguments shows the message and
    // offers no values.
    for (const FlagUsage& flag : c.boxes)
      out += "        " + ZshOption(flag.flag, flag.text, "TEXT: ") + " \\\n";
    out += "        " + ZshOption("--as", "what to write", "kind:(" + Joined(c.kinds, " ") + ")") +
           " \\\n";
    // The actions name the arrays and not their contents, so one option serves with the terms and
    // without them. compadd -a takes an array's name, hence no dollar sign there, while
    // _tallybrook_report_equals takes the words themselves. A flag that matches none of the four
    // keeps an empty action, and ZshOption then writes it as one without a value.
    for (const SolveFlagUsage& flag : c.solveFlags) {
      std::string action;
      if (flag.flag == "--solve") action = "box:{compadd -a keys}";
      if (flag.flag == "--target") action = "outcome:{_tallybrook_report_equals $outcomes}";
      if (flag.flag == "--grid") action = "box:{_tallybrook_report_equals $keys}";
      if (flag.flag == "--outcome") action = "outcome:{compadd -a outcomes}";
      // --grid is given once for the rows, and again for the columns.
      const std::string repeat = flag.flag == "--grid" ? "*" : "";
      out += "        " + ZshOption(repeat + flag.flag, flag.text, action) + " \\\n";
    }
    if (c.todayAt) out += "        " + ZshOption(kTodayAtFlag, kTodayAtText, "RATE: ") + " \\\n";
    for (const LenderCompleting& flag : c.lender) {
      // A repeatable one is offered again after it is given.
      std::string action = "TEXT: ";
      if (flag.file) action = "file:_files";
      // Passes the flag's own name, which picks its case in _tallybrook_report_words; both sides
      // write it from flag.flag and must go on doing so. Words win over a file where a flag has
      // both.
      if (!flag.words.empty()) action = "word:{_tallybrook_report_words " + flag.flag + "}";
      out += "        " + ZshOption((flag.repeatable ? "*" : "") + flag.flag, flag.text, action) +
             " \\\n";
    }
    out += "        " + ZshOption(kWithInputsFlag, kWithInputsText) + " \\\n";
    out += "        '--help[print the usage of " + c.key + "]' \\\n";
    // The array is empty unless the last --as is scenario, and an empty one expands to no argument
    // at all. No backslash follows, as this is the end of the command.
    out += "        $scenario\n";
    out += "      ;;\n";
  }
  out +=
      "    *) return 1 ;;\n"
      "  esac\n"
      "}\n"
      "\n"
      "_tallybrook_report() {\n"
      "  local -a calculators\n"
      "  calculators=(\n";
  // _describe splits each entry at its first unescaped colon, so the two halves are escaped apart
  // and the colon between them is left bare.
  for (const Completing& c : all)
    out += "    " + SingleQuoted(ZshText(c.key) + ":" + ZshText(c.summary)) + "\n";
  out += "    " + SingleQuoted(std::string(kCompareCommand) + ":" + ZshText(kCompareText)) + "\n";
  // CURRENT is an index into words, so the two must move together: in "tallybrook-report
  // --scenario a.toml --as c" it is 5, and after two words are taken off, a.toml stands first and
  // it is 3. _arguments takes that first word for the command and reads flags from the next.
  // compare is spelled out in the case and must stay the same word as kCompareCommand, or its line
  // would be treated as a calculator's. The last line calls the function because zsh runs the
  // whole file at the first completion.
  out +=
      "  )\n"
      "  if ((CURRENT == 2)); then\n"
      "    if [[ $PREFIX == --scenario=* ]]; then\n"
      "      compset -P '--scenario='\n"
      "      _tallybrook_report_scenario_files\n"
      "      return\n"
      "    fi\n"
      "    _describe -t calculators calculator calculators\n"
      "    compadd -- --help --version --scenario\n"
      "    return\n"
      "  fi\n"
      "  local calculator=$words[2]\n"
      "  case $calculator in\n"
      "    compare)\n"
      "      shift words\n"
      "      ((CURRENT--))\n"
      "      _arguments -s \\\n"
      "        " +
      ZshOption("--as", kCompareAsText, "kind:(" + Joined(CompareKinds(), " ") + ")") +
      " \\\n"
      "        " +
      ZshOption(kTodayAtFlag, kTodayAtText, "RATE: ") +
      " \\\n"
      "        " +
      ZshOption(kWithInputsFlag, kWithInputsText) +
      " \\\n"
      "        '--help[print the usage of compare]' \\\n"
      "        '*:scenario file:_tallybrook_report_scenario_files'\n"
      "      return\n"
      "      ;;\n"
      "    --scenario)\n"
      "      if ((CURRENT == 3)); then\n"
      "        _tallybrook_report_scenario_files\n"
      "        return\n"
      "      fi\n"
      "      calculator=$(_tallybrook_report_scenario_calculator $words[3]) || return 1\n"
      "      shift 2 words\n"
      "      ((CURRENT -= 2))\n"
      "      ;;\n"
      "    --scenario=*)\n"
      "      calculator=$(_tallybrook_report_scenario_calculator ${calculator#--scenario=}) ||\n"
      "        return 1\n"
      "      shift words\n"
      "      ((CURRENT--))\n"
      "      ;;\n"
      "    *)\n"
      "      shift words\n"
      "      ((CURRENT--))\n"
      "      ;;\n"
      "  esac\n"
      "  _tallybrook_report_flags $calculator\n"
      "}\n"
      "\n"
      "_tallybrook_report \"$@\"\n";
  return out;
}

}  // namespace tb
