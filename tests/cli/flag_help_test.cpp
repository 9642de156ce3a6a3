// What the usage and the manual page say of each calculator and each flag:
// the user's words, one text for each flag that tells it from the others,
// never the label of a box that only its place in the dialog explains.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "cli/report_command.h"

namespace {

TEST(FlagHelp, EveryFlagSaysWhatItIsInWordsOfItsOwn) {
  for (const tb::ReportCommand& command : tb::ReportCommands()) {
    SCOPED_TRACE(command.name);
    EXPECT_FALSE(command.summary.empty());
    std::set<std::string> texts;
    for (const tb::FlagUsage& flag : tb::CalculatorFlags(command)) {
      SCOPED_TRACE(flag.flag);
      ASSERT_FALSE(flag.text.empty()) << "no text in the command's flagHelp";
      // Three boxes are labelled "Month:" and one "Press here to calculate payment:".
      EXPECT_TRUE(texts.insert(flag.text).second) << "a text that two flags share";
      EXPECT_NE(flag.text.back(), ':');
      for (const tb::FieldSpec& field : command.form->fields)
        EXPECT_NE(flag.text, field.label) << "a box's label";
    }
    // A text under a name that no box of the form has is a flag's text lost
    // (the loan's three commands share the loan input's table).
    for (const tb::FlagHelp& help : command.flagHelp) {
      bool isBox = false;
      for (const tb::FieldSpec& field : command.form->fields)
        isBox = isBox || (field.flag && std::string_view(field.flag) == help.flag);
      EXPECT_TRUE(isBox) << help.flag;
    }
  }
}

}  // namespace
