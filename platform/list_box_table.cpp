// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/list_box_table.h"

#include <algorithm>

#include "platform/list_box.h"

namespace tb {
namespace {

// A cell of the table, or (row -1) the title of a column. It holds only
// where it stands and reads the box each time it is asked.
class ListBoxCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  ListBoxCell(ListBoxTable* table, int row, int column)
      : table_(table), row_(row), column_(column) {}

  int Row() const { return row_; }
  int Column() const { return column_; }

  // A cell can outlive the row or column it was made for, for instance after the box is cleared,
  // so its place is checked against the table's present size. Column -1 passes only in a box
  // titled by itself, where FirstColumn() is -1.
  bool isValid() const override {
    return table_->isValid() && column_ >= table_->FirstColumn() &&
           column_ < table_->columnCount() && row_ < table_->rowCount();
  }
  // A cell has no QObject behind it, so Qt cannot find it through one; Cell() registers it by hand
  // instead.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_->window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return table_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override {
    return row_ < 0      ? QAccessible::ColumnHeader
           : column_ < 0 ? QAccessible::RowHeader
                         : QAccessible::Cell;
  }
  // The cast picks the address of the second base, which differs from that of the cell itself; a
  // bare `this` would hand out the wrong pointer.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  // The validity check must come before CellText(), which indexes the columns of a box titled from
  // above without a bounds check of its own.
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    return table_->CellText(row_, column_);
  }

  QRect rect() const override { return isValid() ? table_->CellRect(row_, column_) : QRect(); }

  QAccessible::State state() const override {
    QAccessible::State s;
    // Column titles are neither selectable nor focusable, so they keep the empty state.
    if (row_ < 0 || !isValid()) return s;
    const ListBoxBase& box = table_->Box();
    const int item = table_->ItemOf(row_);
    s.selectable = true;
    s.focusable = true;
    s.selected = box.IsRowSelected(item);
    // Only the first cell of the current row claims the focus, the same one that focusChild()
    // returns for a row.
    s.focused =
        column_ == table_->FirstColumn() && box.CurrentRow() == item && table_->state().focused;
    if (box.RowRect(item).isEmpty()) s.offscreen = true;
    return s;
  }

  bool isSelected() const override { return row_ >= 0 && table_->isRowSelected(row_); }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    if (row_ < 0 || column_ < 0) return {};
    return {table_->cellAt(-1, column_)};
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override {
    // FirstColumn() is 0 in a box titled from above, whose rows have no header.
    if (row_ < 0 || column_ < 0 || table_->FirstColumn() == 0) return {};
    return {table_->cellAt(row_, -1)};
  }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return table_; }

 private:
  ListBoxTable* table_;
  int row_;
  int column_;
};

}  // namespace

ListBoxTable::ListBoxTable(QWidget* widget, ListBoxBase* box)
    : QAccessibleWidget(widget, QAccessible::Table), box_(box) {}

// The cells point back to this table without owning it, so they must go before it does.
ListBoxTable::~ListBoxTable() { ForgetCells(); }

void* ListBoxTable::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// Row -1, the titles, thus becomes item 0 in a box titled by itself, but -1, no item, in one
// titled from above.
int ListBoxTable::ItemOf(int row) const { return box_->TitledByItself() ? row + 1 : row; }

int ListBoxTable::FirstColumn() const { return box_->TitledByItself() ? -1 : 0; }

// Empty pieces are kept, so that a piece's position still tells its column: an item of tab, A,
// tab, B gives "", "A", "B". An item that exists yields at least one piece.
std::vector<QString> ListBoxTable::Pieces(int item) const {
  std::vector<QString> pieces;
  if (item < 0 || item >= box_->GetCount()) return pieces;
  const std::string text = box_->GetString(item);
  for (const QString& p :
       QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).split('\t'))
    pieces.push_back(p.simplified());
  return pieces;
}

int ListBoxTable::columnCount() const {
  // The first piece stands over the row headers and is no column: three pieces make two columns.
  // An empty box has no pieces, and max() turns the -1 into 0.
  if (box_->TitledByItself()) return std::max(0, static_cast<int>(Pieces(0).size()) - 1);
  return static_cast<int>(box_->ColumnHeadings().size());
}

