#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# The shell completions of tallybrook-report, run on typed lines as each
# shell runs them for <TAB>, held to the program itself: bash's offers every
# calculator, flag, --as kind, box and outcome that the usage lists and the
# parser takes, and nothing the parser refuses (--today-at where a calculator
# has no today's money, --scenario after a calculator), the lender's words
# and, with a term on the line, the boxes and outcomes under the terms as
# the parser names them. Then a table of
# typed lines, scenario files in a scratch folder among them, is completed
# by bash, and by zsh and fish where they are installed.
set -u
report=$(realpath "$1")
folder=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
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
sorted() { printf '%s\n' "$@" | sed '/^$/d' | sort; }
equals() { printf '%s=\n' "$@" | sort; }
# Whether the parser takes "$@" after the calculator: it may refuse the
# figures, but not the flag.
takes() { # calculator, arguments...
  local said
  said=$("$report" "$@" 2>&1 >/dev/null)
  ! grep -qE 'has no flag|has no balance|does not offer' <<<"$said"
}

help=$("$report" --help) || fail "tallybrook-report --help failed"
calculators=$(sed -n '/^Calculators:$/,$p' <<<"$help" | grep -E '^[a-z0-9]+$' | sort)
[[ $(wc -l <<<"$calculators") -ge 10 ]] || fail "--help lists too few calculators: $calculators"
same "the first word" "$(sorted $calculators compare --scenario --help --version)" \
  "$(offered tallybrook-report '')"
same "\"sav\"" savings "$(offered tallybrook-report sav)"
same "\"--v\"" --version "$(offered tallybrook-report --v)"

