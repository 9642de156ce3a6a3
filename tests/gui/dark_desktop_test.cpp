// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Every text can be read in the program's own look and in the user's style
// with a dark palette, as a dark desktop gives it: each label, box, list,
// button and table of every dialog stands out from what it is drawn on by
// at least 4.5:1, read from the pixels of its window. (The pictures of the
// bitmap buttons are drawn once a run from their own fixed colours, black
// words on a gray face, and take nothing from the palette; the launcher's
// two headings stand on the window's own face.)
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "accounts/todays_money_dialog.h"
#include "app/quenlo_tdlg_client.h"
#include "app/splash.h"
#include "calculators/calculators.h"
#include "calculators/grid.h"
#include "calculators/solver.h"
#include "gui/every_calculator.h"
#include "gui/test_support.h"
#include "gui/text_contrast.h"
#include "loans/days_help_dialog.h"
#include "loans/loan_calculators.h"
#include "loans/loan_qual_dialog.h"
#include "loans/loan_qualifier.h"
#include "loans/max_help_dialog.h"
#include "loans/term_help_dialog.h"
#include "output/chart_replace_dialog.h"
#include "output/chart_save_dialog.h"
#include "output/print_dialog.h"
#include "output/save_dialog.h"
#include "planning/grid_window_dialog.h"
#include "planning/solve_menu_dialog.h"
#include "planning/solve_target_dialog.h"
#include "planning/what_if_dialog.h"
#include "platform/dialog_classes.h"
#include "platform/look.h"
#include "shell/about_dialog.h"
#include "shell/helpbox_dialog.h"
#include "tools/dark_palette.h"

namespace tb {
namespace {

// The program's own look, and the user's Fusion on a dark desktop.
enum class Look { Own, UserDark };

void Apply(Look look) {
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setPalette(look == Look::UserDark ? DarkDesktopPalette()
                                                  : QApplication::style()->standardPalette());
  ApplyApplicationLook(look == Look::UserDark ? "fusion" : "");
}

class DarkDesktop : public test::SeamFixture {
 protected:
  void SetUp() override {
    SeamFixture::SetUp();
    ScriptModalRuns([](Dialog&) { return kIdCancel; });
    std::filesystem::copy_file(TB_HELP_TEXT, "readme.txt");
  }
  void TearDown() override {
    Apply(Look::Own);
    SeamFixture::TearDown();
  }

  // Every text of `window` shown, or a note of each that cannot be read.
  static void ExpectReadable(QWidget& window, const std::string& what) {
    SCOPED_TRACE(what);
    // Each window takes the look's face: ours, or the desktop's in the
    // user's style.
    EXPECT_EQ(window.palette().color(QPalette::Window).name().toStdString(),
              QApplication::palette().color(QPalette::Window).name().toStdString());
    window.show();
    QApplication::processEvents();
    int read = 0;
    for (QWidget* w : window.findChildren<QWidget*>()) {
      if (!w->isVisibleTo(&window)) continue;
      const std::optional<double> contrast = test::TextContrast(window, *w);
      if (!contrast) continue;
      ++read;
      EXPECT_GE(*contrast, test::kReadableContrast)
          << w->metaObject()->className() << " at " << w->x() << "," << w->y() << " "
          << w->objectName().toStdString();
    }
    EXPECT_GT(read, 0) << "no text read";
    window.hide();
  }