int ListBoxTable::rowCount() const {
  return box_->TitledByItself() ? std::max(0, box_->GetCount() - 1) : box_->GetCount();
}

// With two columns and three rows this is 2 + 3 * 2 = 8 in a box titled from above, and 2 + 3 * 3
// = 11 in one titled by itself.
int ListBoxTable::childCount() const {
  // The titles, then each row: its header where it has one, and its cells.
  return columnCount() + rowCount() * (columnCount() - FirstColumn());
}

// The inverse of ListBoxTableChild(); the two must change together. With two columns in a box
// titled by itself, index 6 gives row (6 - 2) / 3 = 1 and column (6 - 2) % 3 - 1 = 0. Without
// columns or headers childCount() is 0, so the range check returns before a division by zero.
QAccessibleInterface* ListBoxTable::child(int index) const {
  const int columns = columnCount();
  if (index < 0 || index >= childCount()) return nullptr;
  if (index < columns) return Cell(-1, index);
  const int perRow = columns - FirstColumn();
  return Cell((index - columns) / perRow, (index - columns) % perRow + FirstColumn());
}

QString ListBoxTable::CellText(int row, int column) const {
  if (!box_->TitledByItself())
    return row < 0 ? columnDescription(column)
                   : box_->CellTexts(row)[static_cast<std::size_t>(column)];
  // Piece 0 is the row's header, hence column + 1; row -1 reads the titles' item. An item with
  // fewer pieces than there are titles leaves its last cells empty.
  const std::vector<QString> pieces = Pieces(ItemOf(row));
  const auto at = static_cast<std::size_t>(column + 1);
  return at < pieces.size() ? pieces[at] : QString();
}

QRect ListBoxTable::CellRect(int row, int column) const {
  const QWidget* w = box_->Widget();
  const std::vector<ColumnHeading>& titles = box_->ColumnHeadings();
  const auto c = static_cast<std::size_t>(column);
  // Titles from above stand outside the rows and have rectangles of their own, so they need no
  // visible row.
  if (!box_->TitledByItself() && row < 0)
    return QRect(w->mapToGlobal(titles[c].rect.topLeft()), titles[c].rect.size());
  const QRect line = box_->RowRect(ItemOf(row));
  if (line.isEmpty()) return {};
  // A column reaches from where its title starts to where the next one
  // does; the first and the last reach to the ends of the row.
  std::vector<int> starts;
  if (box_->TitledByItself()) {
    // Its titles' item gives every column its place (the row's header first).
    const std::string titleItem = box_->GetString(0);
    for (int x : box_->ColumnStarts(titleItem)) starts.push_back(box_->TextLeft() + x);
  } else {
    for (const ColumnHeading& t : titles) starts.push_back(t.rect.left());
  }
  // In a box titled by itself the header's column -1 becomes place 0, in line with the first entry
  // of `starts`.
  const auto k = static_cast<std::size_t>(column - FirstColumn());
  if (k >= starts.size()) return {};
  const int left = k == 0 ? line.left() : std::max(line.left(), starts[k]);
  // `right` is exclusive, while QRect::right() is the last pixel inside, hence the + 1. For a row
  // 200 wide from x = 1 and starts 3, 60 and 120, the cells span 1 to 60, 60 to 120 and 120 to
  // 201. A column starting past the row's end would get a negative width, which max() below makes
  // 0.
  const int right =
      k + 1 < starts.size() ? std::min(line.right() + 1, starts[k + 1]) : line.right() + 1;
  return QRect(w->mapToGlobal(QPoint(left, line.top())),
               QSize(std::max(0, right - left), line.height()));
}

int ListBoxTable::indexOfChild(const QAccessibleInterface* child) const {
  const auto* cell = dynamic_cast<const ListBoxCell*>(child);
  // A cell of another table has a row and column too, but they say nothing about this one.
  if (!cell || cell->parent() != this) return -1;
  return ListBoxTableChild(*box_, cell->Row(), cell->Column());
}

// The point is in screen coordinates, as CellRect()'s result is. FirstColumn() also serves as the
// first row, as both are -1 in a box titled by itself; the corner at row -1, column -1 is passed
// over because it is no child.
QAccessibleInterface* ListBoxTable::childAt(int x, int y) const {
  const QPoint at(x, y);
  // The rows of items; in a box titled by itself its titles' item too.
  for (int row = FirstColumn(); row < rowCount(); ++row)
    for (int column = columnCount() - 1; column >= FirstColumn(); --column)
      if ((row >= 0 || column >= 0) && CellRect(row, column).contains(at)) return Cell(row, column);
  return nullptr;
}

