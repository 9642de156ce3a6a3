// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "accounts/todays_money_dialog.h"

#include "accounts/todays_money.h"
#include "controls/placement.h"
#include "storage/transfer_record.h"

namespace tb {
namespace {

// Asks for a yearly inflation rate in one edit box, whose record is shared by every opening of the
// dialog. The constructor overwrites that record with the offered text. CanClose checks the text
// in the box, while Rate parses the record and gives no value for a text the rule refuses.
TransferRecord& TodaysMoneyXfer() {
  static TransferRecord record({11});
  return record;
}

}  // namespace

TodaysMoneyDial::TodaysMoneyDial(QWidget* parent, const std::string& offered)
    : Dialog(parent, kResource, &TodaysMoneyXfer()),
      accept_(this, kIdOk, 19, 20, 21),
      cancel_(this, kIdCancel, 16, 17, 18) {
  TodaysMoneyXfer().SetText(0, offered);
  DeclareEdit(kRateEdit, 11, kRateFilter);
}

void TodaysMoneyDial::SetupWindow() { PlaceOnDesktop(*this, 40, -40); }

std::optional<double> TodaysMoneyDial::Rate() const {
  double rate = 0;
  if (!ParseInflation(TodaysMoneyXfer().Text(0), &rate)) return std::nullopt;
  return rate;
}

bool TodaysMoneyDial::CanClose() {
  if (!Dialog::CanClose()) return false;
  const std::string text = EditText(kRateEdit);
  double rate = 0;
  // Blank has to pass before the check, which would call it NoRate; Rate then returns nullopt for
  // it.
  if (text.empty()) return true;
  switch (CheckInflation(text, &rate)) {
    case InflationCheck::Taken:
      return true;
    case InflationCheck::NoRate:
      ShowMessage(kTodaysMoneyRefused);
      return false;
    case InflationCheck::Overflows:
      ShowMessage(kTodaysMoneyOverflows);
      return false;
  }
  return false;
}

}  // namespace tb
