// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// What the usage and the manual page say of each calculator and each flag:
// the user's words, one text for each flag that tells it from the others,
// never the label of a box that only its place in the dialog explains.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calculators/calculators.h"
#include "cli/command_line.h"

namespace {

TEST(FlagHelp, EveryFlagSaysWhatItIsInWordsOfItsOwn) {
  for (const tb::Calculator* calculator : tb::Calculators()) {
    SCOPED_TRACE(calculator->key);
    EXPECT_STRNE(calculator->summary, "");
    std::set<std::string> texts;
    for (const tb::FlagUsage& flag : tb::CalculatorFlags(*calculator)) {
      SCOPED_TRACE(flag.flag);
      ASSERT_FALSE(flag.text.empty()) << "no description of the box in its declaration";
      // Three boxes are labelled "Month:" and one "Press here to calculate payment:".
      EXPECT_TRUE(texts.insert(flag.text).second) << "a text that two flags share";
      EXPECT_NE(flag.text.back(), ':');
      for (const tb::FieldSpec& field : calculator->form().fields)
        EXPECT_NE(flag.text, field.label) << "a box's label";
    }
  }
}

}  // namespace