for calculator in $calculators; do
  usage=$("$report" "$calculator" --help) || fail "$calculator --help failed"
  boxes=$(grep -oE '^  --[a-z0-9-]+ TEXT ' <<<"$usage" | awk '{print $1}')
  kinds=$(grep -oE '^  --as [a-z|]+' <<<"$usage" | awk '{print $2}' | tr '|' '\n')
  solving=$(grep -oE '^  --(solve|target|grid|outcome) ' <<<"$usage")
  [[ -n $boxes && -n $kinds ]] || fail "$calculator --help shows no flags or kinds"
  # Every calculator writes its scenario; --today-at where the parser takes it.
  takes "$calculator" --as scenario || fail "$calculator refuses --as scenario"
  kinds=$(sorted $kinds scenario)
  today=
  takes "$calculator" --today-at 3 && today=--today-at
  # The lender's terms, where the usage lists them under their heading.
  lender=$(sed -n "/^Lender's terms/,\$p" <<<"$usage" | grep -oE '^  --[a-z-]+ [A-Z]' |
    awk '{print $1}')
  flags=$(sorted $boxes --as $solving $today $lender --with-inputs --help)

  same "$calculator's own name" "$calculator" "$(offered tallybrook-report "${calculator:0:${#calculator}-1}" | grep -x "$calculator")"
  same "$calculator's flags" "$flags" "$(offered tallybrook-report "$calculator" --)"
  for flag in $(offered tallybrook-report "$calculator" --); do
    case $flag in
      --help | --with-inputs) args=("$flag") ;;
      --as) args=("$flag" scenario) ;;
      *) args=("$flag" 1) ;;
    esac
    takes "$calculator" "${args[@]}" || fail "$calculator offers $flag, which its parser refuses"
  done
  same "$calculator --as" "$kinds" "$(offered tallybrook-report "$calculator" --as '')"
  same "$calculator --as=" "$kinds" "$(offered tallybrook-report "$calculator" --as = '')"
  first=$(head -1 <<<"$boxes")
  same "$calculator's flags after one given" "$flags" \
    "$(offered tallybrook-report "$calculator" "$first" 1 --)"
  same "the text of $first" "" "$(offered tallybrook-report "$calculator" "$first" '')"
  # --name and --notes name the scenario that the last --as writes.
  takes "$calculator" --as scenario --name a --notes b || fail "$calculator refuses --name"
  same "$calculator --as scenario --n" "$(sorted --name --notes)" \
    "$(offered tallybrook-report "$calculator" --as scenario --n)"
  same "$calculator --as save --as=scenario --n" "$(sorted --name --notes)" \
    "$(offered tallybrook-report "$calculator" --as save --as = scenario --n)"
  same "$calculator --as scenario --as save --n" "" \
    "$(offered tallybrook-report "$calculator" --as scenario --as save --n)"

  # After each of the lender's flags, the words its parser names where it
  # refuses another (none where it takes a date or a figure), or a file
  # where the usage says it reads one (below, in the scratch folder). A list
  # of NAMES is typed.
  word_flag= word=
  for flag in $lender; do
    grep -qE "^  $flag (FILE|NAMES)" <<<"$usage" && continue
    words=$("$report" "$calculator" "$flag" nosuch 2>&1 >/dev/null |
      sed -n 's/.*"nosuch" is not one of //p' | sed 's/, /\n/g')
    same "$calculator $flag" "$(sorted $words)" "$(offered tallybrook-report "$calculator" "$flag" '')"
    same "$calculator $flag=" "$(sorted $words)" \
      "$(offered tallybrook-report "$calculator" "$flag" = '')"
    [[ -z $word_flag && -n $words ]] && word_flag=$flag word=$(head -1 <<<"$words")
  done
  [[ -z $lender || -n $word_flag ]] || fail "$calculator: no lender's flag takes a word"

  # The boxes to solve for or to vary, and the outcomes the parser names.
  [[ -n $solving ]] || continue
  keys=$(sed 's/^--//' <<<"$boxes")
  outcomes=$("$report" "$calculator" --solve "$(head -1 <<<"$keys")" --target nosuch=1 2>&1 |
    sed -n 's/.*(its outcomes: \(.*\))$/\1/p' | grep -oE '(^|, )[a-z0-9-]+ \(' | tr -d ', (')
  [[ -n $outcomes ]] || fail "$calculator's parser names no outcomes"
  same "$calculator --solve" "$(sorted $keys)" "$(offered tallybrook-report "$calculator" --solve '')"
  same "$calculator --outcome" "$(sorted $outcomes)" \
    "$(offered tallybrook-report "$calculator" --outcome '')"
  same "$calculator --target" "$(equals $outcomes)" \
    "$(offered tallybrook-report "$calculator" --target '')"
  same "$calculator --target=" "$(equals $outcomes)" \
    "$(offered tallybrook-report "$calculator" --target = '')"
  same "$calculator --grid" "$(equals $keys)" \
    "$(offered tallybrook-report "$calculator" --grid '')"
  same "$calculator --target OUTCOME=" "" \
    "$(offered tallybrook-report "$calculator" --target "$(head -1 <<<"$outcomes")" = '')"

  # Under the terms (one of them on the line, before or after), the outcomes
  # that the parser names under them, and the boxes with those that the
  # usage says a solve also varies under them, each one the parser takes.
  [[ -n $lender ]] || continue
  terms_outcomes=$("$report" "$calculator" "$word_flag" "$word" --solve "$(head -1 <<<"$keys")" \
    --target nosuch=1 2>&1 | sed -n 's/.*(its outcomes: \(.*\))$/\1/p' |
    grep -oE '(^|, )[a-z0-9-]+ \(' | tr -d ', (')
  also=$(tr -s ' \n' ' ' <<<"$usage" | grep -oE 'Under the terms, --solve and --grid also vary [a-z0-9-]+' |
    awk '{print $NF}')
  [[ -n $terms_outcomes && -n $also ]] || fail "$calculator: nothing said of a solve under the terms"
  [[ $(sorted $terms_outcomes) != "$(sorted $outcomes)" ]] ||
    fail "$calculator: the same outcomes with the terms and without them"
  for key in $also; do
    "$report" "$calculator" "$word_flag" "$word" --solve "$key" --target nosuch=1 2>&1 |
      grep -q 'has no box' && fail "$calculator's parser has no box $key under the terms"
  done
  same "$calculator $word_flag $word --solve" "$(sorted $keys $also)" \
    "$(offered tallybrook-report "$calculator" "$word_flag" "$word" --solve '')"
  same "$calculator --solve rate $word_flag=$word --target" "$(equals $terms_outcomes)" \
    "$(offered tallybrook-report "$calculator" --solve rate "$word_flag" = "$word" --target '')"
  same "$calculator $word_flag $word --outcome" "$(sorted $terms_outcomes)" \
    "$(offered tallybrook-report "$calculator" "$word_flag" "$word" --outcome '')"
  same "$calculator $word_flag $word --grid" "$(equals $keys $also)" \
    "$(offered tallybrook-report "$calculator" "$word_flag" "$word" --grid '')"
