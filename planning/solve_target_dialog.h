// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The target of "Solve for…": which outcome (the calculator's outcomes, the
// one most asked first) and the value it must reach (at least it) or keep to
// (at most it), opened with the outcome's value at the figures as they
// stand. A small dialog of the program's gray look, wide enough for its
// whole title; OK is there only while the value is a number. It solves
// nothing itself.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "planning/solve_menu_dialog.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace tb {

class SolveTargetDialog : public QDialog {
 public:
  // `texts` are the input dialog's boxes as they stand; `box` names the box.
  SolveTargetDialog(QWidget* parent, const std::string& box, std::vector<OutcomeChoice> choices,
                    std::vector<std::string> texts);

  QComboBox* OutcomeBox() const { return outcome_; }
  QLineEdit* ValueBox() const { return value_; }
  QDialogButtonBox* Buttons() const { return buttons_; }

  const OutcomeChoice& Choice() const;
  // The value typed, none where it is not a number.
  std::optional<double> Target() const;

 private:
  void ChoiceChanged();

  std::vector<OutcomeChoice> choices_;
  std::vector<std::string> texts_;
  QComboBox* outcome_;
  QLabel* goal_;
  QLineEdit* value_;
  QDialogButtonBox* buttons_;
};

}  // namespace tb
