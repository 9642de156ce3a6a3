// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Today's money against its rule, on random accepted figures of every
// account: the balance that a row shows, divided by (1 + i/100)^t with t the
// row's year (the CD's month / 12), to the cent, and nothing else of the
// schedule changed: the screen's items, the print and the saved file are the
// nominal ones with the column after them (each figure right-aligned under
// its title) and the rule's line under the parameter row; the chart's dashed
// line holds the same figures.
#include "accounts/todays_money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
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

namespace tb {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::vector<std::string> Words(const std::string& line, char by = 0) {
  std::vector<std::string> out;
  std::istringstream in(line);
  if (by) {
    for (std::string w; std::getline(in, w, by);) out.push_back(w);
  } else {
    for (std::string w; in >> w;) out.push_back(w);
  }
  return out;
}

// The rule worked by hand: the shown figure over the yearly factor, to the cent.
std::string Expected(const std::string& shownBalance, double years, double inflation) {
  const double nominal = std::strtod(shownBalance.c_str(), nullptr);
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", nominal / std::pow(1 + inflation / 100, years));
  return text;
}

// A row of a report's table: its year or month, then its figures.
bool IsReportRow(const std::string& line) {
  const std::vector<std::string> w = Words(line);
  return w.size() >= 3 && w[0].find_first_not_of("0123456789") == std::string::npos;
}

// Whether a report line is its table's titles.
bool IsTitles(const std::string& line) {
  return line.rfind("Year:", 0) == 0 || line.rfind("Month:", 0) == 0;
}

struct Account {
  const char* name;
  const AccountCalculator& calculator;
};

const Account kAccounts[] = {
    {"savings", SavingsCalculator()}, {"cd", CDCalculator()},
    {"fund", FundCalculator()},       {"ira", IraCalculator()},
    {"401k", Acct401kCalculator()},   {"defcomp", DefcompCalculator()},
    {"payout", PayoutCalculator()},
};

// Random box texts of the kinds the form declares.
std::vector<std::string> RandomTexts(const InputForm& form, std::mt19937& random) {
  std::vector<std::string> texts;
  for (const FieldSpec& field : form.fields) {
    const auto draw = [&](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(random);
    };
    switch (field.kind) {
      case FieldKind::Count:
        texts.push_back(std::to_string(draw(1, 40)));
        break;
      case FieldKind::Percent:
      case FieldKind::Fraction:
        texts.push_back(std::to_string(draw(0, 12)) + "." + std::to_string(draw(0, 99)));
        break;
      default:
        texts.push_back(std::to_string(draw(0, 40000)) + "." + std::to_string(draw(0, 99)));
    }
  }
  return texts;
}

TEST(TodaysMoney, EveryAccountsScreenPrintSaveAndChartFollowTheRuleOnRandomFigures) {
  std::mt19937 random(20261224);
  for (const Account& a : kAccounts) {
    SCOPED_TRACE(a.name);
    const AccountCalculator& c = a.calculator;
    const Calculator& declaration = test::DeclarationOf(c);
    const int table = declaration.table;
    const int parameters = c.listBoxes.front().id;
    int tried = 0, rowsSeen = 0;
    for (int draw = 0; draw < 60 && tried < 12; ++draw) {
      const std::vector<std::string> texts = RandomTexts(c.form, random);
      const double inflation = std::uniform_int_distribution<int>(-200, 1200)(random) / 100.0;
      const ReportOptions today{inflation};
      const CalculatorRun plain = RunAccount(c, texts, ReportKind::Screen);
      if (!plain.refusals.empty()) continue;
      ++tried;
      SCOPED_TRACE(testing::PrintToString(texts) + " at " + std::to_string(inflation));
      const std::string rule = TodaysMoneyRule(inflation);
      const auto years = [&](const std::string& first) {
        return std::atof(first.c_str()) / (declaration.rows == RowPeriod::Months ? 12.0 : 1.0);
      };

      // The screen: each table item gains one cell, the parameter box the rule.
      const std::vector<std::string> nominal = Lines(plain.output);
      const std::vector<std::string> shown =
          Lines(RunAccount(c, texts, ReportKind::Screen, today).output);
      std::vector<std::string> wanted;
      std::vector<std::string> todays;
      bool ruled = false;
      for (std::size_t i = 0; i < nominal.size(); ++i) {
        const std::vector<std::string> cells = Words(nominal[i], '\t');
        const int box = std::atoi(cells[0].c_str());
        if (box == table) {
          const std::string cell = Expected(cells.back(), years(cells[1]), inflation);
          wanted.push_back(nominal[i] + "\t" + cell);
          todays.push_back(cell);
          ++rowsSeen;
        } else {
          wanted.push_back(nominal[i]);
        }
        const bool lastOfParameters =
            box == parameters &&
            (i + 1 == nominal.size() || nominal[i + 1].rfind(cells[0] + "\t", 0) != 0);
        if (lastOfParameters) wanted.push_back(cells[0] + "\t" + rule), ruled = true;
      }
      if (!ruled) wanted.insert(wanted.begin(), std::to_string(parameters) + "\t" + rule);
      EXPECT_EQ(shown, wanted);

      // The chart: a dashed line of the same figures beside the balance.
      TransferRecord record(c.form.BufferSizes());
      record.SetAll(texts);
      const ScheduleScreen screen = c.screen(record, today);
      ASSERT_FALSE(screen.chart.series.empty());
      const ChartSeries& dashed = screen.chart.series.back();
      EXPECT_TRUE(dashed.dashed);
      ASSERT_EQ(dashed.values.size(), todays.size());
      for (std::size_t i = 0; i < todays.size(); ++i)
        EXPECT_DOUBLE_EQ(dashed.values[i], std::strtod(todays[i].c_str(), nullptr)) << i;
      EXPECT_EQ(c.screen(record, {}).chart.series.size() + 1, screen.chart.series.size());

      // Print and save: the nominal lines, the rule under the parameter row,
      // the column's title after the table's, each row's figure after it.
      for (ReportKind kind : {ReportKind::Print, ReportKind::Save}) {
        SCOPED_TRACE(ReportKindName(kind));
        const std::vector<std::string> before = Lines(c.report(record, kind, {}));
        const std::vector<std::string> after = Lines(c.report(record, kind, today));
        std::size_t j = 0;
        bool titled = false;
        std::size_t titleEnd = 0;  // the column after the title's last character
        bool inTable = true;       // a saved file without its heading is all rows
        for (const std::string& line : before) inTable = inTable && !IsTitles(line);
        for (std::size_t i = 0; i < before.size(); ++i, ++j) {
          ASSERT_LT(j, after.size());
          if (after[j] == rule) {
            EXPECT_EQ(after[j + 1], "");
            j += 2;
          }
          ASSERT_LT(j, after.size());
          ASSERT_EQ(after[j].substr(0, before[i].size()), before[i]) << i;
          const std::string added = after[j].substr(before[i].size());
          if (IsTitles(before[i])) inTable = true;
          if (inTable && IsReportRow(before[i])) {
            const std::vector<std::string> w = Words(before[i]);
            EXPECT_EQ(Words(added),
                      std::vector<std::string>{Expected(w.back(), years(w[0]), inflation)});
            // The figure stands under its title, right-aligned to it.
            if (titleEnd > 0) {
              EXPECT_EQ(after[j].size(), titleEnd) << after[j];
            }
          } else if (!added.empty()) {
            EXPECT_EQ(Words(added), (std::vector<std::string>{"Today's", "money:"}));
            titled = true;
            titleEnd = after[j].size();
          }
        }
        EXPECT_EQ(j, after.size());
        bool anyRow = false;
        for (const std::string& line : before) anyRow = anyRow || IsTitles(line);
        if (anyRow) {
          EXPECT_TRUE(titled);
        }
      }
    }
    EXPECT_GE(tried, 6) << "too few accepted figures";
    EXPECT_GT(rowsSeen, 0);
  }
}

TEST(TodaysMoney, TheRuleRoundsOnceFromTheShownFigure) {
  const struct {
    double nominal, years, inflation;
    const char* shown;
  } cases[] = {
      {1000.00, 1, 3, "970.87"},                                   // 970.8737
      {1030.00, 1, 3, "1000.00"},  {1000.00, 0.25, 12, "972.07"},  // a CD's third month: 1.12^0.25
      {2280.00, 1, 3, "2213.59"},  {1000.00, 10, 0, "1000.00"},    // no inflation, no change
      {1000.00, 2, -2, "1041.23"},  // prices falling: worth more (1041.2328)
  };
  for (const auto& c : cases) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", TodaysMoney(c.nominal, c.years, c.inflation));
    EXPECT_STREQ(text, c.shown) << c.nominal << " " << c.years << " " << c.inflation;
  }
  // The float a table shows as 2280.00 is taken as shown, not as stored.
  EXPECT_EQ(TodaysMoneyText(2279.99951f, 1, 3), "2213.59");
  EXPECT_EQ(TodaysMoneyRule(3), "In today's money at 3.00 % inflation a year.");
}

