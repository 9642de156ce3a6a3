// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Renders dialogs to PNG files for a look at them without a display:
//   render_dialogs OUTDIR [-style NAME] [--dark]
// (--dark: in Fusion, the user's style, with a dark palette as a dark desktop
// theme gives it)
// writes launcher.png, splash.png, print.png, save.png and the loan
// amortization's loan.png, term_help.png, days_help.png, schedule.png and
// schedule_end.png (the worked 360-payment loan, its first and last rows) and
// comparison.png (the same loan with 100 a month of additional principal),
// the certificate of deposit's, mutual fund's and IRA's cd.png,
// cd_schedule.png, cd_schedule_end.png, fund.png, fund_schedule.png, ira.png
// and ira_schedule.png; the home loan qualifier's qualifier.png (the worked figures
// calculated) and qualifier_help.png; the asset allocation's allocation.png
// and the retirement accounts' k401.png, k401_schedule.png, payout.png,
// payout_schedule.png, defcomp.png and defcomp_schedule.png (worked figures),
// save_folder_message.png (what Save says of a name that is a folder),
// about.png, and help.png and help_end.png (the help text beside the tool,
// its first and last lines); the chart of every schedule at its worked
// figures, chart_*.png (the amortization's also with 100 a month of
// additional principal), and the file-name dialog of a chart's Save,
// chart_save.png; the savings account's savings.png and savings_schedule.png
// (30 years); and every dialog that a calculator's declaration names, as its
// key gives it, declared/KEY_input.png and declared/KEY_schedule.png, over
// the figures left in its record by the renders before; and the answers to
// the questions asked in reverse: solve_target.png (the target of "Solve
// for Monthly deposit…" at the savings account's worked figures, and
// solve_target_days.png, of the loan's longest box name), what_if.png (the
// what-if grid's ranges over the worked loan's rate and amount, and
// what_if_one_box.png, over its rate alone),
// what_if_grid.png (the grid of its monthly payment), what_if_grid_large.png
// (a grid of 77 rates by 21 amounts, larger than most screens) and
// what_if_grid_screen.png (that grid's window on the screen, at its size
// and place there), and loan_box_menu.png and what_if_grid_menu.png (the
// context menus of the loan's rate box and of the grid's table).
// The screen is Qt's offscreen one unless QT_QPA_PLATFORM names another
// (offscreen:configfile=FILE gives a screen of FILE's size).
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "accounts/acct401k.h"
#include "accounts/acct401k_input_dialog.h"
#include "accounts/acct401k_schedule_dialog.h"
#include "accounts/asset_allocation.h"
#include "accounts/asset_allocation_dialog.h"
#include "accounts/cd.h"
#include "accounts/cd_input_dialog.h"
#include "accounts/cd_schedule_dialog.h"
#include "accounts/defcomp.h"
#include "accounts/defcomp_input_dialog.h"
#include "accounts/defcomp_schedule_dialog.h"
#include "accounts/fund.h"
#include "accounts/fund_input_dialog.h"
#include "accounts/fund_schedule_dialog.h"
#include "accounts/ira.h"
#include "accounts/ira_input_dialog.h"
#include "accounts/ira_schedule_dialog.h"
#include "accounts/payout.h"
#include "accounts/payout_input_dialog.h"
#include "accounts/payout_schedule_dialog.h"
#include "accounts/savings.h"
#include "accounts/savings_input_dialog.h"
#include "accounts/savings_schedule_dialog.h"
#include "accounts/todays_money_dialog.h"
#include "app/quenlo_tdlg_client.h"
#include "app/sdi_dec_frame.h"
#include "app/splash.h"
#include "calculators/calculators.h"
#include "calculators/grid.h"
#include "calculators/solver.h"
#include "loans/amort_schedule_dialog.h"
#include "loans/days_help_dialog.h"
#include "loans/loan_amort_dialog.h"
#include "loans/loan_calculators.h"
#include "loans/loan_input.h"
#include "loans/loan_qual_dialog.h"
#include "loans/loan_qualifier.h"
#include "loans/max_help_dialog.h"
#include "loans/more_dialog.h"
#include "loans/term_help_dialog.h"
#include "output/chart_dialog.h"
#include "output/chart_replace_dialog.h"
#include "output/chart_save_dialog.h"
#include "output/pdf_report_dialogs.h"
#include "output/print_dialog.h"
#include "output/save_dialog.h"
#include "planning/compare_dialog.h"
#include "planning/grid_window_dialog.h"
#include "planning/solve_menu_dialog.h"
#include "planning/solve_target_dialog.h"
#include "planning/what_if_dialog.h"
#include "platform/dialog_classes.h"
#include "platform/edit.h"
#include "platform/list_box.h"
#include "platform/look.h"
#include "platform/seams.h"
#include "shell/about_dialog.h"
#include "shell/helpbox_dialog.h"
#include "tools/dark_palette.h"