done
same "an unknown calculator" "" "$(offered tallybrook-report nosuch --)"
"$report" savings --scenario x.toml 2>/dev/null
[[ $? -eq 2 ]] || fail "the parser takes --scenario after a calculator"

compare=$("$report" compare --help) || fail "compare --help failed"
compare_kinds=$(grep -oE -- '--as [a-z|]+' <<<"$compare" | awk '{print $2}' | tr '|' '\n')
compare_flags=$(sorted $(grep -oE -- '\[--[a-z-]+' <<<"$compare" | tr -d '[') --help)
[[ -n $compare_kinds ]] || fail "compare --help shows no kinds"

# A scratch folder of scenario files, a text file beside them and a folder.
scratch=$(mktemp -d) || fail "no scratch folder"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || fail "no scratch folder"
mkdir plans
printf 'calculator = "loan"\nname = "Home"\n[inputs]\nrate = "6"\n' >home.toml
printf '# kept for the pension\ncalculator = '\''savings'\''\nname = "Savings"\n' >nest.toml
echo "not a scenario" >notes.txt
mkfifo pipe.toml
loan_flags=$(offered tallybrook-report loan --)
savings_flags=$(offered tallybrook-report savings --)
# A scenario that is a FIFO is not read: the shell is not held.
timeout 5 bash -c 'source "$1"; COMP_WORDS=(tallybrook-report --scenario pipe.toml --)
  COMP_CWORD=3; _tallybrook_report' - "$folder/tallybrook-report" ||
  fail "a FIFO named as the scenario holds the completion"

# Typed lines, their last word being typed, and what each shell offers for
# them (folders without their slash; for a word "--flag=VALUE", what follows
# the equals sign). The files are those of the scratch folder; a scenario is
# read only from a regular file, so the FIFO is not offered.
cases=(
  "tallybrook-report --scen|--scenario"
  "tallybrook-report savings --scen|"
  "tallybrook-report --scenario |home.toml nest.toml plans"
  "tallybrook-report --scenario=|home.toml nest.toml plans"
  "tallybrook-report --scenario n|nest.toml"
  "tallybrook-report --scenario home.toml --|$loan_flags"
  "tallybrook-report --scenario=nest.toml --|$savings_flags"
  "tallybrook-report --scenario notes.txt --|"
  "tallybrook-report savings --solve |balance deposit rate tax years"
  "tallybrook-report savings --target |balance= earned="
  "tallybrook-report savings --target=ear|earned="
  "tallybrook-report savings --target balance=|"
  "tallybrook-report savings --grid |balance= deposit= rate= tax= years="
  "tallybrook-report savings --outcome |balance earned"
  "tallybrook-report savings --as scenario --n|--name --notes"
  "tallybrook-report savings --n|"
  "tallybrook-report savings --t|--target --tax --today-at"
  "tallybrook-report loan --t|--target --term"
  "tallybrook-report compare |home.toml nest.toml plans"
  "tallybrook-report compare home.toml |home.toml nest.toml plans"
  "tallybrook-report compare home.toml --|$compare_flags"
  "tallybrook-report compare --as |$compare_kinds"
  "tallybrook-report amortization --check-statement |home.toml nest.toml notes.txt pipe.toml plans"
  "tallybrook-report amortization --check-statement=n|nest.toml notes.txt"
)
# Lines whose offers bash's are held to the parser above, which zsh and
# fish offer as well.
as_bash=(
  "tallybrook-report amortization --basis "
  "tallybrook-report loan --frequency=semi"
  "tallybrook-report comparison --payment-rounding "
  "tallybrook-report amortization --date-format "
  "tallybrook-report amortization --loan-date "
  "tallybrook-report loan --basis 30/360 --solve "
  "tallybrook-report comparison --frequency=weekly --target "
  "tallybrook-report amortization --lump 2028-01-01=5 --grid "
  "tallybrook-report loan --solve rate --skip 2027-03-01 --target "
  "tallybrook-report --scenario home.toml --compounding period --outcome "
)
same "a scenario's calculator under the terms" \
  "$(offered tallybrook-report loan --compounding period --outcome '')" \
  "$(offered tallybrook-report --scenario home.toml --compounding period --outcome '')"

