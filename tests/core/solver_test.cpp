// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The solver against the calculators' own outcomes: over every calculator,
// every box it offers and every outcome, on the worked figures and on
// random ones, an answer put back into its box meets the target and one
// step of the box's grid toward the side that does not meet it fails; an
// answer that is refused says why in a sentence, and where it says that no
// value reaches the target, neither end of the box's range does. A grid's
// every cell is what a single run of those figures gives.
#include "calculators/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <system_error>

#include "calculators/calculators.h"
#include "calculators/grid.h"
#include "calculators/parallel.h"
#include "storage/figures.h"
#include "tests/core/solver_figures.h"

namespace tb {
namespace {

using solver_test::TextsOf;
using solver_test::WorkedSets;

std::optional<double> OutcomeWith(const Outcome& outcome, std::vector<std::string> texts,
                                  std::size_t field, const std::string& text) {
  texts[field] = text;
  return outcome.value(texts);
}

// Holds one answer (or the want of one) to what the solver's contract says.
// Returns whether it found one.
bool CheckAnswer(const SolveRequest& request, const SolveResult& result) {
  const Calculator& c = *request.calculator;
  const FieldSpec& fieldSpec = c.form().fields[request.field];
  const Outcome& outcome = *request.outcome;
  const FieldRange range = RangeOf(c, request.field);
  const std::string lowText = FieldText(fieldSpec, range.low),
                    highText = FieldText(fieldSpec, range.high);
  const std::optional<double> atLow = OutcomeWith(outcome, request.texts, request.field, lowText);
  const std::optional<double> atHigh = OutcomeWith(outcome, request.texts, request.field, highText);
  auto meets = [&](const std::optional<double>& v) {
    return v && MeetsTarget(outcome, *v, request.target);
  };
  EXPECT_FALSE(result.sentence.empty());
  if (!result.found) {
    EXPECT_TRUE(result.text.empty());
    // "No ... makes": neither end of the range meets the target.
    if (result.sentence.rfind("No ", 0) == 0) {
      EXPECT_FALSE(meets(atLow)) << result.sentence;
      EXPECT_FALSE(meets(atHigh)) << result.sentence;
    }
    return false;
  }
  const std::optional<double> back =
      OutcomeWith(outcome, request.texts, request.field, result.text);
  EXPECT_TRUE(back.has_value()) << result.text;
  if (!back) return true;
  EXPECT_EQ(*back, result.value) << result.text;
  EXPECT_TRUE(MeetsTarget(outcome, *back, request.target))
      << result.text << " gives " << *back << " for " << request.target;
  // The neighbours on the box's grid: one that the check admits fails the
  // target, or the answer is an end of what the range and the check admit
  // (every value meets the target there, or the other side is refused).
  const double step = GridStep(fieldSpec.kind);
  const double value = std::stod(result.text);
  bool oneFails = false, atAnEnd = false;
  for (const double toward : {value - step, value + step}) {
    if (toward < range.low - step / 2 || toward > range.high + step / 2) {
      atAnEnd = true;
      continue;
    }
    const std::optional<double> there =
        OutcomeWith(outcome, request.texts, request.field, FieldText(fieldSpec, toward));
    if (!there)
      atAnEnd = true;
    else if (!meets(there))
      oneFails = true;
  }
  EXPECT_TRUE(oneFails || atAnEnd) << result.text << ": both neighbours meet " << request.target;
  // Where every value meets the target, the end whose outcome lies nearest to it.
  if (meets(atLow) && meets(atHigh) && *atLow != *atHigh) {
    const bool lowNearer =
        outcome.goal == OutcomeGoal::AtLeast ? *atLow < *atHigh : *atLow > *atHigh;
    EXPECT_EQ(result.text, lowNearer ? lowText : highText);
  }
  return true;
}

struct Tally {
  int found = 0, refused = 0;
};

// Targets about the outcome at the present figures: that value itself, and
// a tenth above and below it.
void SolveEveryPair(const Calculator& c, const std::vector<std::string>& texts, Tally& tally) {
  for (std::size_t field = 0; field < texts.size(); ++field) {
    if (!Solvable(c, field)) continue;
    for (const Outcome& outcome : c.outcomes) {
      const std::optional<double> now = outcome.value(texts);
      if (!now || std::isinf(*now)) continue;
      for (const double target : {*now, *now * 1.1 + 1, *now * 0.9}) {
        SCOPED_TRACE(std::string(c.key) + " " + c.form().fields[field].key + " for " + outcome.key +
                     " " + std::to_string(target));
        const SolveRequest request{&c, texts, field, &outcome, target};
        const SolveResult result = Solve(request);
        (CheckAnswer(request, result) ? tally.found : tally.refused)++;
      }
    }
  }
}

TEST(Solver, EveryPairOnTheWorkedFigures) {
  for (const auto& worked : WorkedSets()) {
    const Calculator* c = FindCalculator(worked.key);
    ASSERT_NE(c, nullptr);
    Tally tally;
    SolveEveryPair(*c, TextsOf(*c, worked.texts), tally);
    // The outcome at the present figures is always a target that some value reaches.
    EXPECT_GT(tally.found, 0) << worked.key;
  }
}

// Random figures within each box's range, small ones more often (a rate of
// 80 % says little); the seed is fixed so that a failure repeats.
TEST(Solver, EveryPairOnRandomFigures) {
  std::mt19937 random(20261224);
  for (const auto& worked : WorkedSets()) {
    const Calculator* c = FindCalculator(worked.key);
    ASSERT_NE(c, nullptr);
    const bool slow = c->form().KeyIndex("days") >= 0;  // every loan run searches its payment
    for (int round = 0; round < (slow ? 1 : 6); ++round) {
      std::vector<std::string> texts = TextsOf(*c, worked.texts);
      for (std::size_t field = 0; field < texts.size(); ++field) {
        if (!Solvable(*c, field) || texts[field].empty()) continue;
        const FieldRange range = RangeOf(*c, field);
        const double u = std::uniform_real_distribution<double>(0, 1)(random);
        texts[field] =
            FieldText(c->form().fields[field], range.low + u * u * u * (range.high - range.low));
      }
      Tally tally;
      SolveEveryPair(*c, texts, tally);
    }
  }
}

// Answers known from the schedules themselves, at targets that the worked
// figures meet exactly as their boxes show them: the answer is the worked
// figure, and one step further fails (worked by hand from the neighbouring
// schedules: 8.01 % pays 734.46, a CD of 6,204.33 ends at 7,206.99). Each
// catches a comparison of the wrong strictness, a goal of the wrong sense,
// a judgment on the raw value instead of the shown one, and a range end
// that stops short of the box's last admitted figure.
TEST(Solver, KnownAnswers) {
  struct Case {
    const char* what;
    const char* calculator;
    std::map<std::string, std::string> texts;
    const char* box;
    const char* outcome;
    double target;
    const char* answer;
  };
  const std::map<std::string, std::string> loan = {
      {"rate", "8"}, {"amount", "100000"}, {"month", "1"}, {"term", "360"}, {"year", "1995"}};
  const std::map<std::string, std::string> qualifier = {
      {"income", "60000"}, {"debt", "300"}, {"ratio", ".36"}, {"rate", "8"}, {"term", "30"}};
  const Case cases[] = {
      {"at most: the rate whose payment is 733.77", "loan", loan, "rate", "payment", 733.77,
       "8.00"},
      {"at most: the loan's longest term, 360, is searched", "loan", loan, "term", "payment",
       733.77, "360"},
      {"at least: the initial balance that grows to 10,816.00",
       "savings",
       {{"balance", "10000"}, {"rate", "4"}, {"years", "2"}},
       "balance",
       "balance",
       10816,
       "10000.00"},
      {"at least, as shown: 7,207.01 is shown, its float lies a hair below",
       "cd",
       {{"rate", "4.74"}, {"months", "38"}, {"balance", "1000"}},
       "balance",
       "balance",
       7207.01,
       "6204.34"},
      {"at least: the qualifier's rate for a loan of 170,355", "qualifier", qualifier, "rate",
       "max-loan", 170355, "8.00"},
      {"the debt's last admitted figure, the whole allowance of 1,800", "qualifier", qualifier,
       "debt", "payment", 0, "1800.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Calculator& calculator = *FindCalculator(c.calculator);
    const int box = calculator.form().KeyIndex(c.box);
    ASSERT_GE(box, 0);
    const SolveResult result =
        Solve({&calculator, TextsOf(calculator, c.texts), static_cast<std::size_t>(box),
               calculator.FindOutcome(c.outcome), c.target});
    EXPECT_TRUE(result.found) << result.sentence;
    EXPECT_EQ(result.text, c.answer) << result.sentence;
  }
}

// Months saved are wanted at least: with 100 a month more, the worked loan
// is paid off in 242 payments, 118 fewer than its 360. The smallest monthly
// addition that saves 118 months saves them; a cent less saves fewer.
TEST(Solver, AGoalOfMonthsSavedIsAtLeast) {
  const Calculator& comparison = *FindCalculator("comparison");
  const auto worked = std::find_if(WorkedSets().begin(), WorkedSets().end(), [](const auto& set) {
    return set.key == std::string("comparison");
  });
  ASSERT_NE(worked, WorkedSets().end());
  const std::vector<std::string> texts = TextsOf(comparison, worked->texts);
  const std::size_t monthly = static_cast<std::size_t>(comparison.form().KeyIndex("monthly"));
  const Outcome& saved = *comparison.FindOutcome("months-saved");
  ASSERT_EQ(OutcomeWith(saved, texts, monthly, "100.00"), 118);
  const SolveResult result = Solve({&comparison, texts, monthly, &saved, 118});
  ASSERT_TRUE(result.found) << result.sentence;
  const double answer = std::stod(result.text);
  EXPECT_LE(answer, 100);
  EXPECT_GE(*OutcomeWith(saved, texts, monthly, result.text), 118);
  EXPECT_LT(*OutcomeWith(saved, texts, monthly, Format("%.2f", answer - 0.01)), 118);
}

// The points a solve tries depend on nothing but the request: on one core
// or many, the same answer and the same number of runs.
TEST(Solver, TheSameAnswerWhateverThreadsRunIt) {
  const Calculator& loan = *FindCalculator("loan");
  const std::vector<std::string> texts = TextsOf(
      loan,
      {{"rate", "8"}, {"amount", "100000"}, {"month", "1"}, {"term", "360"}, {"year", "1995"}});
  const SolveRequest request{&loan, texts, static_cast<std::size_t>(loan.form().KeyIndex("amount")),
                             loan.FindOutcome("payment"), 733.77};
  SolveRequest onEight = request;
  onEight.threads.most = 8;
  const CountedSolve threaded = SolveCounted(onEight);
  // No thread can start: the calling one computes every point.
  SolveRequest withoutThreads = onEight;
  withoutThreads.threads.start = [](std::function<void()>) -> std::thread {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  };
  const CountedSolve alone = SolveCounted(withoutThreads);
  ASSERT_TRUE(threaded.result.found);
  EXPECT_EQ(alone.result.text, threaded.result.text);
  EXPECT_EQ(alone.evaluations, threaded.evaluations);
  // The answer as its box shows it: 733.77, and a cent more shows 733.78.
  EXPECT_EQ(Format("%.2f", threaded.result.value), "733.77");
  EXPECT_EQ(Format("%.2f", *OutcomeWith(*request.outcome, texts, request.field,
                                        Format("%.2f", std::stod(threaded.result.text) + 0.01))),
            "733.78");
}

// The sentences, word for word, on figures whose answers are known.
TEST(Solver, SaysWhatItFoundInOneSentence) {
  const Calculator& savings = *FindCalculator("savings");
  const std::vector<std::string> texts =
      TextsOf(savings, {{"balance", "0"}, {"rate", "5"}, {"deposit", "100"}, {"years", "10"}});
  const std::size_t deposit = static_cast<std::size_t>(savings.form().KeyIndex("deposit"));
  const Outcome& balance = *savings.FindOutcome("balance");

  const SolveResult none = Solve({&savings, texts, deposit, &balance, 500000000});
  EXPECT_FALSE(none.found);
  EXPECT_EQ(none.sentence,
            "No monthly deposit up to 1,000,000.00 makes the balance at the end at least "
            "500,000,000.00.");

  const SolveResult found = Solve({&savings, texts, deposit, &balance, 100000});
  ASSERT_TRUE(found.found);
  // Between 100,000 and 1,000,000: one group mark.
  const std::string value = Format("%.2f", found.value);
  EXPECT_EQ(found.sentence, "With the monthly deposit at " + found.text +
                                ", the balance at the end is " + value.substr(0, 3) + "," +
                                value.substr(3) + " (at least 100,000.00).");
}

// A figure that plays no part in the outcome: the tax rate without interest.
TEST(Solver, SaysWhenTheFigurePlaysNoPart) {
  const Calculator& savings = *FindCalculator("savings");
  const std::vector<std::string> texts =
      TextsOf(savings, {{"balance", "1000"}, {"rate", "0"}, {"deposit", "10"}, {"years", "1"}});
  const std::size_t tax = static_cast<std::size_t>(savings.form().KeyIndex("tax"));
  const SolveResult result = Solve({&savings, texts, tax, savings.FindOutcome("balance"), 5000});
  EXPECT_FALSE(result.found);
  EXPECT_EQ(result.sentence,
            "The balance at the end stays 1,120.00 with every tax rate on the interest up to "
            "100.00, never at least 5,000.00.");
}

// The loan's amount under a term of 15 years or more: amounts under $10,000
// are refused, and the search starts from the first one admitted.
TEST(Solver, SearchesOnlyWhatTheCheckAdmits) {
  const Calculator& loan = *FindCalculator("loan");
  const std::vector<std::string> texts = TextsOf(
      loan,
      {{"rate", "8"}, {"amount", "100000"}, {"month", "1"}, {"term", "360"}, {"year", "1995"}});
  const std::size_t amount = static_cast<std::size_t>(loan.form().KeyIndex("amount"));
  const Outcome& payment = *loan.FindOutcome("payment");
  const SolveResult most = Solve({&loan, texts, amount, &payment, 1500});
  ASSERT_TRUE(most.found) << most.sentence;
  EXPECT_LE(most.value, 1500);
  const SolveResult tooLow = Solve({&loan, texts, amount, &payment, 50});
  EXPECT_FALSE(tooLow.found);
  EXPECT_EQ(tooLow.sentence,
            "No amount of the loan up to 10,000,000.00 makes the monthly payment at most 50.00.");
}

TEST(Solver, WritesTheBoxTextOnItsGrid) {
  const FieldSpec money{1, "", "0-9.", 25, "m", FieldKind::Money};
  const FieldSpec ratio{1, "", "0-9.", 25, "r", FieldKind::Fraction};
  const FieldSpec count{1, "", "0-9", 25, "c", FieldKind::Count};
  EXPECT_EQ(FieldText(money, 512.34), "512.34");
  EXPECT_EQ(FieldText(money, 0.07), "0.07");
  EXPECT_EQ(FieldText(money, 9999999.99), "9999999.99");
  EXPECT_EQ(FieldText(ratio, 0.36), "0.360");
  EXPECT_EQ(FieldText(count, 30), "30");
}

// Every cell of a grid over two boxes is the outcome of a single run with
// those figures, on every calculator; a figure above its box's bound is a
// cell without a value.
TEST(Grid, EveryCellIsASingleRun) {
  for (const auto& worked : WorkedSets()) {
    const Calculator* c = FindCalculator(worked.key);
    ASSERT_NE(c, nullptr);
    const std::vector<std::string> texts = TextsOf(*c, worked.texts);
    std::vector<std::size_t> fields;
    for (std::size_t f = 0; f < texts.size() && fields.size() < 2; ++f)
      if (Solvable(*c, f) && !texts[f].empty()) fields.push_back(f);
    ASSERT_EQ(fields.size(), 2u) << worked.key;
    std::vector<GridAxis> axes;
    for (std::size_t f : fields) {
      const FieldRange range = RangeOf(*c, f);
      const double step = GridStep(c->form().fields[f].kind) * 7;
      // The last value lies past the bound where the box has a bound.
      axes.push_back({f, std::max(range.low, range.high - 5 * step), range.high + step, step});
    }
    for (const Outcome& outcome : c->outcomes) {
      SCOPED_TRACE(std::string(c->key) + " " + outcome.key);
      const Grid grid = ComputeGrid(*c, texts, outcome, axes);
      ASSERT_EQ(grid.cells.size(), grid.rows.size());
      ASSERT_EQ(grid.rows.size(), 7u);
      for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        ASSERT_EQ(grid.cells[r].size(), grid.columns.size());
        for (std::size_t col = 0; col < grid.columns.size(); ++col) {
          std::vector<std::string> single = texts;
          single[fields[0]] = grid.rows[r];
          single[fields[1]] = grid.columns[col];
          EXPECT_EQ(grid.cells[r][col].value, outcome.value(single))
              << grid.rows[r] << " " << grid.columns[col];
        }
      }
    }
  }
}

TEST(Grid, AnAccountAboveItsBoundHasNoValue) {
  const Calculator& savings = *FindCalculator("savings");
  const std::vector<std::string> texts =
      TextsOf(savings, {{"balance", "1000"}, {"rate", "5"}, {"deposit", "100"}, {"years", "3"}});
  const std::size_t years = static_cast<std::size_t>(savings.form().KeyIndex("years"));
  const Grid grid = ComputeGrid(savings, texts, savings.outcomes[0], {{years, 49, 51, 1}});
  ASSERT_EQ(grid.rows, (std::vector<std::string>{"49", "50", "51"}));
  EXPECT_TRUE(grid.cells[0][0].value.has_value());
  EXPECT_TRUE(grid.cells[1][0].value.has_value());
  EXPECT_FALSE(grid.cells[2][0].value.has_value());  // "Term cannot exceed 50 years!"
}

TEST(Grid, StopsWhenCancelled) {
  const Calculator& savings = *FindCalculator("savings");
  const std::vector<std::string> texts = TextsOf(savings, {{"rate", "5"}, {"years", "3"}});
  GridProgress progress;
  progress.cancel = true;
  const std::size_t deposit = static_cast<std::size_t>(savings.form().KeyIndex("deposit"));
  const Grid grid =
      ComputeGrid(savings, texts, savings.outcomes[0], {{deposit, 0, 99, 1}}, &progress);
  EXPECT_TRUE(grid.cancelled);
  EXPECT_EQ(progress.done.load(), 0u);
  for (const auto& row : grid.cells) EXPECT_FALSE(row[0].value.has_value());
}

}  // namespace
}  // namespace tb