QAccessibleInterface* ListBoxTable::focusChild() const {
  const int item = box_->CurrentRow();
  if (!state().focused || item < 0) return nullptr;
  if (box_->TitledByItself() && item == 0) return Cell(-1, 0);
  // ItemOf(0) is the item of the first row, 1 or 0, so subtracting it turns an item back into its
  // row.
  return Cell(item - ItemOf(0), FirstColumn());
}

QAccessibleInterface* ListBoxTable::cellAt(int row, int column) const {
  if (row < -1 || row >= rowCount() || column < FirstColumn() || column >= columnCount() ||
      (row < 0 && column < 0))
    return nullptr;
  return Cell(row, column);
}

// Cells are made on demand and kept by child index, so that asking twice gives the same object.
// The map holds ids, not pointers: an id whose interface is gone yields null, and a new cell takes
// its place. An index depends on the column count: in a box titled by itself, 3 is row 0, column 0
// with two columns, but row 0's header with three.
QAccessibleInterface* ListBoxTable::Cell(int row, int column) const {
  const int index = ListBoxTableChild(*box_, row, column);
  auto it = cells_.find(index);
  if (it != cells_.end())
    if (QAccessibleInterface* cell = QAccessible::accessibleInterface(it->second)) return cell;
  auto* cell = new ListBoxCell(const_cast<ListBoxTable*>(this), row, column);
  // Registering hands the cell to Qt's accessibility cache, which owns it from here on; it is
  // freed through its id, not with delete.
  cells_[index] = QAccessible::registerAccessibleInterface(cell);
  return cell;
}

void ListBoxTable::ForgetCells() const {
  for (const auto& [index, id] : cells_) QAccessible::deleteAccessibleInterface(id);
  cells_.clear();
}

QString ListBoxTable::columnDescription(int column) const {
  if (column < 0 || column >= columnCount()) return {};
  if (box_->TitledByItself()) return Pieces(0)[static_cast<std::size_t>(column + 1)];
  return box_->ColumnHeadings()[static_cast<std::size_t>(column)].text;
}

QString ListBoxTable::rowDescription(int row) const {
  if (!box_->TitledByItself() || row < 0 || row >= rowCount()) return {};
  // The range check ensures that the item exists, so front() has a piece to return.
  return Pieces(ItemOf(row)).front();
}

QList<int> ListBoxTable::selectedRows() const {
  QList<int> rows;
  for (int row = 0; row < rowCount(); ++row)
    if (box_->IsRowSelected(ItemOf(row))) rows << row;
  return rows;
}

// Row headers are left out, as in selectedCells(): one selected row of two columns counts 2 in
// either kind of box.
int ListBoxTable::selectedCellCount() const {
  return static_cast<int>(selectedRows().size()) * columnCount();
}

QList<QAccessibleInterface*> ListBoxTable::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  for (int row : selectedRows())
    for (int column = 0; column < columnCount(); ++column) cells << Cell(row, column);
  return cells;
}

bool ListBoxTable::isRowSelected(int row) const {
  // Without the row check, row -1 would ask after item 0 of a box titled by itself and report its
  // titles as a selected row.
  return row >= 0 && box_->IsRowSelected(ItemOf(row));
}

bool ListBoxTable::selectRow(int row) {
  if (row < 0 || row >= rowCount()) return false;
  // In a ListBox this also moves the current item, whereas unselecting leaves it where it is.
  box_->SelectRow(ItemOf(row), true);
  return true;
}

bool ListBoxTable::unselectRow(int row) {
  if (row < 0 || row >= rowCount()) return false;
  box_->SelectRow(ItemOf(row), false);
  return true;
}

// Whatever the change, all cells are deleted, so a cell pointer must not be kept across this call;
// Cell() makes new ones when asked.
void ListBoxTable::modelChange(QAccessibleTableModelChangeEvent*) {
  // The cells read the box afresh; those of the old items go.
  ForgetCells();
}

}  // namespace tb
