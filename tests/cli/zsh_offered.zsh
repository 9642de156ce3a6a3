#!/usr/bin/env zsh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# The words that zsh's completion offers for a typed line, as zsh offers them
# for <TAB>: zsh_offered.zsh FOLDER LINE runs an interactive zsh on a
# pseudo-terminal with the completion functions of FOLDER, types LINE and a
# tab, and prints each match that the completion adds, one a line.
emulate -L zsh
zmodload zsh/zpty || { print -u2 "zsh has no zsh/zpty"; exit 2 }
folder=$1 line=$2
setup=$(mktemp) || exit 2
trap 'rm -f $setup; zpty -d z 2>/dev/null' EXIT
cat >$setup <<'SETUP'
PROMPT=
fpath=($TB_FOLDER $fpath)
autoload -U compinit
compinit -u -D
bindkey '^I' complete-word
zstyle ':completion:*' list-grouped false
zstyle ':completion:*' insert-tab false
# A line of its own before the matches, and after them, then the shell ends.
__tb_mark() { print -r -- '<<<tb>>>' }
compprefuncs=(__tb_mark)
comppostfuncs=(__tb_mark exit)
# Every match that a completion function adds is printed as it is added.
compadd() {
  if [[ ${@[1,(i)(-|--)]} == *-(O|A|D)\ * ]]; then
    builtin compadd "$@"
    return
  fi
  local -a __hits
  builtin compadd -A __hits "$@"
  local -A __opts
  zparseopts -E -A __opts P: S: p: s:
  local __hit
  for __hit in $__hits; do print -r -- "$IPREFIX${__opts[-P]}${__opts[-p]}$__hit${__opts[-s]}${__opts[-S]}"; done
  builtin compadd "$@"
}
zmodload zsh/zutil
print -r -- '<<<ready>>>'
SETUP
zpty z "TB_FOLDER=${(q)folder} zsh -f -i"
zpty -w z "source ${(q)setup}"
local out
while zpty -r z out; do [[ $out == *'<<<ready>>>'* ]] && break; done
zpty -w -n z "$line"$'\t'
integer marks=0
while zpty -r z out; do
  out=${out%$'\r'}
  out=${out%$'\n'}
  out=${out%$'\r'}
  if [[ $out == *'<<<tb>>>'* ]]; then
    (( ++marks == 2 )) && break
    continue
  fi
  (( marks == 1 )) && print -r -- $out
done
(( marks == 2 ))