namespace {

void Save(QWidget& w, const QString& path) {
  w.show();
  QApplication::processEvents();
  QImage shot = w.grab().toImage();
  // Twice the size, without smoothing, to see the pixels.
  shot = shot.scaled(shot.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (!shot.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  w.hide();
}

// The window as the screen shows it: the screen's whole area, the window at
// its size and place, the desktop around it a plain teal.
void SaveOnScreen(QWidget& w, const QString& path) {
  w.show();
  QApplication::processEvents();
  const QRect screen = w.screen()->geometry();
  QImage shot(screen.size(), QImage::Format_RGB32);
  shot.fill(QColor(0, 128, 128));
  QPainter painter(&shot);
  painter.drawPixmap(w.frameGeometry().topLeft() - screen.topLeft(), w.grab());
  painter.end();
  if (!shot.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  w.hide();
}

// The context menu of `target` as a right click opens it, twice its size.
void RenderMenu(QWidget& target, const QString& path) {
  QTimer::singleShot(0, [path] {
    if (QWidget* menu = QApplication::activePopupWidget()) {
      QImage shot = menu->grab().toImage();
      shot = shot.scaled(shot.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
      if (!shot.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      menu->close();
    }
  });
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), target.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&target, &click);
}

// Builds dialog `D` from resource `id`, lets `prepare` fill it, and saves it.
template <typename D>
void Render(int id, const QString& path, const std::function<void(D&)>& prepare = {}) {
  D d(nullptr, id);
  d.Create();
  if (prepare) prepare(d);
  Save(d, path);
}

// The message of a Save under a folder's name, built as the message box is.
void RenderSaveFailure(const QString& out) {
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                  "The schedule was not saved to the file \"..\": cannot create the file: it is "
                  "a folder.",
                  QMessageBox::Ok);
  for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
  Save(box, out + "/save_folder_message.png");
}

void RenderLoanDialogs(const QString& out) {
  // rate, amount, month, term, year, monthly, one-time, annual, their months
  // and years, payment, days: the order of the record.
  tb::LoanAmortXfer().SetAll(
      {"8", "100000", "1", "360", "1995", "", "", "", "", "", "", "", "", "", "733.77", ""});
  Render<tb::LoanAmort>(3, out + "/loan.png");
  Render<tb::term_help>(17, out + "/term_help.png");
  Render<tb::days_help>(18, out + "/days_help.png");
  {
    tb::AmortSchedule d(nullptr, 15);
    d.Create();
    Save(d, out + "/schedule.png");
    d.TableControl(101)->scrollToBottom();
    Save(d, out + "/schedule_end.png");
  }
  tb::LoanAmortXfer().SetText(tb::loan_field::kMonthly, "100");
  tb::LoanAmortXfer().SetText(tb::loan_field::kMonthlyMonth, "1");
  tb::LoanAmortXfer().SetText(tb::loan_field::kMonthlyYear, "1995");
  Render<tb::more>(12, out + "/comparison.png");
}

// The certificate of deposit, the mutual fund and the IRA with their worked
// figures; the certificate's schedule also with its 60-month table, first and
// last rows.
void RenderCdFundIraDialogs(const QString& out) {
  auto typed = [](tb::Dialog& d, const std::vector<std::pair<int, const char*>>& boxes) {
    for (const auto& [id, text] : boxes) d.SetEditText(id, text);
  };
  Render<tb::CD>(10, out + "/cd.png", [&](tb::CD& d) {
    typed(d, {{101, "10000"}, {102, "60"}, {103, "6"}});
  });
  tb::CDXfer().SetAll({"6", "60", "10000"});
  {
    tb::CDSchedule d(nullptr, 11);
    d.Create();
    Save(d, out + "/cd_schedule.png");
    d.TableControl(101)->scrollToBottom();
    Save(d, out + "/cd_schedule_end.png");
  }
  Render<tb::fund>(5, out + "/fund.png", [&](tb::fund& d) {
    typed(d, {{101, "30"}, {102, "100"}, {103, "10"}, {104, "15"}, {105, "1000"}});
  });
  tb::fundXfer().SetAll({"100", "1000", "10", "15", "30"});
  Render<tb::fundschedule>(6, out + "/fund_schedule.png");
  Render<tb::ira>(21, out + "/ira.png", [&](tb::ira& d) {
    typed(d, {{104, "30"}, {105, "2000"}, {101, "8"}, {107, "1000"}});
  });
  tb::iraXfer().SetAll({"2000", "1000", "8", "30"});
  Render<tb::iraschedule>(22, out + "/ira_schedule.png");
}

void RenderQualifierDialogs(const QString& out) {
  // debt, 5% price, income, rate, term, loan, payment, PITI, ratio, 20% price.
  tb::loanqualXfer().SetAll({"300", "", "60000", "8", "30", "", "", "", ".36", ""});
  Render<tb::loanqual>(30, out + "/qualifier.png",
                       [](tb::loanqual& d) { d.Command(tb::loanqual::kCalculate); });
  Render<tb::maxhelp>(31, out + "/qualifier_help.png");
}

void RenderRetirementDialogs(const QString& out) {
  // Rates 8 and 4 at 60 and 40 percent: the overall rate 6.40.
  Render<tb::DCasset>(20, out + "/allocation.png", [](tb::DCasset& d) {
    const int ids[] = {106, 108, 102, 109};
    const char* texts[] = {"8", "60", "4", "40"};
    for (int i = 0; i < 4; ++i) d.SetEditText(ids[i], texts[i]);
    d.Command(tb::kAllocationCalculate);
  });
  tb::acct401kXfer().SetAll({"100", "8", "150", "12", "50", "3", "1000"});
  Render<tb::acct401k>(23, out + "/k401.png");
  Render<tb::schd401k>(24, out + "/k401_schedule.png");
  tb::payoutXfer().SetAll({"100000", "6", "10000", "3"});
  Render<tb::payout>(25, out + "/payout.png");
  Render<tb::payschd>(26, out + "/payout_schedule.png");
  tb::Defcmp_dataXfer().SetAll({"1000", "200", "26", "10", "3"});
  Render<tb::Defcmp_data>(1, out + "/defcomp.png");
  Render<tb::DefcompSch>(2, out + "/defcomp_schedule.png");
}

// The chart window of schedule `D` (resource `id`) over its current record,
// opened as a double click on its first row opens it.
template <typename D>
void RenderChart(int id, const QString& path) {
  D schedule(nullptr, id);
  schedule.Create();
  tb::SetModalRunner([&](tb::Dialog& d) {
    d.Create();
    if (d.ResourceId() == tb::ChartDialog::kResource) {
      d.show();
      QApplication::processEvents();
      if (!d.grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      // And the picture that its Save writes.
      QString picture = path;
      picture.replace(".png", "_saved.png");
      if (!static_cast<tb::ChartDialog&>(d).Picture().save(picture))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(picture));
    }
    return 2;
  });
  // The table is the list box with the most rows.
  tb::ListBox* list = nullptr;
  for (tb::ListBox* box : schedule.template findChildren<tb::ListBox*>())
    if (!list || box->count() > list->count()) list = box;
  if (list && list->count() > 0) emit list->itemDoubleClicked(list->item(0));
  tb::SetModalRunner([](tb::Dialog& d) {
    d.Create();
    return 2;
  });
}

void RenderCharts(const QString& out) {
  Render<tb::SaveChartDial>(41, out + "/chart_save.png", [](tb::SaveChartDial& d) {
    d.SetEditText(tb::SaveChartDial::kNameEdit, "chart.png");
  });
  Render<tb::SavePdfDial>(
      tb::SavePdfDial::kResource, out + "/pdf_save.png",
      [](tb::SavePdfDial& d) { d.SetEditText(tb::SaveDial::kNameEdit, "plan"); });
  {
    tb::ReplaceChartDial d(nullptr, tb::ReplaceChartDial::kResource, "charts/loan.png");
    d.Create();
    Save(d, out + "/chart_replace.png");
  }
  // Small figures: an IRA of 3 years and nothing else, a CD's gains of
  // cents, a savings account of one year, a fund that loses.
  tb::iraXfer().SetAll({"", "", "", "3"});
  RenderChart<tb::iraschedule>(22, out + "/chart_ira_small.png");
  tb::CDXfer().SetAll({"1", "12", "100"});
  RenderChart<tb::CDSchedule>(11, out + "/chart_cd_small.png");
  tb::SaveXfer().SetAll({"1000", "5", "100", "", "1"});
  RenderChart<tb::SaveSchedule>(9, out + "/chart_savings_one_row.png");
  tb::LoanAmortXfer().SetAll(
      {"8", "1000", "1", "1", "1995", "", "", "", "", "", "", "", "", "", "1006.67", ""});
  RenderChart<tb::AmortSchedule>(15, out + "/chart_loan_one_row.png");
  tb::SaveXfer().SetAll({"1000", "5", "100", "", "10"});
  RenderChart<tb::SaveSchedule>(9, out + "/chart_savings.png");
  RenderChart<tb::CDSchedule>(11, out + "/chart_cd.png");
  RenderChart<tb::fundschedule>(6, out + "/chart_fund.png");
  RenderChart<tb::iraschedule>(22, out + "/chart_ira.png");
  RenderChart<tb::schd401k>(24, out + "/chart_k401.png");
  RenderChart<tb::payschd>(26, out + "/chart_payout.png");
  RenderChart<tb::DefcompSch>(2, out + "/chart_defcomp.png");
  tb::LoanAmortXfer().SetAll(
      {"8", "100000", "1", "360", "1995", "", "", "", "", "", "", "", "", "", "733.77", ""});
  RenderChart<tb::AmortSchedule>(15, out + "/chart_loan.png");
  tb::LoanAmortXfer().SetText(tb::loan_field::kMonthly, "100");
  tb::LoanAmortXfer().SetText(tb::loan_field::kMonthlyMonth, "1");
  tb::LoanAmortXfer().SetText(tb::loan_field::kMonthlyYear, "1995");
  RenderChart<tb::AmortSchedule>(15, out + "/chart_loan_additional.png");
}

// The target dialog, the grid's ranges and the grid window, over the
// savings account's and the loan's worked figures.
void RenderSolving(const QString& out) {
  using namespace tb;
  const std::vector<std::string> savings = {"1000", "5", "100", "", "30"};
  const auto deposit = static_cast<std::size_t>(SaveForm().FieldIndex(102));
  {
    SolveTargetDialog d(nullptr, BoxName(SaveForm().fields[deposit]),
                        SolveChoices(SaveForm(), deposit), savings);
    Save(d, out + "/solve_target.png");
  }
  std::vector<std::string> loan(LoanAmortForm().fields.size());
  loan[loan_field::kRate] = "8";
  loan[loan_field::kAmount] = "100000";
  loan[loan_field::kFirstMonth] = "1";
  loan[loan_field::kTerm] = "360";
  loan[loan_field::kFirstYear] = "1995";
  {
    WhatIfDialog d(nullptr, LoanAmortForm(), loan, static_cast<int>(loan_field::kRate));
    Save(d, out + "/what_if.png");
    d.ColumnsOn()->setChecked(false);
    Save(d, out + "/what_if_one_box.png");
  }
  const std::vector<GridAxis> axes = {{loan_field::kRate, 6, 10, 0.5},
                                      {loan_field::kAmount, 80000, 120000, 10000}};
  GridShown shown;
  shown.title = "Monthly payment by Interest rate and Amount of loan";
  shown.rowName = "Interest rate";
  shown.columnName = "Amount of loan";
  shown.kind = FieldKind::Money;
  shown.grid = ComputeGrid(kLoanDeclaration, loan, kLoanDeclaration.outcomes[0], axes);
  shown.markedRow = 4;
  shown.markedColumn = 2;
  {
    GridWindow window(nullptr, std::move(shown));
    Save(window, out + "/what_if_grid.png");
    RenderMenu(*window.Table(), out + "/what_if_grid_menu.png");
  }
  {
    const auto days = static_cast<std::size_t>(loan_field::kDays);
    SolveTargetDialog d(nullptr, BoxName(LoanAmortForm().fields[days]),
                        SolveChoices(LoanAmortForm(), days), loan);
    Save(d, out + "/solve_target_days.png");
  }
  GridShown large;
  large.title = "Monthly payment by Interest rate and Amount of loan";
  large.rowName = "Interest rate";
  large.columnName = "Amount of loan";
  large.grid =
      ComputeGrid(kLoanDeclaration, loan, kLoanDeclaration.outcomes[0],
                  {{loan_field::kRate, 1, 20, 0.25}, {loan_field::kAmount, 50000, 250000, 10000}});
  large.markedRow = 28;
  large.markedColumn = 5;
  large.calculator = &kLoanDeclaration;
  large.texts = loan;
  large.axes = {loan_field::kRate, loan_field::kAmount};
  GridWindow window(nullptr, std::move(large));
  Save(window, out + "/what_if_grid_large.png");
  SaveOnScreen(window, out + "/what_if_grid_screen.png");
  LoanAmortXfer().SetAll(
      {"8", "100000", "1", "360", "1995", "", "", "", "", "", "", "", "", "", "733.77", ""});
  LoanAmort input(nullptr, 3);
  input.Create();
  input.show();
  RenderMenu(*input.EditControl(103), out + "/loan_box_menu.png");
}

// The question of "Show in today's money…", every account schedule shown in
// today's money at 3 % over the figures its record holds, todays_money.png
// and todays_money_KEY.png, and the savings account's chart with its dashed
// line, chart_savings_today.png.
void RenderTodaysMoney(const QString& out) {
  {
    tb::TodaysMoneyDial d(nullptr, "3");
    d.Create();
    Save(d, out + "/todays_money.png");
  }
  for (const tb::Calculator* c : tb::Calculators()) {
    if (!c->todaysMoney || c->schedule.resource == 0) continue;
    std::unique_ptr<tb::Dialog> d = tb::MakeDialog(c->schedule.resource, nullptr);
    auto* schedule = dynamic_cast<tb::AccountScheduleDialog*>(d.get());
    if (!schedule) continue;
    schedule->Create();
    schedule->ShowWith(tb::ReportOptions{3.0});
    Save(*schedule, out + "/todays_money_" + c->key + ".png");
    if (std::string(c->key) != "savings") continue;
    tb::SetModalRunner([&](tb::Dialog& chart) {
      chart.Create();
      if (chart.ResourceId() == tb::ChartDialog::kResource) {
        chart.show();
        QApplication::processEvents();
        chart.grab().save(out + "/chart_savings_today.png");
      }
      return 2;
    });
    if (tb::ListBox* table = schedule->TableControl(c->table); table && table->count() > 0)
      emit table->itemDoubleClicked(table->item(0));
    tb::SetModalRunner([](tb::Dialog& chart) {
      chart.Create();
      return 2;
    });
  }
}

// The window of scenarios side by side over the README's three plans,
// compare.png: two savings plans that retire at 60 and at 65, and an IRA.
void RenderCompare(const QString& out) {
  const QString folder = QDir::tempPath() + "/tallybrook-render-compare";
  QDir().mkpath(folder);
  const char* plans[][2] = {
      {"retire60.toml",
       "calculator = \"savings\"\nname = \"Retire at 60\"\n[inputs]\nbalance = \"25000\"\n"
       "rate = \"6.5\"\ndeposit = \"500\"\ntax = \"28\"\nyears = \"25\"\n"},
      {"retire65.toml",
       "calculator = \"savings\"\nname = \"Retire at 65\"\n[inputs]\nbalance = \"25000\"\n"
       "rate = \"6.5\"\ndeposit = \"500\"\ntax = \"28\"\nyears = \"30\"\n"},
      {"ira.toml",
       "calculator = \"ira\"\nname = \"IRA instead\"\n[inputs]\ncontribution = \"6000\"\n"
       "balance = \"25000\"\nrate = \"6.5\"\nyears = \"25\"\n"},
  };
  tb::CompareDial window(nullptr);
  window.Create();
  for (const auto& plan : plans) {
    QFile file(folder + "/" + plan[0]);
    if (file.open(QIODevice::WriteOnly)) file.write(plan[1]);
    file.close();
    window.AddScenario((folder + "/" + plan[0]).toStdString());
  }
  Save(window, out + "/compare.png");
  QDir(folder).removeRecursively();
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // "-style NAME" renders the dialogs in a style the user names; "--dark"
  // with a dark palette, as a dark desktop theme gives it, in the style
  // named or else Fusion.
  std::vector<char*> args;
  bool dark = false;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && std::string(argv[i]) == "--dark")
      dark = true;
    else
      args.push_back(argv[i]);
  }
  int count = static_cast<int>(args.size());
  std::string style = tb::RequestedStyle(count, args.data(), std::getenv("QT_STYLE_OVERRIDE"));
  static char styleFlag[] = "-style", fusion[] = "fusion";
  if (dark && style.empty()) {
    args.insert(args.end(), {styleFlag, fusion});
    count += 2;
    style = fusion;
  }
  args.push_back(nullptr);
  QApplication app(count, args.data());
  QApplication::setApplicationName("Tallybrook 1.6");  // the message box's title
  if (dark) QApplication::setPalette(tb::DarkDesktopPalette());
  tb::ApplyApplicationLook(style);
  std::setlocale(LC_NUMERIC, "C");  // as the program starts
  const QString out = count > 1 ? args[1] : ".";
  QDir().mkpath(out);
  tb::SetModalRunner([](tb::Dialog& d) {
    d.Create();
    return 2;
  });
  {
    tb::SDIDecFrame frame("Tallybrook 1.6");
    frame.SetupWindow();
    Save(frame, out + "/launcher.png");
  }
  Render<tb::splash>(13, out + "/splash.png");
  Render<tb::print>(27, out + "/print.png");
  Render<tb::SaveDial>(29, out + "/save.png", [](tb::SaveDial& d) {
    d.SetEditText(tb::SaveDial::kNameEdit, "savings.txt");
  });
  RenderLoanDialogs(out);
  RenderCdFundIraDialogs(out);
  RenderQualifierDialogs(out);
  RenderRetirementDialogs(out);
  RenderSaveFailure(out);
  Render<tb::about>(14, out + "/about.png");
  {
    // The viewer reads readme.txt from the working folder: the build tree's copy.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    tb::helpbox d(nullptr, 4);
    d.Create();
    Save(d, out + "/help.png");
    d.TableControl(tb::helpbox::kHelpList)->scrollToBottom();
    Save(d, out + "/help_end.png");
    QDir::setCurrent(previous);
  }
  RenderCharts(out);
  RenderSolving(out);
  tb::SaveXfer().SetAll({"1000", "5", "100", "", "30"});
  Render<tb::Save>(8, out + "/savings.png");
  Render<tb::SaveSchedule>(9, out + "/savings_schedule.png");
  RenderTodaysMoney(out);
  RenderCompare(out);
  QDir(out).mkpath("declared");
  for (const tb::Calculator* c : tb::Calculators()) {
    const std::pair<const tb::LauncherEntry&, const char*> dialogs[] = {{c->input, "_input"},
                                                                        {c->schedule, "_schedule"}};
    for (const auto& [entry, suffix] : dialogs) {
      if (entry.resource == 0) continue;
      std::unique_ptr<tb::Dialog> d = tb::MakeDialog(entry.resource, nullptr);
      d->Create();
      Save(*d, out + "/declared/" + c->key + suffix + ".png");
    }
  }
  return 0;
}
