// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// bash's completion of tallybrook-report: the table of what each calculator
// takes, and the function that completes a typed line from it.
#include <algorithm>

#include "cli/compare_command.h"
#include "cli/completion/completing.h"
#include "cli/completion/completion.h"
#include "cli/scenario_options.h"

namespace tb {

using namespace completion;

// Builds the whole bash script as one string from the lists that AllCompleting makes of the
// declarations. Two generated case statements come first: one sets shell variables for a
// calculator's key, the other completes the value of a lender's flag. The fixed shell text after
// them reads scenario files and holds the main function, which rejoins words split at "=", finds
// the flag being typed and then consults both tables. That function declares the table's variables
// local before it calls the table, and bash's dynamic scoping lets the callee fill them.
std::string BashCompletion(std::span<const Calculator* const> calculators) {
  // Throws when a calculator is missing or its declaration has a fault, so no part of a script is
  // returned for a bad set. The keys and lender's words below go between single quotes unescaped,
  // which relies on the characters this check lets through.
  const std::vector<Completing> all = AllCompleting(calculators);
  // What may stand right after the program's name: the calculators' keys in the order given, then
  // compare and the scenario flag. The program's own flags are added where the list is written
  // out.
  std::vector<std::string> first;
  for (const Completing& c : all) first.push_back(c.key);
  first.emplace_back(kCompareCommand);
  first.emplace_back(kScenarioFlag);
  std::string out =
      "# bash completion for tallybrook-report, written from its calculators' declarations\n"
      "\n"
      "# What calculator $1 takes: its box flags, its --as kinds, the boxes to\n"
      "# solve for or to vary, its outcomes and its other flags with a value.\n"
      "_tallybrook_report_calculator() {\n"
      "  case $1 in\n";
  // A key "loan" with the boxes --amount and --rate would give the branch loan) with
  // boxes='--amount --rate'. An empty list still writes its assignment, as in more='', so a
  // matching branch sets every variable that the main function reads.
  for (const Completing& c : all) {
    std::vector<std::string> boxes;
    for (const FlagUsage& flag : c.boxes) boxes.push_back(flag.flag);
    out += "    " + c.key + ")\n";
    out += "      boxes='" + Joined(boxes, " ") + "'\n";
    out += "      kinds='" + Joined(c.kinds, " ") + "'\n";
    out += "      keys='" + Joined(c.keys, " ") + "'\n";
    // Only the keys go in, without their titles: compgen -W takes a plain list of words and has no
    // place for a description. For a calculator without solve flags both keys and outcomes are
    // empty.
    out += "      outcomes='" + Joined(OutcomeKeys(c), " ") + "'\n";
    out += "      more='" + Joined(MoreFlags(c), " ") + "'\n";
    out += "      lender='" + Joined(LenderFlagNames(c), " ") + "'\n";
    // The shell code puts these two lists in place of keys and outcomes once a lender's flag
    // stands among the words before the cursor. Where they are empty, --solve and --outcome then
    // offer nothing.
    out += "      terms_keys='" + Joined(c.termsKeys, " ") + "'\n";
    out += "      terms_outcomes='" + Joined(TermsOutcomeKeys(c), " ") + "'\n";
    out += "      ;;\n";
  }
  // The words of each lender's flag, once for every calculator that takes it.
  std::vector<std::string> seen;
  // Collected apart from the script because these branches belong to the second shell function,
  // while the first one is still open here.
  std::string values;
  for (const Completing& c : all)
    for (const LenderCompleting& flag : c.lender) {
      // A case statement runs the first branch that matches, so a second branch for the same flag
      // would never be reached. The words offered are thus those of the first calculator that
      // declares the flag.
      if (std::find(seen.begin(), seen.end(), flag.flag) != seen.end()) continue;
      // Noted before its kind is looked at. A flag with neither a file nor words gets no branch at
      // all, and the shell function then leaves COMPREPLY empty.
      seen.push_back(flag.flag);
      if (flag.file) {
        // mapfile takes one name per line, so a file's name with a space stays one completion,
        // where an unquoted $(...) would split it. The filenames option has bash quote such names
        // and mark folders with a slash.
        values += "    " + flag.flag + ")\n      compopt -o filenames 2>/dev/null\n" +
                  "      mapfile -t COMPREPLY < <(compgen -f -- \"$2\")\n      ;;\n";
      } else if (!flag.words.empty()) {
        std::vector<std::string> words;
        for (const FlagUsage& word : flag.words) words.push_back(word.flag);
        // Here the unquoted $(...) may split at blanks, since no checked word holds one. The words
        // "fixed" and "variable" would give compgen -W 'fixed variable', narrowed to those that
        // begin with $2.
        values += "    " + flag.flag + ") COMPREPLY=($(compgen -W '" + Joined(words, " ") +
                  "' -- \"$2\")) ;;\n";
      }
    }
  // The default branch returns 1, which makes the main function stop without completions for an
  // unknown calculator; compare has no branch and is therefore handled before the table is asked.
  // Joining works so: "--as", "=" and "csv" arrive as three words, "=" is glued to the first and
  // sets glue, and "csv" completes "--as=csv". That splits into the flag --as and the value csv,
  // and the completions are bare values, because bash replaces just the part after the equals
  // sign.
  out +=
      "    *) return 1 ;;\n"
      "  esac\n"
      "}\n"
      "\n"
      "# What follows lender's flag $1, of which $2 is typed: one of its words, a\n"
      "# file's name, or nothing where a date, a figure or names are typed.\n"
      "_tallybrook_report_lender_value() {\n"
      "  case $1 in\n" +
      values +
      "  esac\n"
      "}\n"
      "\n"
      "# The calculator that scenario file $1 names on its line 'calculator = \"KEY\"',\n"
      "# read only from a regular file (a FIFO would hold the shell) and only from\n"
      "# its first lines.\n"
      "_tallybrook_report_scenario_calculator() {\n"
      "  local file=$1 line n=0\n"
      "  [[ $file == '~/'* ]] && file=$HOME/${file#'~/'}\n"
      "  [[ -f $file && -r $file ]] || return 1\n"
      "  local "
      "pattern='^[[:space:]]*calculator[[:space:]]*=[[:space:]]*[\"'\\'']([a-z0-9]+)[\"'\\'']'\n"
      "  while ((n++ < 100)) && IFS= read -r line; do\n"
      "    if [[ $line =~ $pattern ]]; then\n"
      "      printf '%s\\n' \"${BASH_REMATCH[1]}\"\n"
      "      return 0\n"
      "    fi\n"
      "  done <\"$file\"\n"
      "  return 1\n"
      "}\n"
      "\n"
      "# Scenario files that begin with $1: the regular *.toml files (the only\n"
      "# files that a scenario is read from), and the folders to look in.\n"
      "_tallybrook_report_files() {\n"
      "  compopt -o filenames 2>/dev/null\n"
      "  local path\n"
      "  mapfile -t COMPREPLY < <({\n"
      "    compgen -d -- \"$1\"\n"
      "    compgen -f -X '!*.toml' -- \"$1\" | while IFS= read -r path; do\n"
      "      [[ -f ${path/#\\~\\//$HOME/} ]] && printf '%s\\n' \"$path\"\n"
      "    done\n"
      "  } | sort -u)\n"
      "}\n"
      "\n"
      "_tallybrook_report() {\n"
      "  # bash splits \"--as=KIND\" at the equals sign: such words are joined again.\n"
      "  local -a words=()\n"
      "  local i glue=0\n"
      "  for ((i = 0; i <= COMP_CWORD; i++)); do\n"
      "    if [[ ${COMP_WORDS[i]} == = ]] && ((${#words[@]} > 1)); then\n"
      "      words[-1]+='='\n"
      "      glue=1\n"
      "    elif ((glue)); then\n"
      "      words[-1]+=${COMP_WORDS[i]}\n"
      "      glue=0\n"
      "    else\n"
      "      words+=(\"${COMP_WORDS[i]}\")\n"
      "    fi\n"
      "  done\n"
      "  local cword=$((${#words[@]} - 1))\n"
      "  ((cword > 0)) || return 0\n"
      "  local cur=${words[cword]} prev=${words[cword - 1]}\n"
      "  COMPREPLY=()\n"
      "  # The flag whose value is being typed, and that value.\n"
      "  local flag= value=$cur\n"
      "  if [[ $cur == --*=* ]]; then\n"
      "    flag=${cur%%=*} value=${cur#*=}\n"
      "  elif ((cword > 1)); then\n"
      "    flag=$prev\n"
      "  fi\n"
      "  # A scenario file is named first, and only there.\n"
      "  if { ((cword == 1)) && [[ $cur == --scenario=* ]]; } ||\n"
      "    { ((cword == 2)) && [[ $prev == --scenario ]]; }; then\n"
      "    _tallybrook_report_files \"$value\"\n"
      "    return 0\n"
      "  fi\n"
      "  if ((cword == 1)); then\n"
      "    COMPREPLY=($(compgen -W '" +
      Joined(first, " ") + " " + kProgramFlags +
      "' -- \"$cur\"))\n"
      "    return 0\n"
      "  fi\n"
      "\n"
      "  local calculator=${words[1]}\n"
      "  if [[ $calculator == compare ]]; then\n"
      "    case $flag in\n"
      "      --as)\n"
      "        COMPREPLY=($(compgen -W '" +
      Joined(CompareKinds(), " ") +
      "' -- \"$value\"))\n"
      "        return 0\n"
      "        ;;\n"
      "      --today-at) return 0 ;;\n"
      "    esac\n"
      "    if [[ $cur == -* ]]; then\n"
      "      COMPREPLY=($(compgen -W '--as --today-at --with-inputs --help' -- \"$cur\"))\n"
      "    else\n"
      "      _tallybrook_report_files \"$cur\"\n"
      "    fi\n"
      "    return 0\n"
      "  fi\n"
      "  # After --scenario FILE, the flags of the calculator that the file names.\n"
      "  if [[ $calculator == --scenario ]]; then\n"
      "    calculator=$(_tallybrook_report_scenario_calculator \"${words[2]}\") || return 0\n"
      "  elif [[ $calculator == --scenario=* ]]; then\n"
      "    calculator=$(_tallybrook_report_scenario_calculator \"${calculator#--scenario=}\") ||\n"
      "      return 0\n"
      "  fi\n"
      "  local boxes kinds keys outcomes more lender terms_keys terms_outcomes\n"
      "  _tallybrook_report_calculator \"$calculator\" || return 0\n"
      "\n"
      "  local word\n"
      "  # With any of the lender's terms on the line, a solve or a grid takes\n"
      "  # the boxes and the outcomes under the terms.\n"
      "  for ((i = 2; i < cword; i++)); do\n"
      "    for word in $lender; do\n"
      "      if [[ ${words[i]} == \"$word\" || ${words[i]} == \"$word\"=* ]]; then\n"
      "        keys=$terms_keys outcomes=$terms_outcomes\n"
      "      fi\n"
      "    done\n"
      "  done\n"
      "  for word in $lender; do\n"
      "    if [[ $flag == \"$word\" ]]; then\n"
      "      _tallybrook_report_lender_value \"$flag\" \"$value\"\n"
      "      return 0\n"
      "    fi\n"
      "  done\n"
      "  case $flag in\n"
      "    --as) COMPREPLY=($(compgen -W \"$kinds\" -- \"$value\")) ;;\n"
      "    --solve) COMPREPLY=($(compgen -W \"$keys\" -- \"$value\")) ;;\n"
      "    --outcome) COMPREPLY=($(compgen -W \"$outcomes\" -- \"$value\")) ;;\n"
      "    --target | --grid)\n"
      "      # OUTCOME= or KEY=, then the figure to type.\n"
      "      [[ $value == *=* ]] && return 0\n"
      "      local choices=$outcomes\n"
      "      [[ $flag == --grid ]] && choices=$keys\n"
      "      COMPREPLY=($(compgen -S = -W \"$choices\" -- \"$value\"))\n"
      "      compopt -o nospace 2>/dev/null\n"
      "      ;;\n"
      "    *)\n"
      "      # The text of a box, a rate, a name: a figure or a word to type.\n"
      "      for word in $boxes --today-at --name --notes; do\n"
      "        [[ $flag == \"$word\" ]] && return 0\n"
      "      done\n"
      "      # --name and --notes go with the scenario that the last --as writes.\n"
      "      local as= offered=\"$boxes --as $more $lender --with-inputs --help\"\n"
      "      for ((i = 2; i < cword; i++)); do\n"
      "        case ${words[i]} in\n"
      "          --as) as=${words[i + 1]} ;;\n"
      "          --as=*) as=${words[i]#--as=} ;;\n"
      "        esac\n"
      "      done\n"
      "      [[ $as == scenario ]] && offered+=' --name --notes'\n"
      "      COMPREPLY=($(compgen -W \"$offered\" -- \"$cur\"))\n"
      "      ;;\n"
      "  esac\n"
      "  return 0\n"
      "}\n"
      "complete -F _tallybrook_report tallybrook-report\n";
  // The script's last line ties the main function to the command's name, so a shell that sources
  // the text needs no further step.
  return out;
}

}  // namespace tb
