// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// A list box whose items are tab-separated texts drawn in columns at tab
// stops given in dialog units. It shows rows; it computes none.
#pragma once

#include <QFrame>
#include <QListWidget>
#include <string>
#include <vector>

namespace tb {

// How far an item's text stands in from the left of its row, in pixels.
inline constexpr int kListTextIndent = 2;

// A column title above a list box: its words and where it stands, in
// pixels from the box's top-left corner (so above the box, at negative y).
struct ColumnHeading {
  QString text;
  QRect rect;
};

// What the dialogs ask of every list box, a scrolling table or a one-line box.
class ListBoxBase {
 public:
  virtual ~ListBoxBase() = default;
  virtual QWidget* Widget() = 0;
  virtual int Id() const = 0;
  virtual bool OneLine() const = 0;
  // The height of a row: a line of the list box's font.
  virtual int RowHeight() const = 0;
  // Takes the template's rectangle; a scrolling box keeps only the height of
  // its whole rows, as list boxes do.
  virtual void SetBoxGeometry(const QRect& rect) = 0;
  virtual void SetTabStops(std::vector<int> dialogUnits) = 0;
  virtual const std::vector<int>& TabStops() const = 0;
  virtual void AddString(const std::string& item) = 0;
  virtual void ClearList() = 0;
  virtual int GetCount() const = 0;
  virtual std::string GetString(int index) const = 0;
  std::vector<std::string> Items() const;
  // Where each tab-separated piece of `item` starts, in pixels from the
  // left of the text, with this font's widths: the column layout.
  virtual std::vector<int> ColumnStarts(const std::string& item) const = 0;

  // The titles of the columns above the box, left to right. A box with
  // titles is a table to a screen reader: a column per title, a cell per
  // column of each item.
  void SetColumnHeadings(std::vector<ColumnHeading> headings);
  const std::vector<ColumnHeading>& ColumnHeadings() const { return headings_; }
  // The texts of item `row` under each title: every tab-separated piece
  // goes to the title it is drawn under, without its blanks.
  std::vector<QString> CellTexts(int row) const;

  // A table titled by its own items, as the comparison's is: its first item
  // holds the column titles after an empty first piece, and each later item
  // starts with its row's title. A screen reader sees a column per title, a
  // row per later item with its first piece as the row's header, and a cell
  // for each of the other pieces.
  void SetTitledByItself();
  bool TitledByItself() const { return titledByItself_; }
  // Whether a screen reader sees the box as a table: titled above or by itself.
  bool IsTable() const { return !headings_.empty() || titledByItself_; }

  // Where item `row` is drawn, in the box's coordinates; empty when it is
  // out of sight.
  virtual QRect RowRect(int row) const = 0;
  // Where the text of an item starts, in pixels from the box's left edge.
  virtual int TextLeft() const = 0;
  virtual bool IsRowSelected(int row) const = 0;
  virtual void SelectRow(int row, bool select) = 0;
  // The item that keys move from, -1 for none.
  virtual int CurrentRow() const = 0;

 private:
  std::vector<ColumnHeading> headings_;
  bool titledByItself_ = false;
};

// Which child of the table a screen reader sees of `box` is the cell of
// row `row` under title `column`: the titles come first (row -1), then the
// cells row by row, in a table titled by itself each row's header (column
// -1) before its cells. A row is an item, or in a table titled by itself
// the item after it.
int ListBoxTableChild(const ListBoxBase& box, int row, int column);

// The column layout of `item` for a box with `font`, tab stops in dialog
// units and a base unit of `baseX` pixels.
std::vector<int> TabColumnStarts(const QFont& font, const std::vector<int>& tabStops, int baseX,
                                 const std::string& item);

class ListBox : public QListWidget, public ListBoxBase {
 public:
  // `baseX` is the dialog's horizontal base unit in pixels (one dialog unit
  // is baseX / 4 pixels); `oneLine` makes a box one item high without scroll bar.
  ListBox(QWidget* parent, int id, int baseX, bool oneLine);

  QWidget* Widget() override { return this; }
  int Id() const override { return id_; }
  bool OneLine() const override { return oneLine_; }
  int RowHeight() const override;
  void SetBoxGeometry(const QRect& rect) override;
  void SetTabStops(std::vector<int> dialogUnits) override;
  const std::vector<int>& TabStops() const override { return tabStops_; }
  void AddString(const std::string& item) override;
  void ClearList() override;
  int GetCount() const override { return count(); }
  std::string GetString(int index) const override;
  std::vector<int> ColumnStarts(const std::string& item) const override;
  QRect RowRect(int row) const override;
  int TextLeft() const override;
  bool IsRowSelected(int row) const override;
  void SelectRow(int row, bool select) override;
  int CurrentRow() const override { return currentRow(); }

 protected:
  // A table tells a screen reader of the current and selected item by its
  // cells; a plain list as the item view does.
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

 private:
  int id_;
  static constexpr int kRowPadding = 2;
  int baseX_;
  bool oneLine_;
  std::vector<int> tabStops_;
};

// A list box one item high without scroll bar, such as the launcher's clock:
// a plain framed widget that paints its item itself, looking as a one-line
// ListBox does, without the weight of an item view.
class OneLineListBox : public QFrame, public ListBoxBase {
 public:
  OneLineListBox(QWidget* parent, int id, int baseX);

  QWidget* Widget() override { return this; }
  int Id() const override { return id_; }
  bool OneLine() const override { return true; }
  int RowHeight() const override;
  void SetBoxGeometry(const QRect& rect) override { setGeometry(rect); }
  void SetTabStops(std::vector<int> dialogUnits) override;
  const std::vector<int>& TabStops() const override { return tabStops_; }
  void AddString(const std::string& item) override;
  void ClearList() override;
  int GetCount() const override { return static_cast<int>(items_.size()); }
  std::string GetString(int index) const override;
  std::vector<int> ColumnStarts(const std::string& item) const override;
  QRect RowRect(int row) const override {
    return row == 0 && !items_.empty() ? ItemRect() : QRect();
  }
  int TextLeft() const override { return ItemRect().left() + kListTextIndent; }
  bool IsRowSelected(int row) const override { return row == 0 && selected_; }
  void SelectRow(int row, bool select) override;
  int CurrentRow() const override { return items_.empty() ? -1 : 0; }
  // Where the shown item stands, in the box's own coordinates.
  QRect ItemRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A click on the item selects it, as in an item view.
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int id_;
  int baseX_;
  bool selected_ = false;
  std::vector<int> tabStops_;
  std::vector<std::string> items_;
};

}  // namespace tb