// The rates the rule takes. The longest table is the pay-out's printout of
// 100 years, and a table's figures stay below the balance limit of
// 100,000,000: at -99.90 % the divisor after 100 years is 0.001^100 =
// 1e-300, and 1e8 / 1e-300 = 1e308 is still below the largest double
// (1.8e308); at -99.91 % it is 0.0009^100 = 2.7e-305, and the figure
// overflows. At 120,000 % the divisor is 1201^100 = 8.9e307; at 121,000 %
// 1211^100 = 2.0e308 overflows itself.
TEST(TodaysMoney, TakesTheRatesUnderWhichEveryFigureOfEveryTableStaysAFigure) {
  const struct {
    const char* text;
    InflationCheck check;
  } cases[] = {
      {"2.5", InflationCheck::Taken},        {"0", InflationCheck::Taken},
      {"-99.90", InflationCheck::Taken},     {"120000", InflationCheck::Taken},
      {"", InflationCheck::NoRate},          {"abc", InflationCheck::NoRate},
      {"3%", InflationCheck::NoRate},        {"2.5x", InflationCheck::NoRate},
      {"1e999", InflationCheck::NoRate},     {"-100", InflationCheck::NoRate},
      {"-99.99", InflationCheck::NoRate},    {"-99.995", InflationCheck::NoRate},
      {"-99.98", InflationCheck::Overflows}, {"-99.91", InflationCheck::Overflows},
      {"121000", InflationCheck::Overflows}, {"1e300", InflationCheck::Overflows},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    double rate = 7;
    EXPECT_EQ(CheckInflation(c.text, &rate), c.check);
    EXPECT_EQ(ParseInflation(c.text, &rate), c.check == InflationCheck::Taken);
    EXPECT_EQ(rate, c.check == InflationCheck::Taken ? std::strtod(c.text, nullptr) : 7.0);
  }
}

TEST(TodaysMoney, WithoutItEveryByteStays) {
  const std::vector<std::string> worked = {"1000", "5", "100", "28", "10"};
  for (ReportKind kind : kAccountReports) {
    SCOPED_TRACE(ReportKindName(kind));
    for (const Account& a : kAccounts) {
      SCOPED_TRACE(a.name);
      std::vector<std::string> texts(a.calculator.form.fields.size(), "5");
      const CalculatorRun plain = RunAccount(a.calculator, texts, kind);
      const CalculatorRun asked = test::DeclarationOf(a.calculator).run(texts, {}, kind, {});
      EXPECT_EQ(asked.output, plain.output);
    }
  }
  (void)worked;
}

}  // namespace
}  // namespace tb
