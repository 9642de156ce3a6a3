// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/account_schedule_dialog.h"

#include "controls/placement.h"
#include "output/chart_dialog.h"
#include "output/report_dialogs.h"
#include "platform/list_box.h"

namespace tb {

AccountScheduleDialog::AccountScheduleDialog(QWidget* parent, int resourceId,
                                             const AccountCalculator& calculator)
    : Dialog(parent, resourceId),
      calculator_(calculator),
      close_(this, calculator.closeButton, 10, 11, 12),
      print_(this, kIdPrint, 22, 23, 24),
      save_(this, calculator.saveButton, 59, 60, 61) {
  OnCommand(kIdPrint, [this] { Print(); });
  OnCommand(calculator.saveButton, [this] { Save(); });
}

void AccountScheduleDialog::SetupWindow() {
  PlaceOnDesktop(*this, 0, calculator_.scheduleDy);
  for (const ScheduleListBox& box : calculator_.listBoxes) {
    if (ListBoxBase* list = ListBoxControl(box.id)) {
      list->ClearList();
      list->SetTabStops(box.tabStops);
    }
  }
  const ScheduleScreen screen = calculator_.screen(calculator_.xfer);
  for (const ScheduleListBox& box : calculator_.listBoxes) {
    if (ListBoxBase* list = ListBoxControl(box.id))
      for (const std::string& item : screen.Items(box.id)) list->AddString(item);
  }
  // The first box holds the figures.
  chart_ = screen.chart;
  const int table = calculator_.declaration.table;
  const int parameters = calculator_.listBoxes.front().id;
  const std::vector<std::string>& figures = screen.Items(parameters);
  NameChart(chart_, Template(), table, {{parameters, figures.empty() ? "" : figures.front()}});
  if (ListBox* rows = TableControl(table)) OfferChart(*this, *rows, [this] { return chart_; });
  // The dialog opens with the rows before the message.
  for (const std::string& message : screen.messages) ShowMessage(message);
}

void AccountScheduleDialog::Print() {
  PrintReport(*this, [this] { return calculator_.report(calculator_.xfer, ReportKind::Print); });
}

void AccountScheduleDialog::Save() {
  SaveReport(*this, [this] { return calculator_.report(calculator_.xfer, ReportKind::Save); });
}

}  // namespace tb
