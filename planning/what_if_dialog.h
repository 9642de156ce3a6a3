// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// "What-if grid…" of an input dialog: `WhatIfDialog` asks for the outcome
// and one or two boxes with their ranges (opened with ranges around each
// box's present figure; both held to what the box takes), then the grid is
// computed on every processor the program may run on, with a progress window
// that can cancel it once it takes longer than half a second, and shown in
// the grid window (grid_window_dialog.h); Cancel in the progress window
// returns to the ranges. Choosing a cell there puts its figures into the
// input dialog's boxes, as typed. The ranges of OK last for the session: the
// window opens again for the same form with the outcome, the boxes and the
// ranges last used (the outcome named by its key, so that it is the same
// one with the lender's terms and without them; the first where it is not
// offered).
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "calculators/grid.h"
#include "calculators/solver.h"
#include "planning/solve_menu_dialog.h"
#include "platform/resource.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace tb {

// The range a grid over box `field` starts from, around `text`, its present
// figure: a percent 2 either side in steps of 0.5, a fraction 0.1 either side
// in steps of 0.02, a count (a term) four steps of a sixth of it up to it
// (10 to 30 by 5 for 30), a calendar month over the year, a calendar year 5
// either side, money 20 % either side in 10 steps; never below 0, and moved
// or cut to lie within `range`, what the box's check admits.
GridAxis DefaultAxis(const FieldSpec& field, std::size_t index, const std::string& text,
                     const FieldRange& range);

// The boxes of `form` in the order in which `tmpl`, its dialog, shows them;
// those it does not show after them, in the form's order.
std::vector<std::size_t> BoxesInDialogOrder(const InputForm& form, const DialogTemplate& tmpl);

// Forgets the ranges last used with every form (for a test's fresh start).
void ForgetWhatIfRanges();

class WhatIfDialog : public QDialog {
 public:
  // `first` is the box whose menu opened it (-1: none), the rows' box unless
  // it is one of the two boxes last used; `order`, the boxes as the input
  // dialog shows them (empty: the form's order).
  // `terms`: the lender's terms that the figures follow (LenderTermsOf),
  // whose outcomes it offers; none: the calculators' own.
  WhatIfDialog(QWidget* parent, const InputForm& form, std::vector<std::string> texts, int first,
               std::vector<std::size_t> order = {}, const LenderTerms* terms = nullptr);

  QComboBox* OutcomeBox() const { return outcome_; }
  struct AxisRow {
    QComboBox* box = nullptr;
    QLineEdit *from = nullptr, *to = nullptr, *step = nullptr;
  };
  const AxisRow& Rows() const { return axes_[0]; }
  const AxisRow& Columns() const { return axes_[1]; }
  QCheckBox* ColumnsOn() const { return columnsOn_; }
  QDialogButtonBox* Buttons() const { return buttons_; }

  const OutcomeChoice& Choice() const;
  // The axes as typed, none where a range is not one (a character the box
  // does not take, a figure off its steps, FROM above TO, a step of 0, the
  // same box twice, more than kMostGridCells cells, FROM or TO beyond what
  // the box's check admits); `why` says why.
  std::optional<std::vector<GridAxis>> Axes(std::string* why = nullptr) const;

 protected:
  // OK keeps the outcome, the boxes and their ranges for the next time.
  void done(int result) override;

 private:
  void FillBoxes();
  void BoxChanged(int axis);
  void Check();

  const InputForm& form_;
  std::vector<std::string> texts_;
  std::vector<std::size_t> order_;
  std::vector<OutcomeChoice> choices_;
  QComboBox* outcome_;
  AxisRow axes_[2];
  QLabel* columnsLabel_;
  QCheckBox* columnsOn_;
  QLabel* cells_;
  QDialogButtonBox* buttons_;
};

// The grid of `outcome` at `texts` over `axes` (by `evaluate` where it is
// given), off the window's thread; a progress window shows once it takes
// longer than half a second, and its Cancel gives none. Where no thread can
// start (`threads` starts them), the grid is computed on the window's own,
// without its progress.
std::optional<Grid> ComputeGridWithProgress(QWidget* parent, const Calculator& calculator,
                                            const std::vector<std::string>& texts,
                                            const Outcome& outcome,
                                            const std::vector<GridAxis>& axes,
                                            const Threads& threads = {},
                                            const OutcomeEvaluator& evaluate = {});

// The whole action: asks, computes (asking again where the progress is
// cancelled), shows the grid, and puts the figures of the chosen cell into
// the boxes. `first`: the box whose menu opened it; `threads`, those that
// compute the grid.
void OpenWhatIfGrid(InputFormDialog& dialog, int first, const Threads& threads = {});

}  // namespace tb
