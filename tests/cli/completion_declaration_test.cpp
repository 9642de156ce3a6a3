// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The shell completions are written at build time from the calculators'
// declarations: a declaration that lacks a key (or whose key a shell would
// split) is refused with a message that names it, by each of the three
// writers, and nothing is written from it. fish describes each value by
// itself, quoted so that fish shows the text as the declaration has it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/completion/completion.h"

namespace {

// A small declaration of one box and one outcome, changed case by case.
tb::InputForm form;
tb::Outcome outcomes[1];
tb::Calculator calculator;

const tb::InputForm& Form() { return form; }

void Declare() {
  form = tb::InputForm{
      "tiny.dat", {{101, "Amount of loan:", tb::kFigureFilter, 10, "amount"}}, {}, {}};
  outcomes[0] = {"payment", "monthly payment", tb::OutcomeGoal::AtMost, tb::FieldKind::Money,
                 nullptr};
  calculator = tb::Calculator{};
  calculator.key = "tiny";
  calculator.title = "Tiny loan";
  calculator.summary = "a loan of one box";
  calculator.form = Form;
  calculator.outcomes = outcomes;
}

using Writer = std::string (*)(std::span<const tb::Calculator* const>);
const Writer kWriters[] = {tb::BashCompletion, tb::ZshCompletion, tb::FishCompletion};

// What a writer gives: its script, or the message it refused with.
struct Written {
  std::string script, refused;
};
Written Write(Writer writer) {
  const tb::Calculator* const all[] = {&calculator};
  try {
    return {writer(std::span<const tb::Calculator* const>(all, 1)), ""};
  } catch (const tb::CompletionDeclarationError& e) {
    return {"", e.what()};
  }
}

TEST(CompletionDeclaration, ADeclarationWithEveryKeyIsWrittenByEachShell) {
  Declare();
  for (Writer writer : kWriters) {
    const Written written = Write(writer);
    EXPECT_EQ(written.refused, "");
    EXPECT_NE(written.script.find("tiny"), std::string::npos);
    EXPECT_NE(written.script.find("amount"), std::string::npos);
    EXPECT_NE(written.script.find("payment"), std::string::npos);
  }
}

TEST(CompletionDeclaration, AMissingOrUnquotableKeyIsRefusedWithAMessageNamingIt) {
  const struct {
    const char* what;
    std::function<void()> change;
    const char* message;
  } cases[] = {
      {"a calculator without a key", [] { calculator.key = nullptr; },
       "calculator 1 of 1 has no key"},
      {"an empty calculator key", [] { calculator.key = ""; },
       "calculator 1 of 1 has an empty key"},
      {"a calculator key with a space", [] { calculator.key = "tiny loan"; },
       "calculator 1 of 1 has the key \"tiny loan\", which is not lower-case letters and digits"},
      {"a box without a key", [] { form.fields[0].key = nullptr; },
       "calculator \"tiny\": its box 101 (\"Amount of loan:\") has no key"},
      {"a box key with a quote", [] { form.fields[0].key = "it's"; },
       "calculator \"tiny\": its box 101 (\"Amount of loan:\") has the key \"it's\""},
      {"an outcome without a key", [] { outcomes[0].key = nullptr; },
       "calculator \"tiny\": its outcome 1 (\"monthly payment\") has no key"},
      {"an outcome without a title", [] { outcomes[0].title = nullptr; },
       "calculator \"tiny\": its outcome \"payment\" has no title"},
      {"a calculator without a summary", [] { calculator.summary = nullptr; },
       "calculator \"tiny\" has no summary"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (Writer writer : kWriters) {
      Declare();
      c.change();
      const Written written = Write(writer);
      EXPECT_EQ(written.script, "");
      EXPECT_NE(written.refused.find(c.message), std::string::npos) << written.refused;
    }
  }
}

// What fish offers, "value<TAB>description" a line, for the typed `line`
// with the fish script `script`; nullopt where fish is not installed.
std::optional<std::string> FishOffers(const std::string& script, const std::string& line) {
  if (std::system("command -v fish >/dev/null 2>&1") != 0) return std::nullopt;
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tb-fish-" + std::to_string(getpid()) + ".fish");
  std::ofstream(file) << script;
  const std::string command = "fish --no-config -c 'source $argv[1]; complete -C $argv[2]' '" +
                              file.string() + "' '" + line + "' 2>&1";
  std::string out;
  if (const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose); pipe) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
  }
  std::filesystem::remove(file);
  return out;
}

// fish describes each value by itself: a box by its text, or by its label
// where it has none, whatever characters the text holds (fish's quotes,
// its dollar sign and backslashes reach the screen as they are).
TEST(CompletionDeclaration, FishDescribesEachBoxByItsOwnTextAsItStands) {
  const struct {
    const char* about;
    const char* shown;
  } cases[] = {
      {nullptr, "Amount of loan"},
      {"the loan's \"amount\" in $, at most 10\\ (a\\b)\\",
       "the loan's \"amount\" in $, at most 10\\ (a\\b)\\"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    Declare();
    form.fields[0].about = c.about;
    const Written written = Write(tb::FishCompletion);
    ASSERT_EQ(written.refused, "");
    const std::optional<std::string> solve =
        FishOffers(written.script, "tallybrook-report tiny --solve ");
    if (!solve) GTEST_SKIP() << "fish is not installed";
    EXPECT_EQ(*solve, std::string("amount\t") + c.shown + "\n");
    EXPECT_EQ(*FishOffers(written.script, "tallybrook-report tiny --grid "),
              std::string("amount=\t") + c.shown + "\n");
    EXPECT_EQ(*FishOffers(written.script, "tallybrook-report tiny --am"),
              std::string("--amount\t") + c.shown + "\n");
    EXPECT_EQ(*FishOffers(written.script, "tallybrook-report tiny --outcome "),
              "payment\tmonthly payment\n");
  }
}

}  // namespace