  static void ExpectReadable(Dialog& d, const std::string& what) {
    d.Create();
    ExpectReadable(static_cast<QWidget&>(d), what);
  }
};

const char* Name(Look look) { return look == Look::Own ? "own look" : "user's dark"; }

// Each calculator's input dialog with its worked figures typed (and
// calculated, where a button shows results), then each schedule over the
// figures that OK left in the records, its first row selected.
TEST_F(DarkDesktop, EveryDialogOfEveryCalculatorCanBeRead) {
  std::map<std::string, const test::Calculator*> worked;
  for (const test::Calculator& c : test::Calculators()) worked[c.name] = &c;
  for (Look look : {Look::Own, Look::UserDark}) {
    SCOPED_TRACE(Name(look));
    Apply(look);
    for (const Calculator* c : Calculators()) {
      if (c->input.resource == 0) continue;
      std::unique_ptr<Dialog> d = MakeDialog(c->input.resource, nullptr);
      d->Create();
      if (const test::Calculator* w = worked[c->key]) {
        for (const auto& [id, text] : w->typed) d->SetEditText(id, text);
        if (w->calculateButton) d->Command(w->calculateButton);
      }
      if (c->input.resource == kQualifierDeclaration.input.resource)
        d->Command(loanqual::kCalculate);
      ExpectReadable(*d, std::string(c->key) + " input");
      d->Command(kIdOk);
    }
    for (const Calculator* c : Calculators()) {
      if (c->schedule.resource == 0) continue;
      std::unique_ptr<Dialog> d = MakeDialog(c->schedule.resource, nullptr);
      d->Create();
      if (c->table)
        if (ListBox* table = d->TableControl(c->table); table && table->count() > 0)
          table->setCurrentRow(0);
      ExpectReadable(*d, std::string(c->key) + " schedule");
    }
  }
}

// The launcher, the dialogs that others open, and the questions asked in
// reverse: the target of a solve, the grid's ranges and the grid with its
// marked cell (not the current one, so that its own colours show).
TEST_F(DarkDesktop, TheLauncherAndEveryDialogOpenedFromADialogCanBeRead) {
  const std::vector<std::string> loan = {"8", "100000", "1", "360", "1995", "", "", "",
                                         "",  "",       "",  "",    "",     "", "", ""};
  for (Look look : {Look::Own, Look::UserDark}) {
    SCOPED_TRACE(Name(look));
    Apply(look);
    QuenloTDLGClient launcher(nullptr, 2000);
    ExpectReadable(launcher, "launcher");
    const std::pair<std::function<std::unique_ptr<Dialog>()>, const char*> nested[] = {
        {[] { return std::make_unique<splash>(nullptr, 13); }, "splash"},
        {[] { return std::make_unique<about>(nullptr, 14); }, "about"},
        {[] { return std::make_unique<helpbox>(nullptr, 4); }, "help"},
        {[] { return std::make_unique<print>(nullptr, 27); }, "print"},
        {[] { return std::make_unique<SaveDial>(nullptr, 29); }, "save"},
        {[] { return std::make_unique<term_help>(nullptr, 17); }, "term help"},
        {[] { return std::make_unique<days_help>(nullptr, 18); }, "days help"},
        {[] { return std::make_unique<maxhelp>(nullptr, 31); }, "qualifier help"},
        {[] { return std::make_unique<SaveChartDial>(nullptr, 41); }, "chart's file name"},
        {[] {
           return std::make_unique<ReplaceChartDial>(nullptr, ReplaceChartDial::kResource,
                                                     "charts/loan.png");
         },
         "chart's replace question"},
        {[] { return std::make_unique<TodaysMoneyDial>(nullptr, "3"); }, "today's money"},
    };
    for (const auto& [make, what] : nested) {
      std::unique_ptr<Dialog> d = make();
      if (auto* save = dynamic_cast<SaveDial*>(d.get())) {
        save->Create();
        save->SetEditText(SaveDial::kNameEdit, "savings.txt");
      }
      ExpectReadable(*d, what);
    }
    const auto rate = static_cast<std::size_t>(loan_field::kRate);
    SolveTargetDialog target(nullptr, BoxName(LoanAmortForm().fields[rate]),
                             SolveChoices(LoanAmortForm(), rate), loan);
    ExpectReadable(target, "solve target");
    WhatIfDialog ranges(nullptr, LoanAmortForm(), loan, static_cast<int>(rate));
    ExpectReadable(ranges, "what-if ranges");
    GridShown shown;
    shown.title = "Monthly payment by Interest rate and Amount of loan";
    shown.rowName = "Interest rate";
    shown.columnName = "Amount of loan";
    const std::vector<GridAxis> axes = {{loan_field::kRate, 7, 9, 1},
                                        {loan_field::kAmount, 90000, 110000, 10000}};
    shown.grid = ComputeGrid(kLoanDeclaration, loan, kLoanDeclaration.outcomes[0], axes);
    shown.markedRow = 1;
    shown.markedColumn = 1;
    GridWindow grid(nullptr, std::move(shown));
    grid.findChild<QTableWidget*>()->setCurrentCell(0, 0);
    ExpectReadable(grid, "what-if grid");
  }
}

// How far the text of `entry` stands out from the menu under it, read from
// the menu's pixels with its text and without.
double EntryContrast(QMenu& menu, QAction* entry) {
  const QRect area = menu.actionGeometry(entry);
  const QImage with = menu.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  const QString text = entry->text();
  entry->setText(QStringLiteral(" "));
  const QImage without = menu.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  entry->setText(text);
  double most = 1;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x)
      if (with.pixel(x, y) != without.pixel(x, y))
        most = std::max(most, test::Contrast(with.pixel(x, y), without.pixel(x, y)));
  return most;
}

// A menu entry that cannot be chosen looks it, in the program's own look
// (on a light desktop and on a dark one) and in the user's dark style: its
// text is still there, but far fainter than an entry that can be chosen.
TEST_F(DarkDesktop, ADisabledMenuEntryLooksDisabled) {
  const std::pair<std::function<void()>, const char*> looks[] = {
      {[] { Apply(Look::Own); }, "own look"},
      {[] {
         QApplication::setStyle(QStyleFactory::create("Fusion"));
         QApplication::setPalette(DarkDesktopPalette());
         ApplyApplicationLook();
       },
       "own look on a dark desktop"},
      {[] { Apply(Look::UserDark); }, "user's dark"},
  };
  for (const auto& [apply, what] : looks) {
    SCOPED_TRACE(what);
    apply();
    QMenu menu;
    QAction* enabled = menu.addAction(QStringLiteral("Sol&ve for Interest rate\u2026"));
    QAction* disabled = menu.addAction(QStringLiteral("Open as a &loan\u2026"));
    disabled->setEnabled(false);
    menu.ensurePolished();
    menu.adjustSize();
    const double can = EntryContrast(menu, enabled), cannot = EntryContrast(menu, disabled);
    EXPECT_GE(can, test::kReadableContrast);
    EXPECT_GT(cannot, 1.5) << "still there";
    EXPECT_LT(cannot, can / 2) << can;
  }
}

// The launcher's column headings are words on the window's own face: no
// box of another gray around them, in either look, and the words read.
TEST_F(DarkDesktop, TheLaunchersHeadingsStandOnTheWindowsOwnFace) {
  for (Look look : {Look::Own, Look::UserDark}) {
    SCOPED_TRACE(Name(look));
    Apply(look);
    QuenloTDLGClient launcher(nullptr, 2000);
    launcher.Create();
    launcher.show();
    QApplication::processEvents();
    const QImage shot = launcher.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = shot.devicePixelRatio();
    const QRgb face = launcher.palette().color(QPalette::Window).rgb();
    for (int id :
         {QuenloTDLGClient::kEnterDataHeading, QuenloTDLGClient::kDisplayScheduleHeading}) {
      SCOPED_TRACE(id);
      const QWidget* heading = launcher.Control(id);
      const QRect r(heading->mapTo(&launcher, QPoint(0, 0)) * scale, heading->size() * scale);
      int edge = 0, off = 0;
      double words = 1;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
          const QRgb pixel = shot.pixel(x, y);
          if (x == r.left() || x == r.right() || y == r.top() || y == r.bottom()) {
            ++edge;
            off += pixel != face;
          }
          words = std::max(words, test::Contrast(pixel, face));
        }
      EXPECT_GT(edge, 0);
      EXPECT_EQ(off, 0) << "pixels of the heading's edge off the window's face";
      EXPECT_GE(words, test::kReadableContrast);
    }
    launcher.hide();
  }
}

}  // namespace
}  // namespace tb
