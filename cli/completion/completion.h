// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The shell completions of tallybrook-report for bash, zsh and fish, written
// from the same declarations as the usage text and the manual page: the
// calculators and compare, each one's flags and the --as kinds it offers,
// the boxes of --solve and --grid, the outcomes of --target and --outcome,
// --today-at where a calculator has today's money, and the scenario files
// (regular *.toml files) of --scenario and compare; after --scenario FILE,
// the flags of the calculator that the file names. The loan's calculators
// add the lender's terms with the words each takes; with a term on the
// line, --solve and --grid take the boxes (the lump sum's among them) and
// --target and --outcome the outcomes under the terms. It writes no file
// itself.
#pragma once

#include <span>
#include <stdexcept>
#include <string>

#include "storage/calculator.h"

namespace tb {

// A declaration that no completion can be written from: a calculator, a flag
// box or an outcome without a key (or with one that a shell would split or
// take for its own syntax), a calculator without its summary or form, an
// outcome without its title. The three functions throw it before they write
// anything, its message naming the declaration, so that the build that
// writes the completions stops and says so.
class CompletionDeclarationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string BashCompletion(std::span<const Calculator* const> calculators);
std::string ZshCompletion(std::span<const Calculator* const> calculators);
std::string FishCompletion(std::span<const Calculator* const> calculators);

}  // namespace tb
