// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// What a screen reader sees of a list box with column titles above it: a
// table with a column per title, a row per item and a cell for each, the
// titles as its column headers. Of a box titled by itself (the comparison):
// a column per title of its first item, a row per later item, each row's
// first piece as its header. It reads the box as it is at each question
// and changes nothing in it but the selection a reader asks for.
#pragma once

#include <QAccessibleWidget>
#include <map>
#include <vector>

namespace tb {

class ListBoxBase;

class ListBoxTable : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  ListBoxTable(QWidget* widget, ListBoxBase* box);
  ~ListBoxTable() override;
  ListBoxTable(const ListBoxTable&) = delete;
  ListBoxTable& operator=(const ListBoxTable&) = delete;

  ListBoxBase& Box() const { return *box_; }

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::Role role() const override { return QAccessible::Table; }
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override;
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int row) const override;
  bool selectRow(int row) override;
  bool selectColumn(int) override { return false; }
  bool unselectRow(int row) override;
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

  // The words of the cell of `row` under title `column`; row -1 is the
  // title itself, column -1 (titled by itself) the row's header.
  QString CellText(int row, int column) const;
  // Where that cell is drawn, in the screen's coordinates; empty out of sight.
  QRect CellRect(int row, int column) const;
  // The item of `row`: the same, or the next in a box titled by itself.
  int ItemOf(int row) const;
  // The first column a row has: -1 for its header in a box titled by itself.
  int FirstColumn() const;

 private:
  // The cell of `row` under title `column`; row -1 is the title itself.
  QAccessibleInterface* Cell(int row, int column) const;
  // The pieces of item `item` without their blanks.
  std::vector<QString> Pieces(int item) const;
  void ForgetCells() const;

  ListBoxBase* box_;
  mutable std::map<int, QAccessible::Id> cells_;  // by child index
};

}  // namespace tb
