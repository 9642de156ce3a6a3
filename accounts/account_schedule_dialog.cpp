// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/account_schedule_dialog.h"

#include <QLabel>
#include <QMenu>
#include <algorithm>

#include "accounts/todays_money.h"
#include "accounts/todays_money_dialog.h"
#include "controls/placement.h"
#include "output/chart_dialog.h"
#include "output/pdf_report_dialogs.h"
#include "output/report_dialogs.h"
#include "output/report_inputs.h"
#include "platform/context_menu.h"
#include "platform/list_box.h"
#include "platform/resource.h"
#include "storage/figures.h"

namespace tb {
namespace {

// The width of the "Today's money" column in dialog units.
constexpr int kTodaysColumnUnits = 62;

}  // namespace

// Both references are kept, not copied, so the declaration and the calculator must outlive the
// dialog. The close and save ids come from the calculator, which lets one class serve templates
// whose save button is 103 or 104.
AccountScheduleDialog::AccountScheduleDialog(QWidget* parent, int resourceId,
                                             const tb::Calculator& declaration,
                                             const AccountCalculator& calculator)
    : Dialog(parent, resourceId),
      declaration_(declaration),
      calculator_(calculator),
      close_(this, calculator.closeButton, 10, 11, 12),
      print_(this, kIdPrint, 22, 23, 24),
      save_(this, calculator.saveButton, 59, 60, 61) {
  OnCommand(kIdPrint, [this] { Print(); });
  OnCommand(calculator.saveButton, [this] { Save(); });
}

void AccountScheduleDialog::SetupWindow() {
  PlaceOnDesktop(*this, 0, calculator_.scheduleDy);
  Fill(true);
  const int table = declaration_.table;
  // The menu entries are added here and not in Fill, which runs again whenever the options change.
  // Their functions read chart_ and the record when called, so they follow a later ShowWith.
  if (ListBox* rows = TableControl(table)) {
    OfferChart(*this, *rows, [this] { return chart_; });
    OfferPdf(*this, *rows, [this] { return Document(); });
    AddContextMenuEntry(*rows, {kTodaysMoneyMenuText, {}, [this] { AskTodaysMoney(); }});
    AddContextMenuEntry(*rows, {kSaveWithInputsMenuText, {}, [this] { SaveWithInputs(); }});
  }
}

// Rebuilds the lists, the chart and the layout from the record and options_, so a caller sets
// options_ first.
void AccountScheduleDialog::Fill(bool messages) {
  const int table = declaration_.table;
  for (const ScheduleListBox& box : calculator_.listBoxes) {
    if (ListBoxBase* list = ListBoxControl(box.id)) {
      list->ClearList();
      // The stops are copied because the stop for today's money belongs to this fill alone; the
      // calculator's own list stays as declared.
      std::vector<int> stops = box.tabStops;
      // The table's own columns, then today's money where the table ended.
      if (box.id == table && options_.todayAt) {
        const ControlTemplate* t = nullptr;
        for (const ControlTemplate& c : Template().controls)
          if (c.id == table) t = &c;
        // The width is the template's, not that of the widget, which Lay may have widened, so
        // filling again gives the same stop: a table 300 units wide puts it at 294.
        if (t) stops.push_back(t->w - 6);
      }
      list->SetTabStops(stops);
    }
  }
  const ScheduleScreen screen = calculator_.screen(calculator_.xfer, options_);
  for (const ScheduleListBox& box : calculator_.listBoxes) {
    if (ListBoxBase* list = ListBoxControl(box.id))
      for (const std::string& item : screen.Items(box.id)) list->AddString(item);
  }
  // The first box holds the figures.
  chart_ = screen.chart;
  // Relies on the calculator declaring its parameter box first, and at least one box, since
  // front() of an empty vector is undefined.
  const int parameters = calculator_.listBoxes.front().id;
  const std::vector<std::string>& figures = screen.Items(parameters);
  NameChart(chart_, Template(), table, {{parameters, figures.empty() ? "" : figures.front()}});
  // Lay comes before the rule's text because it creates rule_, which stays null until today's
  // money is first shown.
  Lay();
  if (rule_) rule_->setText(QString::fromStdString(screen.rule));
  // The dialog opens with the rows before the message; showing them again
  // in other money says it no more.
  if (messages)
    for (const std::string& message : screen.messages) ShowMessage(message);
}

// Without today's money the window stands as its template made it; with it,
// the table grows by the column, the controls right of the table move on by
// as much, and the column's title and the rule's line stand in labels of
// their own.
void AccountScheduleDialog::Lay() {
  const int table = declaration_.table;
  QWidget* rows = Control(table);
  if (!rows) return;
  // An empty places_ means that the window was never widened, so there is nothing to put back and
  // the template's layout stays untouched.
  if (places_.empty()) {
    if (!options_.todayAt) return;
    // The places are recorded before the two labels exist, so the loop below that moves the
    // controls never shifts the labels themselves.
    frame_ = QRect(QPoint(0, 0), size());
    for (QObject* o : children())
      if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) places_[w] = w->geometry();
    const ControlTemplate* t = nullptr;
    const ControlTemplate* parameters = nullptr;
    int headingY = 0;
    for (const ControlTemplate& c : Template().controls) {
      if (c.id == table) t = &c;
      if (c.id == calculator_.listBoxes.front().id) parameters = &c;
    }
    if (!t || !parameters) return;
    // The last text control that starts below the top of the parameter row and ends above the
    // table gives its height on the page to the new title; with none, headingY stays 0.
    for (const ControlTemplate& c : Template().controls)
      if (c.kind == ControlKind::Text && c.y + c.h <= t->y && c.y > parameters->y) headingY = c.y;
    title_ = new QLabel(QString::fromUtf8(kTodaysMoneyTitle), this);
    title_->setGeometry(DialogUnitsToPixels(t->x + t->w - 5, headingY, kTodaysColumnUnits, 10));
    rule_ = new QLabel(this);
    rule_->setObjectName("todays-money-rule");
    rule_->setGeometry(
        DialogUnitsToPixels(parameters->x, parameters->y + parameters->h, parameters->w, 9));
    if (QWidget* box = Control(parameters->id)) rule_->setFont(box->font());
    title_->setFont(font());
  }
  const bool on = options_.todayAt.has_value();
  const int extra = on ? DialogUnitsToPixels(0, 0, kTodaysColumnUnits, 0).width() : 0;
  const QRect table0 = places_[rows];
  // Each place is worked out from the recorded one, so repeated calls don't add up, and an extra
  // of 0 restores the template. With a table at pixel 10, 200 wide, and an extra of 90, the table
  // becomes 290 wide and a button at 215 moves to 305.
  for (auto& [w, place] : places_) {
    QRect r = place;
    if (w == rows)
      r.setWidth(place.width() + extra);
    else if (place.left() >= table0.right())
      r.translate(extra, 0);
    w->setGeometry(r);
  }
  setFixedSize(frame_.width() + extra, frame_.height());
  title_->setVisible(on);
  rule_->setVisible(on);
}