# The words of a typed line as bash gives them to the completion: split at
# blanks, and at each equals sign, which is a word of its own.
bash_offered() {
  local -a words=()
  local word
  read -ra parts <<<"$1"
  for word in "${parts[@]}"; do
    while [[ $word == *=* ]]; do
      [[ -n ${word%%=*} ]] && words+=("${word%%=*}")
      words+=("=")
      word=${word#*=}
    done
    [[ -n $word ]] && words+=("$word")
  done
  [[ $1 == *' ' || $1 == *= ]] && words+=("")
  offered "${words[@]}"
}
# The words zsh's and fish's completion offer: sorted, without a folder's
# slash, and without the typed word's "--flag=" before the value.
tidy() {
  local typed=${1##* }
  local before=
  [[ $typed == *=* ]] && before=${typed%=*}=
  while IFS= read -r word; do
    word=${word%/}
    printf '%s\n' "${word#"$before"}"
  done | sed '/^$/d' | sort
}
# A shell that fails, or does not finish, offers a word that no case expects.
zsh_offered() {
  local out
  out=$(timeout 20 zsh "$here/zsh_offered.zsh" "$folder" "$1") || out="(zsh failed)"
  tidy "$1" <<<"$out"
}
fish_offered() {
  local out
  out=$(timeout 20 fish --no-config -c 'source $argv[1]; complete -C $argv[2]' \
    "$folder/tallybrook-report.fish" "$1") || out="(fish failed)"
  cut -f1 <<<"$out" | tidy "$1"
}

shells=(bash)
if command -v zsh >/dev/null; then
  zsh -n "$folder/_tallybrook-report" || fail "zsh cannot read its completion"
  shells+=(zsh)
fi
if command -v fish >/dev/null; then
  fish --no-execute "$folder/tallybrook-report.fish" || fail "fish cannot read its completion"
  shells+=(fish)
fi
for shell in "${shells[@]}"; do
  for case in "${cases[@]}"; do
    line=${case%%|*}
    same "$shell: \"$line\"" "$(sorted ${case#*|})" "$("${shell}_offered" "$line")"
  done
  # Each calculator's flags, and the lines above, as bash offers them.
  if [[ $shell != bash ]]; then
    for calculator in $calculators; do
      same "$shell: \"$calculator --\"" "$(offered tallybrook-report "$calculator" --)" \
        "$("${shell}_offered" "tallybrook-report $calculator --")"
    done
    for line in "${as_bash[@]}"; do
      same "$shell: \"$line\"" "$(bash_offered "$line")" "$("${shell}_offered" "$line")"
    done
  fi
done
# fish shows a description beside each value, the value's own and never its
# flag's: a box's is its text in --help, an outcome's its title as the
# parser names it; every --as kind and scenario file has one of its own.
if command -v fish >/dev/null; then
  described() { # the typed line: "value<TAB>description", sorted
    local out
    out=$(timeout 20 fish --no-config -c 'source $argv[1]; complete -C $argv[2]' \
      "$folder/tallybrook-report.fish" "$1") || out="(fish failed)"
    sort <<<"$out"
  }
  # The values that the line "$1 $2 " offers each have a description, none
  # of them that of flag $2, and (with a third argument) no two alike.
  apart() { # the line before the flag, the flag[, distinct]
    local flag_text values texts
    flag_text=$(described "$1 $2" | awk -F'\t' -v f="$2" '$1 == f { print $2 }')
    values=$(described "$1 $2 ")
    texts=$(cut -f2 <<<"$values")
    [[ -n $values && -n $flag_text ]] || fail "fish: \"$1 $2\" offers nothing or has no text"
    if awk -F'\t' -v f="$flag_text" 'NF < 2 || $2 == "" || $2 == f { bad = 1 } END { exit !bad }' \
      <<<"$values"; then
      fail "fish: \"$1 $2 \" describes a value by its flag, or not at all: $values"
    fi
    [[ -z ${3:-} || $(sort -u <<<"$texts" | wc -l) -eq $(wc -l <<<"$texts") ]] ||
      fail "fish: \"$1 $2 \" describes two values alike: $values"
  }
  for calculator in $calculators; do
    apart "tallybrook-report $calculator" --as distinct
    usage=$("$report" "$calculator" --help)
    grep -qE '^  --solve ' <<<"$usage" || continue
    # Each box's text in the usage, its continued lines joined.
    boxes=$(awk '
      function done() { if (key != "") print key "\t" text; key = "" }
      /^  --[a-z0-9-]+ TEXT / { done(); key = substr($1, 3); sub(/^  --[a-z0-9-]+ TEXT +/, "")
                                text = $0; next }
      key != "" && /^                    +[^ -]/ { sub(/^ +/, ""); text = text " " $0; next }
      { done() }
      END { done() }' <<<"$usage" | sort)
    first=$(head -1 <<<"$boxes" | cut -f1)
    titles=$("$report" "$calculator" --solve "$first" --target nosuch=1 2>&1 |
      sed -n 's/.*(its outcomes: \(.*\))$/\1/p' | grep -oE '[a-z0-9-]+ \([^()]*\)' |
      sed -E 's/^([a-z0-9-]+) \((.*)\)$/\1\t\2/' | sort)
    [[ -n $boxes && -n $titles ]] || fail "$calculator: no box texts or outcome titles"
    equals_of() { sed 's/\t/=\t/' | sort; }
    line="tallybrook-report $calculator"
    same "fish: \"$line --solve \"" "$boxes" "$(described "$line --solve ")"
    same "fish: \"$line --grid \"" "$(equals_of <<<"$boxes")" "$(described "$line --grid ")"
    same "fish: \"$line --outcome \"" "$titles" "$(described "$line --outcome ")"
    same "fish: \"$line --target \"" "$(equals_of <<<"$titles")" "$(described "$line --target ")"
  done
  # Each word of a lender's flag has its own description (a statement's
  # file is a file as fish shows it).
  usage=$("$report" amortization --help)
  for flag in $(sed -n "/^Lender's terms/,\$p" <<<"$usage" | grep -oE '^  --[a-z-]+ [A-Z]+' |
    awk '$2 != "FILE" {print $1}'); do
    [[ -n $(offered tallybrook-report amortization "$flag" '') ]] &&
      apart "tallybrook-report amortization" "$flag" distinct
  done
  apart "tallybrook-report compare" --as distinct
  apart tallybrook-report --scenario
fi
echo "completion: ok (${shells[*]})"
