// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "cli/completion.h"

#include "calculators/solver.h"
#include "cli/command_line.h"
#include "cli/compare_command.h"
#include "cli/report_options.h"
#include "cli/scenario_options.h"
#include "cli/solve_options.h"

namespace tb {
namespace {

// Turns the calculators' declarations into three completion scripts, each returned whole as one
// string. AllCompleting first boils every Calculator down to a Completing, and the bash, zsh and
// fish writers all read that form, so a change in what a calculator takes reaches the three
// scripts together. Each writer then sets the parts built per calculator between fixed helper
// functions kept as literals. The scripts work out at completion time which calculator the line
// means, from its first word or from the first 100 lines of a scenario file. Nothing is kept
// between calls, so the writers can run in any order.
std::string Joined(const std::vector<std::string>& parts, const char* between) {
  std::string out;
  // The separator depends on `out` being empty, not on the position: {"a", "b"} with " " gives "a
  // b", an empty list gives "", and empty parts at the front leave no separator behind.
  for (const std::string& part : parts) out += (out.empty() ? "" : between) + part;
  return out;
}

// `text` inside single quotes of a shell: each quote closed, escaped and
// opened again.
std::string SingleQuoted(const std::string& text) {
  std::string out = "'";
  // "Today's" becomes 'Today'\''s': the first string ends, a bare escaped quote follows, and a new
  // string opens. The other characters need nothing in bash or zsh, where single quotes switch off
  // every expansion.
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A description in zsh's _arguments and _describe: brackets and colons are
// its own syntax.
std::string ZshText(const std::string& text) {
  std::string out;
  for (char c : text) {
    // The backslash is escaped along with the syntax characters, or one already in the text would
    // be taken as the escape of the character after it. "a:b" gives "a\:b".
    if (c == '[' || c == ']' || c == ':' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// One option of zsh's _arguments: `flag=[text]:action`, or `flag[text]` for
// a flag that takes no value (no action).
std::string ZshOption(const std::string& flag, const std::string& text,
                      const std::string& action = "") {
  // The text is escaped for _arguments first and the whole is quoted for the shell last; the
  // brackets and colon added here stay outside ZshText because they must keep their meaning as
  // syntax. "--as", "what to write" and "kind:(screen csv)" give '--as=[what to
  // write]:kind:(screen csv)'. The `=` lets the value follow either in the same word or as the
  // next one.
  return SingleQuoted(action.empty() ? flag + "[" + ZshText(text) + "]"
                                     : flag + "=[" + ZshText(text) + "]:" + action);
}

constexpr const char* kProgramFlags = "--help --version";
constexpr const char* kScenarioText = "run a scenario file (the flags after it override its texts)";
constexpr const char* kCompareText = "scenario files side by side";
// Holds both kinds of quotes, so it can go into a script only through SingleQuoted.
constexpr const char* kTodayAtText = "add the \"Today's money\" column at this yearly inflation";
constexpr const char* kWithInputsText = "append the inputs, the rule and the version";
constexpr const char* kNameText = "the name of the scenario that --as scenario writes";
constexpr const char* kNotesText = "the notes of the scenario that --as scenario writes";
constexpr const char* kCompareAsText = "what to write (without --as: screen)";

// What a calculator's command line takes, as its parser takes it: the box
// flags, the --as kinds, the boxes to solve for or to vary and the outcomes
// (none where it declares no outcome), and --today-at where it has a
// balance to show in today's money.
struct Completing {
  std::string key, summary;
  std::vector<FlagUsage> boxes;
  std::vector<std::string> kinds;
  // Keys of the input boxes that Solvable accepts, in form order; offered after --solve and
  // --grid. Empty where the calculator has no solve flags.
  std::vector<std::string> keys;
  // The key sits in `flag` without leading dashes, unlike the entries of `boxes`, so it must not
  // go through the substr(2) that FishCompletion applies to real flags.
  std::vector<FlagUsage> outcomes;  // key and title
  std::vector<SolveFlagUsage> solveFlags;
  bool todayAt = false;
};

// Asks the same functions that describe the calculator elsewhere (CalculatorFlags, OutputNames,
// SolveFlags) instead of keeping a list here, so a new box or kind shows up in the scripts without
// a change to this file.
Completing CompletingOf(const Calculator& calculator) {
  Completing c;
  c.key = calculator.key;
  c.summary = calculator.summary;
  c.boxes = CalculatorFlags(calculator);
  c.kinds = OutputNames(calculator);
  c.kinds.emplace_back(kScenarioKind);  // every calculator writes its scenario
  c.solveFlags = SolveFlags(calculator);
  // The solve flags decide for the boxes and outcomes too: with none of them, form() is not
  // called, and both lists stay empty because no offered flag would use them.
  if (!c.solveFlags.empty()) {
    const InputForm& form = calculator.form();
    // Solvable takes the position of a field in the form, which is why this loop counts instead of
    // walking the fields.
    for (std::size_t i = 0; i < form.fields.size(); ++i)
      if (Solvable(calculator, i)) c.keys.emplace_back(form.fields[i].key);
    for (const Outcome& outcome : calculator.outcomes)
      c.outcomes.push_back({outcome.key, outcome.title});
  }
  // A null runWith leaves --today-at out of this calculator's flags in all three scripts; compare
  // offers it regardless.
  c.todayAt = calculator.runWith != nullptr;
  return c;
}

// Each pointer is followed without a test, so the span must hold no null. The order of the span
// becomes the order of the branches in the scripts.
std::vector<Completing> AllCompleting(std::span<const Calculator* const> calculators) {
  std::vector<Completing> all;
  for (const Calculator* calculator : calculators) all.push_back(CompletingOf(*calculator));
  return all;
}

std::vector<std::string> CompareKinds() {
  return std::vector<std::string>(kCompareKinds.begin(), kCompareKinds.end());
}

std::vector<std::string> OutcomeKeys(const Completing& c) {
  std::vector<std::string> keys;
  for (const FlagUsage& outcome : c.outcomes) keys.push_back(outcome.flag);
  return keys;
}

// The flags beyond the boxes and --as, with a value each.
std::vector<std::string> MoreFlags(const Completing& c) {
  // Used by the bash script alone, which needs these names as one plain word list. --with-inputs
  // is not among them because it takes no value; the script adds it and --help itself.
  std::vector<std::string> flags;
  for (const SolveFlagUsage& flag : c.solveFlags) flags.push_back(flag.flag);
  if (c.todayAt) flags.emplace_back(kTodayAtFlag);
  return flags;
}

}  // namespace

// Bash gets its data as shell variables: the first function is a `case` that fills five word lists
// for one calculator, and the fixed code after it picks the list that suits the flag before the
// cursor. The final `complete -F` line ties the main function to the program's name.
std::string BashCompletion(std::span<const Calculator* const> calculators) {
  const std::vector<Completing> all = AllCompleting(calculators);
  // The words that can open a command line: every calculator's key, compare and --scenario. The
  // two flags of kProgramFlags join them where the list is written out.
  std::vector<std::string> first;
  for (const Completing& c : all) first.push_back(c.key);
  first.emplace_back(kCompareCommand);
  first.emplace_back(kScenarioFlag);
  // The generated function assigns `boxes`, `kinds`, `keys`, `outcomes` and `more` without
  // declaring them. Bash scopes variables dynamically, so the values land in the locals that
  // _tallybrook_report declares just before the call; without those declarations they would leak
  // into the user's shell.
  std::string out =
      "# bash completion for tallybrook-report, written from its calculators' declarations\n"
      "\n"
      "# What calculator $1 takes: its box flags, its --as kinds, the boxes to\n"
      "# solve for or to vary, its outcomes and its other flags with a value.\n"
      "_tallybrook_report_calculator() {\n"
      "  case $1 in\n";
  for (const Completing& c : all) {
    std::vector<std::string> boxes;
    for (const FlagUsage& flag : c.boxes) boxes.push_back(flag.flag);
    // The key is written bare as a `case` pattern, so it must hold no blank or pattern character.
    // It should also stay within lower-case letters and digits, since the scripts' search of a
    // scenario file matches only [a-z0-9]+ and would not find another key.
    out += "    " + c.key + ")\n";
    // These lists go between plain quotes without SingleQuoted, so no flag, kind or key may
    // contain an apostrophe. `compgen -W` later splits them at the blanks. An empty list gives ''
    // and offers nothing.
    out += "      boxes='" + Joined(boxes, " ") + "'\n";
    out += "      kinds='" + Joined(c.kinds, " ") + "'\n";
    out += "      keys='" + Joined(c.keys, " ") + "'\n";
    out += "      outcomes='" + Joined(OutcomeKeys(c), " ") + "'\n";
    out += "      more='" + Joined(MoreFlags(c), " ") + "'\n";
    out += "      ;;\n";
  }
  // Bash hands over "--as=c" as three words, "--as", "=" and "c". The loop glues them back into
  // one, after which `flag` is "--as" and `value` is "c"; for "--as c" the same pair comes from
  // the previous word and the current one. Candidates are matched against `value` alone, since
  // bash replaces only the part after the equals sign. For --grid=KEY=5 the value is "KEY=5",
  // whose own equals sign means a figure is being typed, so nothing is offered. The literals spell
  // compare and several flags themselves and must follow any change to the constants.
  out +=
      "    *) return 1 ;;\n"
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
      "  local boxes kinds keys outcomes more\n"
      "  _tallybrook_report_calculator \"$calculator\" || return 0\n"
      "\n"
      "  local word\n"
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
      "      local as= offered=\"$boxes --as $more --with-inputs --help\"\n"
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
  return out;
}

// Zsh gets a declaration per flag instead of word lists: each calculator's branch is one
// _arguments call, and _arguments itself works out which flag is being completed and which have
// been used already.
std::string ZshCompletion(std::span<const Calculator* const> calculators) {
  const std::vector<Completing> all = AllCompleting(calculators);
  // `(I)` finds the last word that is --as or begins with --as=, and 0 means none. Stripping
  // "--as" and then "=" leaves "scenario" from "--as=scenario", but nothing from a bare "--as", in
  // which case the next word is taken if it lies before the cursor. Only then does the array
  // `scenario` hold --name and --notes. The search for the calculator line repeats the pattern and
  // the limit of 100 lines found in the bash and fish texts, so the three must be changed
  // together.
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
    // The branch is a single shell command spread over lines: every line written from here on has
    // to end in a backslash, up to the one with $scenario, which closes it.
    out += "    " + c.key + ")\n      _arguments -s \\\n";
    // In "TEXT: " the part before the colon is the message shown, and the single blank after it is
    // an action of its own: the flag needs an argument, but no matches are made for it.
    for (const FlagUsage& flag : c.boxes)
      out += "        " + ZshOption(flag.flag, flag.text, "TEXT: ") + " \\\n";
    out += "        " + ZshOption("--as", "what to write", "kind:(" + Joined(c.kinds, " ") + ")") +
           " \\\n";
    for (const SolveFlagUsage& flag : c.solveFlags) {
      // Round brackets list fixed words, while braces hold shell code to run, here the helper that
      // adds the equals sign after a key. A solve flag not named below keeps an empty action,
      // which ZshOption writes as a flag without a value, so a new one that takes a value needs
      // its own line here.
      std::string action;
      if (flag.flag == "--solve") action = "box:(" + Joined(c.keys, " ") + ")";
      if (flag.flag == "--target")
        action = "outcome:{_tallybrook_report_equals " + Joined(OutcomeKeys(c), " ") + "}";
      if (flag.flag == "--grid")
        action = "box:{_tallybrook_report_equals " + Joined(c.keys, " ") + "}";
      if (flag.flag == "--outcome") action = "outcome:(" + Joined(OutcomeKeys(c), " ") + ")";
      // --grid is given once for the rows, and again for the columns.
      const std::string repeat = flag.flag == "--grid" ? "*" : "";
      out += "        " + ZshOption(repeat + flag.flag, flag.text, action) + " \\\n";
    }
    if (c.todayAt) out += "        " + ZshOption(kTodayAtFlag, kTodayAtText, "RATE: ") + " \\\n";
    out += "        " + ZshOption(kWithInputsFlag, kWithInputsText) + " \\\n";
    out += "        '--help[print the usage of " + c.key + "]' \\\n";
    // Left unquoted on purpose of the syntax: an empty array then expands to no argument at all,
    // so _arguments sees --name and --notes only when the array was filled.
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
  // Key and summary are escaped separately so that the colon between them stays the one separator
  // that _describe splits at.
  for (const Completing& c : all)
    out += "    " + SingleQuoted(ZshText(c.key) + ":" + ZshText(c.summary)) + "\n";
  out += "    " + SingleQuoted(std::string(kCompareCommand) + ":" + ZshText(kCompareText)) + "\n";
  // _arguments takes words[1] for the command, so the words before the flags are shifted off and
  // CURRENT is lowered by the same number: one for "KEY" or "--scenario=FILE", two for "--scenario
  // FILE". The file has to be read from words[3] before that shift, because its position changes
  // afterwards. For a first word of --scenario=, `compset -P` sets the prefix aside so that only
  // the rest is matched against file names.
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

// Fish has no main function to call: the script is a flat list of `complete` commands, each with a
// condition after -n that fish runs at completion time. The helper functions therefore read the
// command line afresh each time instead of passing a result along.
std::string FishCompletion(std::span<const Calculator* const> calculators) {
  const std::vector<Completing> all = AllCompleting(calculators);
  std::vector<std::string> keys;
  for (const Completing& c : all) keys.push_back(c.key);
  const std::string complete = "complete -c tallybrook-report";
  // `commandline -opc` gives the words before the one being typed, so a count of 1 means that the
  // first argument is being typed. When no calculator is found, __tallybrook_report_is runs
  // `contains` with the key as the word to find and no list to search, which fails as wanted. The
  // file helper expands a leading ~ to search and puts it back in what it shows. A pattern without
  // a match is no error in a `for` loop, so it offers nothing. The opening `complete -f` turns off
  // plain file names.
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
    // Every flag of the calculator carries this condition, which also holds after --scenario when
    // the file names the calculator.
    const std::string when = complete + " -n '__tallybrook_report_is " + c.key + "'";
    // `-l` wants the long name without its dashes, so "--today-at" is passed as "today-at". Each
    // flag must begin with two dashes; a string shorter than two characters would make substr
    // throw. `-x` means that a value is required and that files are not offered for it.
    for (const FlagUsage& flag : c.boxes)
      out += when + " -x -l " + flag.flag.substr(2) + " -d " + SingleQuoted(flag.text) + "\n";
    out += when + " -x -l as -a " + SingleQuoted(Joined(c.kinds, " ")) + " -d 'What to write'\n";
    for (const SolveFlagUsage& flag : c.solveFlags) {
      // A plain list is offered as it stands, while text in round brackets is a command that fish
      // runs when completing. SingleQuoted below keeps that command from running while the script
      // is being loaded.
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
    // No -x here, unlike the flags above: --with-inputs stands alone, and with -x fish would take
    // the next word for its value.
    out += when + " -l " + std::string(kWithInputsFlag).substr(2) + " -d " +
           SingleQuoted(kWithInputsText) + "\n";
    out += when + " -l help -d 'Print the usage of " + c.key + "'\n";
    // Both tests must hold, so --name and --notes appear only once the last --as on the line says
    // scenario. This is the counterpart of the `scenario` array in zsh and of `offered` in bash.
    const std::string scenario = complete + " -n '__tallybrook_report_is " + c.key +
                                 "; and __tallybrook_report_writes_scenario'";
    out += scenario + " -x -l " + std::string(kNameFlag).substr(2) + " -d " +
           SingleQuoted(kNameText) + "\n";
    out += scenario + " -x -l " + std::string(kNotesFlag).substr(2) + " -d " +
           SingleQuoted(kNotesText) + "\n";
  }
  // The calculator test serves for compare too, because its helper echoes any first word other
  // than --scenario without checking that it is a calculator.
  const std::string compare =
      complete + " -n '__tallybrook_report_is " + std::string(kCompareCommand) + "'";
  // The files are arguments and not the value of a flag, so this line names no -l and goes on
  // offering them for each further file.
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