void AccountScheduleDialog::ShowWith(const ReportOptions& options) {
  options_ = options;
  Fill(false);
}

void AccountScheduleDialog::AskTodaysMoney() {
  // The figure shown now, else the pay-out's own inflation, else nothing.
  std::string offered;
  if (options_.todayAt)
    offered = Format("%.2f", *options_.todayAt);
  else if (calculator_.inflationField >= 0)
    offered = calculator_.xfer.Text(static_cast<std::size_t>(calculator_.inflationField));
  TodaysMoneyDial ask(this, offered);
  if (ask.Execute() != kIdOk) return;
  ReportOptions options = options_;
  options.todayAt = ask.Rate();
  ShowWith(options);
}

ReportDocument AccountScheduleDialog::Document() const {
  const ScheduleScreen screen = calculator_.screen(calculator_.xfer, options_);
  ReportDocument document = DocumentOf(
      declaration_, RecordTexts(calculator_.xfer, calculator_.form.fields.size()),
      ScreenReport(calculator_, screen), screen.messages,
      options_.todayAt ? std::vector<std::string>{kTodaysMoneyTitle} : std::vector<std::string>{});
  // The chart kept by Fill is used instead of screen.chart because NameChart has been applied to
  // it; one without x values is left out.
  if (!chart_.x.empty()) document.chart = chart_;
  return document;
}

void AccountScheduleDialog::Print() {
  PrintReport(*this,
              [this] { return calculator_.report(calculator_.xfer, ReportKind::Print, options_); });
}

void AccountScheduleDialog::Save() {
  SaveReport(*this,
             [this] { return calculator_.report(calculator_.xfer, ReportKind::Save, options_); });
}

// The block of inputs is appended to the same report that Save writes, with the texts gathered in
// the order of the form's fields.
void AccountScheduleDialog::SaveWithInputs() {
  SaveReport(*this, [this] {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < calculator_.form.fields.size(); ++i)
      texts.push_back(calculator_.xfer.Text(i));
    return calculator_.report(calculator_.xfer, ReportKind::Save, options_) +
           InputsBlock(declaration_, texts, options_);
  });
}

}  // namespace tb
