// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Under a language that writes numbers with a decimal comma, every
// calculator's stored file, saved report and printed report are the bytes
// they are in the C locale: the program takes the C number format back where
// it starts, after the toolkit has taken the user's locale. A comma would
// be refused when the stored file is read back into its boxes, and "7.5"
// would be read as 7.
#include <sys/stat.h>

#include <clocale>
#include <cstdio>
#include <filesystem>

#include "app/quenlo_app.h"
#include "gui/every_calculator.h"
#include "gui/test_support.h"
#include "output/save_dialog.h"

namespace tb {
namespace {

namespace fs = std::filesystem;
using test::Calculator;
using test::Calculators;
using test::FileText;

constexpr char kCommaLocale[] = "de_DE.UTF-8";
constexpr char kReport[] = "report.txt";

// What one calculator writes: its stored file, its saved and printed report.
struct Written {
  std::string stored, saved, printed;
};

class CommaLocale : public test::PrintingFixture {
 protected:
  void SetUp() override {
    PrintingFixture::SetUp();
    top_ = fs::current_path();
    umask(022);
    ConfirmPrintAndName(kReport);
  }
  void TearDown() override {
    fs::current_path(top_);
    std::setlocale(LC_ALL, "C");
    PrintingFixture::TearDown();
  }

  // Types the figures, accepts them, saves and prints the schedule, in a
  // folder of its own.
  Written Write(const Calculator& calc, const std::string& folder) {
    fs::create_directories(top_ / folder);
    fs::current_path(top_ / folder);
    std::unique_ptr<Dialog> input = calc.input();
    input->Create();
    for (const FieldSpec& field : calc.form.fields) input->SetEditText(field.id, "");
    for (const auto& [id, text] : calc.typed) input->SetEditText(id, text);
    if (calc.calculateButton != 0) input->Command(calc.calculateButton);
    input->Command(kIdOk);
    printed.clear();
    if (calc.schedule) {
      std::unique_ptr<Dialog> schedule = calc.schedule();
      schedule->Create();
      if (calc.saveButton != 0) schedule->Command(calc.saveButton);
      if (calc.printButton != 0) schedule->Command(calc.printButton);
    } else if (calc.printButton != 0) {
      input->Command(calc.printButton);
    }
    Written w{FileText(calc.form.storedFile), FileText(kReport), printed};
    fs::current_path(top_);
    return w;
  }

  fs::path top_;
};

TEST_F(CommaLocale, StoredFilesAndReportsAreWrittenWithADecimalPoint) {
  // Reports and stored files give figures with two decimals, and the loan's
  // and the qualifier's typed figures have a point: a comma, or a figure
  // read only to its point, shows in the bytes.
  std::vector<Written> inC;
  for (const Calculator& calc : Calculators())
    inC.push_back(Write(calc, std::string("C-") + calc.name));

  if (std::setlocale(LC_ALL, kCommaLocale) == nullptr)
    GTEST_SKIP() << kCommaLocale << " is not installed here (scripts/install-deps makes it)";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.2f", 7.5);
  ASSERT_STREQ(probe, "7,50") << "the locale writes numbers with a comma";

  // As the program starts: the toolkit's application has taken the user's
  // locale (above); the program's application object comes next.
  QuenloApp app("Tallybrook 1.6");
  for (std::size_t i = 0; i < Calculators().size(); ++i) {
    const Calculator& calc = Calculators()[i];
    SCOPED_TRACE(calc.name);
    const Written w = Write(calc, std::string("de-") + calc.name);
    ASSERT_FALSE(inC[i].stored.empty());
    EXPECT_EQ(w.stored, inC[i].stored);
    EXPECT_EQ(w.saved, inC[i].saved);
    EXPECT_EQ(w.printed, inC[i].printed);
  }
  EXPECT_TRUE(messages.empty()) << messages.front();
}

}  // namespace
}  // namespace tb
