// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "cli/completion.h"

#include "cli/command_line.h"

namespace tb {
namespace {

std::string Joined(const std::vector<std::string>& parts, const char* between) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : between) + part;
  return out;
}

std::vector<std::string> FlagNames(const Calculator& calculator) {
  std::vector<std::string> names;
  for (const FlagUsage& flag : CalculatorFlags(calculator)) names.push_back(flag.flag);
  return names;
}

// `text` inside single quotes of a shell: each quote closed, escaped and
// opened again.
std::string SingleQuoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A description in zsh's _arguments and _describe: brackets and colons are
// its own syntax.
std::string ZshText(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '[' || c == ']' || c == ':' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

constexpr const char* kProgramFlags = "--help --version";

}  // namespace

std::string BashCompletion(std::span<const Calculator* const> calculators) {
  std::vector<std::string> keys;
  for (const Calculator* c : calculators) keys.emplace_back(c->key);
  std::string out =
      "# bash completion for tallybrook-report, written from its calculators' declarations\n"
      "_tallybrook_report() {\n"
      "  local cur=${COMP_WORDS[COMP_CWORD]} prev=\n"
      "  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
      "  # \"--as=KIND\": bash splits the word at the equals sign.\n"
      "  if [[ $cur == = ]]; then\n"
      "    cur=\n"
      "  elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then\n"
      "    prev=${COMP_WORDS[COMP_CWORD - 2]}\n"
      "  fi\n"
      "  COMPREPLY=()\n"
      "  if ((COMP_CWORD == 1)); then\n"
      "    COMPREPLY=($(compgen -W '" +
      Joined(keys, " ") + " " + kProgramFlags +
      "' -- \"$cur\"))\n"
      "    return 0\n"
      "  fi\n"
      "  local flags kinds\n"
      "  case ${COMP_WORDS[1]} in\n";
  for (const Calculator* c : calculators) {
    out += "    " + std::string(c->key) + ")\n";
    out += "      flags='" + Joined(FlagNames(*c), " ") + "'\n";
    out += "      kinds='" + Joined(OutputNames(*c), " ") + "'\n";
    out += "      ;;\n";
  }
  out +=
      "    *) return 0 ;;\n"
      "  esac\n"
      "  if [[ $prev == --as ]]; then\n"
      "    COMPREPLY=($(compgen -W \"$kinds\" -- \"$cur\"))\n"
      "    return 0\n"
      "  fi\n"
      "  # The text of a flag is a figure or a word to type.\n"
      "  local flag\n"
      "  for flag in $flags; do [[ $prev == \"$flag\" ]] && return 0; done\n"
      "  COMPREPLY=($(compgen -W \"$flags --as --help\" -- \"$cur\"))\n"
      "}\n"
      "complete -F _tallybrook_report tallybrook-report\n";
  return out;
}

std::string ZshCompletion(std::span<const Calculator* const> calculators) {
  std::string out =
      "#compdef tallybrook-report\n"
      "# zsh completion for tallybrook-report, written from its calculators' declarations\n"
      "_tallybrook_report() {\n"
      "  local -a calculators\n"
      "  calculators=(\n";
  for (const Calculator* c : calculators)
    out += "    " + SingleQuoted(ZshText(c->key) + ":" + ZshText(c->summary)) + "\n";
  out +=
      "  )\n"
      "  if ((CURRENT == 2)); then\n"
      "    _describe -t calculators calculator calculators\n"
      "    compadd -- --help --version\n"
      "    return\n"
      "  fi\n"
      "  local calculator=$words[2]\n"
      "  shift words\n"
      "  ((CURRENT--))\n"
      "  case $calculator in\n";
  for (const Calculator* c : calculators) {
    out += "    " + std::string(c->key) + ")\n      _arguments -s \\\n";
    for (const FlagUsage& flag : CalculatorFlags(*c))
      out +=
          "        " + SingleQuoted(flag.flag + "=[" + ZshText(flag.text) + "]:TEXT: ") + " \\\n";
    out += "        " +
           SingleQuoted("--as=[what to write]:kind:(" + Joined(OutputNames(*c), " ") + ")") +
           " \\\n";
    out += "        '--help[print the usage of " + std::string(c->key) + "]'\n";
    out += "      ;;\n";
  }
  out +=
      "  esac\n"
      "}\n"
      "_tallybrook_report \"$@\"\n";
  return out;
}

std::string FishCompletion(std::span<const Calculator* const> calculators) {
  std::vector<std::string> keys;
  for (const Calculator* c : calculators) keys.emplace_back(c->key);
  const std::string all = Joined(keys, " ");
  std::string out =
      "# fish completion for tallybrook-report, written from its calculators' declarations\n"
      "complete -c tallybrook-report -f\n"
      "complete -c tallybrook-report -n 'not __fish_seen_subcommand_from " +
      all +
      "' -l help -d 'Print the usage and exit'\n"
      "complete -c tallybrook-report -n 'not __fish_seen_subcommand_from " +
      all + "' -l version -d 'Print the version and exit'\n";
  for (const Calculator* c : calculators)
    out += "complete -c tallybrook-report -n 'not __fish_seen_subcommand_from " + all + "' -a " +
           c->key + " -d " + SingleQuoted(c->summary) + "\n";
  for (const Calculator* c : calculators) {
    const std::string when = " -n '__fish_seen_subcommand_from " + std::string(c->key) + "'";
    for (const FlagUsage& flag : CalculatorFlags(*c))
      out += "complete -c tallybrook-report" + when + " -x -l " + flag.flag.substr(2) + " -d " +
             SingleQuoted(flag.text) + "\n";
    out += "complete -c tallybrook-report" + when + " -x -l as -a " +
           SingleQuoted(Joined(OutputNames(*c), " ")) + " -d 'What to write'\n";
  }
  return out;
}

}  // namespace tb
