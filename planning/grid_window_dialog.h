// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The what-if grid's window: the outcome's value in each cell, the first
// box's figures as the rows' headings and the second's as the columns', the
// cell of the figures as they stand in the input dialog marked. A cell whose
// figures the calculator's check refuses shows "-", explained under the
// table; where the present figures are not on the grid, the headings say
// where they fall among its rows and columns. Print, Save (as text) and Save
// CSV go the schedules' way (PrintReport, SaveReport: the print confirmation
// and the file-name dialog). Double-clicking a cell, Enter on it or the
// table's "Use this cell's figures" ends the window with that cell chosen.
// The window opens as large as its table and its title want, within the
// room its screen gives it; the table scrolls beyond, its buttons stay in
// sight.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculators/grid.h"
#include "calculators/grid_report.h"
#include "calculators/solver.h"
#include "output/report_document.h"

class QPushButton;
class QTableWidget;

namespace tb {

inline constexpr const char* kRefusedCell = "-";
inline constexpr const char* kUseCellMenuText = "&Use this cell's figures";

struct GridShown {
  std::string title;                  // "Monthly payment by Interest rate and Amount of loan"
  std::string rowName;                // the rows' box, "Interest rate"
  std::string columnName;             // the columns' box; empty for a grid of one box
  FieldKind kind = FieldKind::Money;  // what the cells are
  Grid grid;
  int markedRow = -1, markedColumn = -1;  // the present figures' cell; -1: not in the grid
  // Where the present figures fall that are not on the grid, in words
  // ("Interest rate as it stands, 8.25, lies between the rows 8.00 and
  // 8.50."); empty where they are on it.
  std::string placeNote;
  // The calculator and the box texts the grid is about, and the boxes that
  // vary (the rows', then the columns'), for its document.
  const Calculator* calculator = nullptr;
  const Outcome* outcome = nullptr;  // what the cells are, for its reports
  std::vector<std::string> texts;
  std::vector<std::size_t> axes;
  // The lender's terms that the cells follow, in the words of the
  // schedule's title; empty for the calculator's own figures.
  std::string terms;
};

class GridWindow : public QDialog {
 public:
  GridWindow(QWidget* parent, GridShown shown);

  QTableWidget* Table() const { return table_; }
  QPushButton* PrintButton() const { return print_; }
  QPushButton* SaveButton() const { return save_; }
  QPushButton* CsvButton() const { return csv_; }
  // The cell chosen (double-clicked, or Enter or the menu entry on the
  // current one), once the window has ended with one.
  std::optional<std::pair<int, int>> Chosen() const { return chosen_; }

  // What Save writes and Print prints, as `--grid ... --as save` writes it
  // (GridText): the title, the fixed inputs, the headings and the cells in
  // aligned columns, the mark's note under them.
  std::string TextReport() const;
  // What Save CSV writes: a heading line of the columns' figures, then a
  // line for each row, its figure first; refused cells are empty.
  std::string CsvReport() const;
  // What "Save as PDF…" writes (GridPdfDocument): the cells under their
  // headings, the inputs above them.
  ReportDocument Document() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::string CellText(std::size_t row, std::size_t column) const;
  void Choose(int row, int column);
  void SizeToScreen();
  GridReport Report() const;

  GridShown shown_;
  QTableWidget* table_;
  QPushButton* print_;
  QPushButton* save_;
  QPushButton* csv_;
  std::optional<std::pair<int, int>> chosen_;
};

}  // namespace tb
