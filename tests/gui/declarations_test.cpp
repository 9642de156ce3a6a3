// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Every calculator's declaration against what the program shows: its column
// titles are the static texts above its table in the schedule's template
// and the command line's CSV header; every box's label is the template's
// label of that box; every key is a flag; every outcome is what the schedule
// or the result boxes show on the worked figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "accounts/account_schedule_dialog.h"
#include "calculators/calculators.h"
#include "cli/command_line.h"
#include "cli/csv_table.h"
#include "platform/dialog_classes.h"
#include "platform/resource.h"
#include "storage/figures.h"

namespace tb {
namespace {

bool IsText(const ControlTemplate& c) {
  return c.kind == ControlKind::Text || c.kind == ControlKind::CenteredText ||
         c.kind == ControlKind::RightText;
}

const ControlTemplate* Control(const DialogTemplate& t, int id) {
  for (const ControlTemplate& c : t.controls)
    if (c.id == id) return &c;
  return nullptr;
}

// The label of a box: the heading of its column (a text standing right
// above it at its own left edge), else the nearest text left of it on its
// row.
std::string LabelOf(const DialogTemplate& t, const ControlTemplate& box) {
  const ControlTemplate* best = nullptr;
  for (const ControlTemplate& c : t.controls)
    if (IsText(c) && c.x == box.x && c.y + c.h <= box.y && (!best || c.y > best->y)) best = &c;
  if (best) return best->text;
  const int middle = box.y + box.h / 2;
  for (const ControlTemplate& c : t.controls)
    if (IsText(c) && c.x + c.w <= box.x + 2 && std::abs(c.y + c.h / 2 - middle) <= 6 &&
        (!best || c.x > best->x))
      best = &c;
  return best ? best->text : "";
}

// The titles that stand over a table: the texts of the one or two lines
// right above it, left to right.
std::vector<std::string> TitlesAbove(const DialogTemplate& t, const ControlTemplate& table) {
  std::vector<const ControlTemplate*> above;
  for (const ControlTemplate& c : t.controls)
    if (IsText(c) && c.y + c.h <= table.y && c.y >= table.y - 22 && c.x >= table.x - 4 &&
        c.x < table.x + table.w)
      above.push_back(&c);
  std::sort(above.begin(), above.end(), [](auto* a, auto* b) { return a->x < b->x; });
  std::vector<std::string> titles;
  for (const ControlTemplate* c : above) titles.push_back(c->text);
  return titles;
}

// The input dialog that holds a calculator's boxes: its own, or the loan's
// for the schedule and the comparison that share the loan's boxes.
int InputResource(const Calculator& c) {
  if (c.input.resource) return c.input.resource;
  for (const Calculator* other : Calculators())
    if (other->form == c.form && other->input.resource) return other->input.resource;
  return 0;
}

// The balance column a calculator declares is its table's balance, by its
// title, and every table of the accounts and the loan's schedule has one.
TEST(Declarations, TheBalanceColumnIsTheTablesBalance) {
  for (const Calculator* c : Calculators()) {
    SCOPED_TRACE(c->key);
    if (c->table == 0) {
      EXPECT_EQ(c->balanceColumn, -1);
      continue;
    }
    ASSERT_GE(c->balanceColumn, 0);
    ASSERT_LT(static_cast<std::size_t>(c->balanceColumn), c->columns.size());
    std::string title = c->columns[static_cast<std::size_t>(c->balanceColumn)];
    for (char& ch : title) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_NE(title.find("balance"), std::string::npos) << title;
  }
}

TEST(Declarations, KeysAreUniqueAndNameTheBoxesOfTheirForm) {
  std::set<std::string> keys;
  for (const Calculator* c : Calculators()) {
    SCOPED_TRACE(c->key);
    EXPECT_TRUE(keys.insert(c->key).second);
    EXPECT_EQ(FindCalculator(c->key), c);
    const InputForm& form = c->form();
    std::set<std::string> fieldKeys;
    for (const FieldSpec& f : form.fields) {
      if (f.key) {
        EXPECT_TRUE(fieldKeys.insert(f.key).second) << f.key;
      }
    }
    // Every box that is a flag has a key, and the key is a flag of the
    // command line.
    std::set<std::string> flags;
    for (const FlagUsage& flag : CalculatorFlags(*c)) flags.insert(flag.flag);
    for (std::size_t i : c->FlagFields()) {
      ASSERT_LT(i, form.fields.size());
      ASSERT_TRUE(form.fields[i].key) << form.fields[i].id;
      EXPECT_TRUE(flags.count(std::string("--") + form.fields[i].key)) << form.fields[i].key;
    }
    std::set<std::string> outcomes;
    for (const Outcome& o : c->outcomes) {
      EXPECT_TRUE(outcomes.insert(o.key).second) << o.key;
      EXPECT_EQ(c->FindOutcome(o.key), &o);
    }
    EXPECT_FALSE(c->outcomes.empty());
    EXPECT_FALSE(c->offers.empty());
  }
}

TEST(Declarations, LabelsAreTheTemplatesLabelsOfTheirBoxes) {
  for (const Calculator* c : Calculators()) {
    SCOPED_TRACE(c->key);
    const DialogTemplate* input = FindDialogTemplate(InputResource(*c));
    ASSERT_NE(input, nullptr);
    for (const FieldSpec& f : c->form().fields) {
      SCOPED_TRACE(f.id);
      const ControlTemplate* box = Control(*input, f.id);
      ASSERT_NE(box, nullptr) << "no box of that id in the input dialog";
      EXPECT_EQ(box->kind, ControlKind::Edit);
      if (*f.label) {
        EXPECT_EQ(LabelOf(*input, *box), f.label);
      }
    }
  }
}

TEST(Declarations, ColumnsAreTheTitlesAboveTheTable) {
  for (const Calculator* c : Calculators()) {
    if (c->table == 0) continue;
    SCOPED_TRACE(c->key);
    const DialogTemplate* schedule = FindDialogTemplate(c->schedule.resource);
    ASSERT_NE(schedule, nullptr);
    const ControlTemplate* table = Control(*schedule, c->table);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->kind, ControlKind::ListBox);
    EXPECT_EQ(TitlesAbove(*schedule, *table),
              std::vector<std::string>(c->columns.begin(), c->columns.end()));
  }
}

// An account's schedule dialog, opened by the resource its declaration
// names, shows that declaration (its table, its PDF, its inputs) and runs
// that declaration's mechanism: the two it is given are one account's.
TEST(Declarations, EveryAccountsScheduleShowsTheDeclarationThatOpensIt) {
  int accounts = 0;
  for (const Calculator* c : Calculators()) {
    if (c->schedule.resource == 0) continue;
    SCOPED_TRACE(c->key);
    const std::unique_ptr<Dialog> d = MakeDialog(c->schedule.resource, nullptr);
    ASSERT_NE(d, nullptr);
    const auto* schedule = dynamic_cast<const AccountScheduleDialog*>(d.get());
    if (!schedule) continue;
    ++accounts;
    EXPECT_EQ(&schedule->Declaration(), c);
    EXPECT_EQ(&schedule->Calculator().form, &c->form());
  }
  EXPECT_EQ(accounts, 7);
}

// The worked figures of each calculator, by key, and where its schedule or
// result boxes show each outcome: the box, and for a table the cell of its
// last row (or the sum of a column, for what it earned).
struct Shown {
  const char* outcome;
  int box;
  int column = 0;                // the cell of a table row; 0 for a result box
  bool sum = false;              // the column's sum over the rows
  double scale = 1;              // the box shows the outcome divided by this (years of months)
  const char* worked = nullptr;  // the worked value as the box shows it, where known
};

struct Worked {
  const char* key;
  std::map<std::string, std::string> texts;
  std::vector<Shown> shown;
};

const std::vector<Worked>& WorkedFigures() {
  static const std::vector<Worked> all{
      {"savings",
       {{"balance", "1000"}, {"rate", "5"}, {"deposit", "100"}, {"tax", "28"}, {"years", "3"}},
       {{"balance", 101, 2}, {"earned", 101, 1, true}}},
      {"cd",
       {{"rate", "6"}, {"months", "3"}, {"balance", "10000"}},
       {{"balance", 101, 3, false, 1, "10150.75"}, {"earned", 101, 1, true}}},
      {"fund",
       {{"deposit", "100"}, {"balance", "1000"}, {"rate", "10"}, {"tax", "15"}, {"years", "3"}},
       {{"balance", 102, 3, false, 1, "5358.33"}, {"earned", 102, 2, true}}},
      {"ira",
       {{"contribution", "2000"}, {"balance", "1000"}, {"rate", "8"}, {"years", "3"}},
       {{"balance", 102, 3, false, 1, "8012.22"}, {"earned", 102, 2, true}}},
      {"401k",
       {{"contribution", "100"},
        {"rate", "8"},
        {"limit", "150"},
        {"periods", "12"},
        {"match", "50"},
        {"years", "3"},
        {"balance", "1000"}},
       {{"balance", 102, 4}, {"earned", 102, 3, true}}},
      {"defcomp",
       {{"balance", "1000"},
        {"deferral", "200"},
        {"periods", "26"},
        {"rate", "10"},
        {"years", "3"}},
       {{"balance", 101, 3}, {"earned", 101, 2, true}}},
      {"payout",
       {{"balance", "100000"}, {"rate", "6"}, {"payout", "10000"}, {"inflation", "3"}},
       {{"years", 103, 0, false, 1, "15"}, {"balance", 101, 3}, {"earned", 101, 2, true}}},
      {"allocation",
       {{"rate1", "8"}, {"share1", "60"}, {"rate2", "4"}, {"share2", "40"}},
       {{"rate", 101, 0, false, 1, "6.40"}}},
      {"loan",
       {{"rate", "8"}, {"amount", "100000"}, {"month", "1"}, {"term", "360"}, {"year", "1995"}},
       {{"payment", 106, 0, false, 1, "733.77"}}},
      {"amortization",
       {{"rate", "8"}, {"amount", "100000"}, {"month", "1"}, {"term", "360"}, {"year", "1995"}},
       {{"months", 106, 0, false, 1, "360"}, {"interest", 107}, {"last-payment", 108}}},
      {"comparison",
       {{"rate", "8"},
        {"amount", "100000"},
        {"month", "1"},
        {"term", "360"},
        {"year", "1995"},
        {"monthly", "100"},
        {"monthly-month", "1"},
        {"monthly-year", "1995"}},
       {{"interest-saved", 111}, {"months-saved", 106, 0, false, 12}}},
      {"qualifier",
       {{"income", "60000"}, {"debt", "300"}, {"ratio", ".36"}, {"rate", "8"}, {"term", "30"}},
       {{"max-loan", 108}, {"price-5", 109}, {"price-20", 110}, {"payment", 106}}},
  };
  return all;
}

std::vector<std::string> TextsOf(const Calculator& c, const Worked& w) {
  const InputForm& form = c.form();
  std::vector<std::string> texts(form.fields.size());
  for (const auto& [key, text] : w.texts) {
    const int i = form.KeyIndex(key);
    EXPECT_GE(i, 0) << key;
    if (i >= 0) texts[static_cast<std::size_t>(i)] = text;
  }
  return texts;
}

// The screen's items by box: "<id>\t<text>" a line.
std::map<int, std::vector<std::string>> ScreenItems(const std::string& screen) {
  std::map<int, std::vector<std::string>> items;
  std::istringstream lines(screen);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t tab = line.find('\t');
    items[std::stoi(line.substr(0, tab))].push_back(line.substr(tab + 1));
  }
  return items;
}

