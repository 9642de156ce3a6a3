// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Scenario files: a plan kept as a small TOML file that the dialogs and the
// command line both read and write. A scenario names its calculator by key,
// has a name and optional notes, and holds the boxes under the calculator's
// keys, each value a text in quotes as the box would hold it:
//
//   calculator = "savings"
//   name = "Retire at 60"
//   notes = "Deposits rise when the loan is paid off."
//   [inputs]
//   balance = "25000"
//   rate = "6.5"
//
// A key left out is an empty box that was not given (a payment left out is
// calculated, as on the command line). The loan, its schedule and the
// comparison may add the lender's terms in a table [terms] after [inputs],
// each term under its command line's name and as its text there, dates as
// YYYY-MM-DD, and the rate changes, lump sums and holidays as lists of
// tables, in the order given:
//
//   [terms]
//   loan-date = "2027-01-15"
//   basis = "actual/365"
//   [[terms.rate-change]]
//   date = "2032-02-01"
//   rate = "7.25"
//   [[terms.lump]]
//   date = "2028-01-15"
//   amount = "5000"
//   [[terms.skip]]
//   date = "2029-12-01"
//
// A [terms] table, even an empty one, puts the loan under the terms; every
// term is read by the same TakeTerm as its flag, so the file takes exactly
// the texts that the command line takes. Reading is strict: anything the file
// holds beyond that shape, or a text that its box would refuse, is said in
// plain words with the file's name and the line and column of the character
// at fault (a key a slip away from one that the scenario takes is named),
// and nothing is taken from the file. A UTF-8 byte-order mark before the
// first line is passed over.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "loans/lender_terms.h"
#include "storage/calculator.h"

namespace tb {

// A scenario file is read no further than this; a longer file is refused.
inline constexpr std::size_t kScenarioMostBytes = 64 * 1024;
// A key or a table's name in brackets holds at most this many parts between
// its dots (a scenario's deepest is inputs.rate), and arrays and inline
// tables nest at most this deep; a file beyond either is refused before it
// is parsed, so that no file can take the parser's stack.
inline constexpr int kScenarioMostKeyParts = 8;
inline constexpr int kScenarioMostNesting = 8;

struct Scenario {
  const Calculator* calculator = nullptr;
  std::string name;
  std::string notes;
  std::vector<std::string> texts;  // one per box of the calculator's form
  std::vector<bool> given;         // box by box: whether [inputs] names it
  LenderTerms terms;               // given where the file has [terms]
};

struct ScenarioRead {
  bool ok = false;
  Scenario scenario;  // when ok
  std::string error;  // otherwise: "FILE:LINE:COLUMN: what is wrong"
};

// Reads the scenario in `bytes`; `source` names the file in the message.
ScenarioRead ReadScenarioText(const std::string& bytes, const std::string& source);

// Reads the scenario file `path` as stored files are read: only a regular
// file, opened without blocking, at most kScenarioMostBytes of it.
ScenarioRead ReadScenarioFile(const std::string& path);

// The text of the scenario: calculator, name, notes (where there are any),
// then [inputs] with every given box of the calculator in flag order, then,
// where `terms` are given and the calculator takes them, [terms]: its
// single terms in the order of TermSpecs, then its lists, each in the order
// given. `texts` and `given` hold one entry per box of the form.
std::string WriteScenario(const Calculator& calculator, const std::string& name,
                          const std::string& notes, const std::vector<std::string>& texts,
                          const std::vector<bool>& given, const LenderTerms& terms = {});

}  // namespace tb
