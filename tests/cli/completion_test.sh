#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# bash's completion of tallybrook-report, run on typed lines as bash runs it
# for <TAB>, held to the program's own --help: every calculator it lists
# completes, and each calculator's flags and --as kinds are those of its
# usage. Then zsh's and fish's completions are read by their shells, where
# those are installed.
set -u
report=$1
folder=$2
fail() { echo "completion: $*" >&2; exit 1; }

# shellcheck source=/dev/null
source "$folder/tallybrook-report" || fail "the bash completion does not load"
[[ $(complete -p tallybrook-report) == "complete -F _tallybrook_report tallybrook-report" ]] ||
  fail "the bash completion is not bound to tallybrook-report"

# The words bash would offer for the line "$@", whose last word is the one
# being typed; sorted, one a line.
offered() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="$*"
  COMPREPLY=()
  _tallybrook_report tallybrook-report "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort
}
same() { # what, expected, got
  [[ "$2" == "$3" ]] || fail "$1: expected [$(echo $2)], offered [$(echo $3)]"
}

help=$("$report" --help) || fail "tallybrook-report --help failed"
calculators=$(sed -n '/^Calculators:$/,$p' <<<"$help" | grep -E '^[a-z0-9]+$' | sort)
[[ $(wc -l <<<"$calculators") -ge 10 ]] || fail "--help lists too few calculators: $calculators"
same "the first word" "$(printf '%s\n' $calculators --help --version | sort)" \
  "$(offered tallybrook-report '')"
same "\"sav\"" savings "$(offered tallybrook-report sav)"
same "\"--v\"" --version "$(offered tallybrook-report --v)"

for calculator in $calculators; do
  usage=$("$report" "$calculator" --help) || fail "$calculator --help failed"
  flags=$(grep -oE '^  --[a-z0-9-]+ TEXT ' <<<"$usage" | awk '{print $1}')
  kinds=$(grep -oE '^  --as [a-z|]+' <<<"$usage" | awk '{print $2}' | tr '|' '\n' | sort)
  [[ -n $flags && -n $kinds ]] || fail "$calculator --help shows no flags or kinds"
  same "$calculator's own name" "$calculator" "$(offered tallybrook-report "${calculator:0:${#calculator}-1}" | grep -x "$calculator")"
  same "$calculator's flags" "$(printf '%s\n' $flags --as --help | sort)" \
    "$(offered tallybrook-report "$calculator" --)"
  same "$calculator --as" "$kinds" "$(offered tallybrook-report "$calculator" --as '')"
  same "$calculator --as=" "$kinds" "$(offered tallybrook-report "$calculator" --as = '')"
  first=$(head -1 <<<"$flags")
  same "$calculator's flags after one given" "$(printf '%s\n' $flags --as --help | sort)" \
    "$(offered tallybrook-report "$calculator" "$first" 1 --)"
  same "the text of $first" "" "$(offered tallybrook-report "$calculator" "$first" '')"
done
same "an unknown calculator" "" "$(offered tallybrook-report nosuch --)"

if command -v zsh >/dev/null; then
  zsh -n "$folder/_tallybrook-report" || fail "zsh cannot read its completion"
fi
if command -v fish >/dev/null; then
  fish --no-execute "$folder/tallybrook-report.fish" || fail "fish cannot read its completion"
fi
echo "completion: ok"