std::vector<std::string> Cells(const std::string& item) {
  std::vector<std::string> cells;
  std::istringstream in(item);
  for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
  return cells;
}

TEST(Declarations, EveryOutcomeIsWhatTheScheduleShows) {
  std::set<std::string> covered;
  for (const Worked& w : WorkedFigures()) {
    SCOPED_TRACE(w.key);
    const Calculator* c = FindCalculator(w.key);
    ASSERT_NE(c, nullptr);
    covered.insert(w.key);
    const std::vector<std::string> texts = TextsOf(*c, w);
    const std::vector<bool> given(texts.size(), false);
    const CalculatorRun run = c->run(texts, given, ReportKind::Screen, {});
    ASSERT_TRUE(run.refusals.empty()) << run.refusals.front();
    const auto items = ScreenItems(run.output);
    std::set<std::string> outcomes;
    for (const Shown& s : w.shown) {
      SCOPED_TRACE(s.outcome);
      outcomes.insert(s.outcome);
      const Outcome* outcome = c->FindOutcome(s.outcome);
      ASSERT_NE(outcome, nullptr);
      const std::optional<double> value = outcome->value(texts);
      ASSERT_TRUE(value.has_value());
      ASSERT_TRUE(items.count(s.box)) << "the screen shows no box " << s.box;
      const std::vector<std::string>& box = items.at(s.box);
      ASSERT_FALSE(box.empty());
      if (s.sum) {
        double sum = 0;
        for (const std::string& row : box) sum += std::stod(Cells(row).at(s.column));
        // Each cell is rounded to the cent that it shows.
        EXPECT_NEAR(*value, sum, 0.005 * static_cast<double>(box.size())) << "sum of column";
        continue;
      }
      const std::string cell = Cells(box.back()).at(s.column);
      if (s.worked) {
        EXPECT_EQ(cell, s.worked);
      }
      EXPECT_NEAR(*value / s.scale, std::stod(cell), 0.005) << cell;
    }
    // Every outcome the calculator declares is held to its screen here.
    for (const Outcome& o : c->outcomes) EXPECT_TRUE(outcomes.count(o.key)) << o.key;

    // The CSV header is the declared columns.
    std::vector<std::string> header;
    for (const char* title : c->columns) header.push_back(CsvTitle(title));
    const std::string csv = CsvFromScreen(*c, run.output);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n") + 2), CsvRecord(header));
  }
  for (const Calculator* c : Calculators()) EXPECT_TRUE(covered.count(c->key)) << c->key;
}

