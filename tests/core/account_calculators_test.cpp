// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// What every account calculator shares, tried on each declaration in turn:
// the boxes it declares, the program-start record that shows nothing, and
// the stored file that gives each figure back to its own box.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "accounts/acct401k.h"
#include "accounts/cd.h"
#include "accounts/defcomp.h"
#include "accounts/fund.h"
#include "accounts/ira.h"
#include "accounts/payout.h"
#include "accounts/savings.h"
#include "core/account_declaration.h"
#include "storage/figures.h"

namespace tb {
namespace {

struct Declared {
  const char* name;
  const AccountCalculator& calculator;
  int limit;  // every box's buffer
  // The largest figures that the check accepts, in record order, and how
  // the stored file gives them back.
  std::vector<std::string> largest;
  std::vector<std::string> storedBack;
  // Boxes that take digits only, without the point (control ids).
  std::set<int> digitsOnly = {};
};

const std::vector<Declared>& Calculators() {
  static const std::vector<Declared> all{
      {"savings",
       SavingsCalculator(),
       255,
       {"10000000", "100", "1000000", "100", "50"},
       {"10000000.00", "100.00", "1000000.00", "100.00", "50"}},
      {"401k",
       Acct401kCalculator(),
       255,
       {"1000000", "100", "100000", "52", "100", "50.9", "10000000"},
       {"1000000.00", "100.00", "100000.00", "52", "100.00", "50", "10000000.00"}},
      {"defcomp",
       DefcompCalculator(),
       25,
       {"10000000", "100000", "52", "100", "50"},
       {"10000000.00", "100000.00", "52", "100.00", "50"}},
      {"payout",
       PayoutCalculator(),
       255,
       {"10000000", "100", "10000000", "100"},
       {"10000000.00", "100.00", "10000000.00", "100.00"}},
      {"cd",
       CDCalculator(),
       255,
       {"100", "60", "10000000"},
       {"100.00", "60", "10000000.00"},
       {102}},
      {"fund",
       FundCalculator(),
       255,
       {"100000", "10000000", "100", "100", "50"},
       {"100000.00", "10000000.00", "100.00", "100.00", "50"}},
      {"ira",
       IraCalculator(),
       255,
       {"1000000", "10000000", "100", "50.9"},
       {"1000000.00", "10000000.00", "100.00", "50"}},
  };
  return all;
}

TEST(AccountCalculators, TheLargestAcceptedFiguresComeBackWholeIntoTheirOwnBoxes) {
  for (const Declared& d : Calculators()) {
    SCOPED_TRACE(d.name);
    const InputForm& form = d.calculator.form;
    EXPECT_TRUE(CheckBounds(form, d.largest).empty());
    std::vector<std::string> back(form.fields.size());
    ApplyStoredFileText(form, StoredFileText(form, d.largest), back);
    EXPECT_EQ(back, d.storedBack);
  }
}

TEST(AccountCalculators, EveryBoxTakesDigitsAndThePointWithinItsLimit) {
  for (const Declared& d : Calculators()) {
    SCOPED_TRACE(d.name);
    std::set<int> ids;
    for (const FieldSpec& field : d.calculator.form.fields) {
      EXPECT_STREQ(field.filter, d.digitsOnly.count(field.id) ? "0-9" : "0-9.");
      EXPECT_EQ(field.limit, d.limit);
      ids.insert(field.id);
    }
    EXPECT_EQ(ids.size(), d.calculator.form.fields.size()) << "each box once";
    // Every figure is checked once and stored on one line.
    EXPECT_EQ(d.calculator.form.bounds.size(), d.calculator.form.fields.size());
    EXPECT_EQ(d.calculator.form.lines.size(), d.calculator.form.fields.size());
    if (d.calculator.allocation) {
      EXPECT_GE(d.calculator.form.FieldIndex(d.calculator.allocation->rateEdit), 0);
    }
  }
}

TEST(AccountCalculators, AnEmptyRecordShowsNoParameterRowAndNoTable) {
  for (const Declared& d : Calculators()) {
    SCOPED_TRACE(d.name);
    TransferRecord empty(d.calculator.form.BufferSizes());
    const ScheduleScreen screen = d.calculator.screen(empty, {});
    EXPECT_TRUE(screen.Items(d.calculator.listBoxes[0].id).empty());
    EXPECT_TRUE(screen.Items(test::DeclarationOf(d.calculator).table).empty());
    EXPECT_TRUE(screen.messages.empty());
    // The print always has its heading block.
    EXPECT_NE(d.calculator.report(empty, ReportKind::Print, {}).find("Schedule\n\n"),
              std::string::npos);
  }
}

TEST(AccountCalculators, TheRecordKeepsTheWholeTextThatTheCheckReadsNineCharactersOf) {
  // "0000000051" is 5 years (or months) to the check, which passes it, and
  // 51 to the schedule.
  const struct {
    const char* name;
    const AccountCalculator& calculator;
    std::size_t years;
  } cases[] = {{"savings", SavingsCalculator(), save_field::kYears},
               {"401k", Acct401kCalculator(), acct401k_field::kYears},
               {"defcomp", DefcompCalculator(), defcomp_field::kYears},
               {"cd", CDCalculator(), cd_field::kMonths},
               {"fund", FundCalculator(), fund_field::kYears},
               {"ira", IraCalculator(), ira_field::kYears}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> texts(c.calculator.form.fields.size());
    texts[c.years] = "0000000051";
    EXPECT_TRUE(CheckBounds(c.calculator.form, texts).empty());
    TransferRecord record(c.calculator.form.BufferSizes());
    record.SetAll(texts);
    EXPECT_EQ(c.calculator.screen(record, {}).Items(test::DeclarationOf(c.calculator).table).size(),
              51u);
  }
}

}  // namespace
}  // namespace tb
