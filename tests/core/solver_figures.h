// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Each calculator's worked figures by key, and the box texts they stand for:
// the solver's and the grid's tests and benchmarks start from them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "storage/calculator.h"

namespace tb::solver_test {

// Holds one set of box texts for each calculator and turns such a set into the vector a calculator
// takes. The sets name boxes by key, so they do not depend on the order of a form's fields;
// TextsOf looks up each key's place and leaves the other boxes empty. A test therefore takes a set
// from WorkedSets, finds the calculator by its key and passes both to TextsOf.
struct WorkedTexts {
  const char* key;
  std::map<std::string, std::string> texts;
};

// The list is built at the first call and shared by reference afterwards. It is const, so a test
// that wants other figures changes the vector it gets from TextsOf. Being inline, the function can
// stand in a header that several sources include.
inline const std::vector<WorkedTexts>& WorkedSets() {
  static const std::vector<WorkedTexts> all{
      {"savings",
       {{"balance", "1000"}, {"rate", "5"}, {"deposit", "100"}, {"tax", "28"}, {"years", "3"}}},
      {"cd", {{"rate", "6"}, {"months", "3"}, {"balance", "10000"}}},
      {"fund",
       {{"deposit", "100"}, {"balance", "1000"}, {"rate", "10"}, {"tax", "15"}, {"years", "3"}}},
      {"ira", {{"contribution", "2000"}, {"balance", "1000"}, {"rate", "8"}, {"years", "3"}}},
      {"401k",
       {{"contribution", "100"},
        {"rate", "8"},
        {"limit", "150"},
        {"periods", "12"},
        {"match", "50"},
        {"years", "3"},
        {"balance", "1000"}}},
      {"defcomp",
       {{"balance", "1000"},
        {"deferral", "200"},
        {"periods", "26"},
        {"rate", "10"},
        {"years", "3"}}},
      {"payout", {{"balance", "100000"}, {"rate", "6"}, {"payout", "10000"}, {"inflation", "3"}}},
      {"allocation", {{"rate1", "8"}, {"share1", "60"}, {"rate2", "4"}, {"share2", "40"}}},
      {"loan",
       {{"rate", "8"}, {"amount", "100000"}, {"month", "1"}, {"term", "360"}, {"year", "1995"}}},
      {"amortization",
       {{"rate", "8"}, {"amount", "100000"}, {"month", "1"}, {"term", "360"}, {"year", "1995"}}},
      {"comparison",
       {{"rate", "8"},
        {"amount", "100000"},
        {"month", "1"},
        {"term", "360"},
        {"year", "1995"},
        {"monthly", "100"},
        {"monthly-month", "1"},
        {"monthly-year", "1995"}}},
      {"qualifier",
       {{"income", "60000"}, {"debt", "300"}, {"ratio", ".36"}, {"rate", "8"}, {"term", "30"}}},
  };
  return all;
}

inline std::vector<std::string> TextsOf(const Calculator& c,
                                        const std::map<std::string, std::string>& byKey) {
  const InputForm& form = c.form();
  // One entry per box of the form, empty until a text is found for it, so the result has the full
  // length even when the map names only a few boxes.
  std::vector<std::string> texts(form.fields.size());
  for (const auto& [key, text] : byKey) {
    const int i = form.KeyIndex(key);
    // A key that the form does not have gives a negative index and is passed over without a
    // message. A misspelt key thus shows only as an empty box.
    if (i >= 0) texts[static_cast<std::size_t>(i)] = text;
  }
  return texts;
}

}  // namespace tb::solver_test