// Every list box a schedule shows is its table or one of its declared
// boxes, each under (or beside) the titles the template gives it, one title
// a cell: a document made from the declaration leaves no figure out.
TEST(Declarations, EveryBoxOfTheScheduleIsDeclaredWithItsTitles) {
  for (const Worked& w : WorkedFigures()) {
    const Calculator* c = FindCalculator(w.key);
    ASSERT_NE(c, nullptr);
    if (c->table == 0) continue;
    SCOPED_TRACE(w.key);
    const DialogTemplate* schedule = FindDialogTemplate(c->schedule.resource);
    ASSERT_NE(schedule, nullptr);
    const std::vector<std::string> texts = TextsOf(*c, w);
    const CalculatorRun run =
        c->run(texts, std::vector<bool>(texts.size()), ReportKind::Screen, {});
    ASSERT_TRUE(run.refusals.empty());
    std::set<int> declared{c->table};
    for (const TitledBox& b : c->boxes) {
      SCOPED_TRACE(b.id);
      EXPECT_TRUE(declared.insert(b.id).second);
      const ControlTemplate* box = Control(*schedule, b.id);
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->kind == ControlKind::ListBox || box->kind == ControlKind::OneLineList);
      const std::vector<std::string> titles(b.titles.begin(), b.titles.end());
      const std::vector<std::string> above = TitlesAbove(*schedule, *box);
      if (titles.size() == 1 && above != titles) {
        EXPECT_EQ(LabelOf(*schedule, *box), titles.front());
      } else {
        EXPECT_EQ(above, titles);
      }
    }
    for (const auto& [id, rows] : ScreenItems(run.output)) {
      SCOPED_TRACE(id);
      EXPECT_TRUE(declared.count(id)) << "a box the declaration leaves out";
      if (id == c->table) continue;
      for (const TitledBox& b : c->boxes)
        if (b.id == id) {
          for (const std::string& row : rows) EXPECT_EQ(Cells(row).size(), b.titles.size()) << row;
        }
    }
  }
}

TEST(Declarations, RefusedFiguresHaveNoOutcome) {
  // Every calculator but the allocation refuses a rate above its bound; the
  // allocation refuses shares above 100 in all.
  for (const Worked& w : WorkedFigures()) {
    SCOPED_TRACE(w.key);
    const Calculator* c = FindCalculator(w.key);
    std::vector<std::string> texts = TextsOf(*c, w);
    const InputForm& form = c->form();
    const int rate = form.KeyIndex(std::string(w.key) == "allocation" ? "share1" : "rate");
    ASSERT_GE(rate, 0);
    texts[static_cast<std::size_t>(rate)] = "999";
    const std::vector<bool> given(texts.size(), false);
    ASSERT_FALSE(c->run(texts, given, ReportKind::Screen, {}).refusals.empty());
    for (const Outcome& o : c->outcomes) EXPECT_FALSE(o.value(texts).has_value()) << o.key;
  }
}

}  // namespace
}  // namespace tb
