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

  bool isValid() const override {
    // A title has row -1 and so stays valid as long as its column exists; an item's cell turns
    // invalid once the list is shorter than its row.
    return table_->isValid() && column_ < table_->columnCount() && row_ < table_->rowCount();
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_->window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return table_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override {
    return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast comes before the pointer turns into void*: the table-cell part is a second base
    // with its own address, and a plain `this` would point the caller at the wrong one.
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    if (row_ < 0) return table_->columnDescription(column_);
    // isValid has bounded column_ by the number of titles, so the index holds as long as CellTexts
    // gives an entry for each title, blank ones included.
    return table_->Box().CellTexts(row_)[static_cast<std::size_t>(column_)];
  }

  QRect rect() const override {
    if (!isValid()) return {};
    ListBoxBase& box = table_->Box();
    const QWidget* w = box.Widget();
    const std::vector<ColumnHeading>& titles = box.ColumnHeadings();
    const auto c = static_cast<std::size_t>(column_);
    if (row_ < 0) return QRect(w->mapToGlobal(titles[c].rect.topLeft()), titles[c].rect.size());
    // A column reaches from its title to the next one; the first and the
    // last reach to the ends of the row.
    const QRect row = box.RowRect(row_);
    if (row.isEmpty()) return {};
    // With a row from x 2 to 201 and titles at 0, 80 and 150, the cells start at 2, 80 and 150 and
    // are 78, 70 and 52 wide. QRect::right() is the last pixel inside, hence the + 1 for an end
    // that lies just past the row.
    const int left = c == 0 ? row.left() : std::max(row.left(), titles[c].rect.left());
    const int right = c + 1 < titles.size() ? std::min(row.right() + 1, titles[c + 1].rect.left())
                                            : row.right() + 1;
    return QRect(w->mapToGlobal(QPoint(left, row.top())),
                 QSize(std::max(0, right - left), row.height()));
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    if (row_ < 0 || !isValid()) return s;
    const ListBoxBase& box = table_->Box();
    s.selectable = true;
    s.focusable = true;
    s.selected = box.IsRowSelected(row_);
    // Of a whole row only the first cell reports the focus, the same one that focusChild returns,
    // and only while the box itself has it.
    s.focused = column_ == 0 && box.CurrentRow() == row_ && table_->state().focused;
    if (box.RowRect(row_).isEmpty()) s.offscreen = true;
    return s;
  }

  bool isSelected() const override { return row_ >= 0 && table_->isRowSelected(row_); }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    if (row_ < 0) return {};
    return {table_->cellAt(-1, column_)};
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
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

// The cells point back to this table, so they have to go before it does.
ListBoxTable::~ListBoxTable() { ForgetCells(); }

void* ListBoxTable::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

int ListBoxTable::columnCount() const { return static_cast<int>(box_->ColumnHeadings().size()); }

int ListBoxTable::rowCount() const { return box_->GetCount(); }

// The extra row is the titles: 3 titles over 4 items make 15 children, and a box without titles
// has none.
int ListBoxTable::childCount() const { return columnCount() * (rowCount() + 1); }

QAccessibleInterface* ListBoxTable::child(int index) const {
  const int columns = columnCount();
  // This also guards the division below: without titles childCount is 0, so every index is turned
  // away before columns could divide by zero.
  if (index < 0 || index >= childCount()) return nullptr;
  // With 3 columns, children 0 to 2 give row -1, the titles, and child 7 gives row 1, column 1.
  // ListBoxTableChild must number the children in the same order, or indexOfChild and the cells
  // kept by Cell no longer match.
  return Cell(index / columns - 1, index % columns);
}

int ListBoxTable::indexOfChild(const QAccessibleInterface* child) const {
  const auto* cell = dynamic_cast<const ListBoxCell*>(child);
  // A null child or one of another class fails the cast; the parent test turns away the cells of
  // another box's table.
  if (!cell || cell->parent() != this) return -1;
  return ListBoxTableChild(*box_, cell->Row(), cell->Column());
}

QAccessibleInterface* ListBoxTable::childAt(int x, int y) const {
  const QPoint p = box_->Widget()->mapFromGlobal(QPoint(x, y));
  const std::vector<ColumnHeading>& titles = box_->ColumnHeadings();
  // Only item rows are searched, so a point on a title finds nothing. A row out of sight has an
  // empty rectangle, which contains no point.
  for (int row = 0; row < rowCount(); ++row) {
    if (!box_->RowRect(row).contains(p)) continue;
    int column = 0;
    // The last title that starts at or before the point wins, which needs the titles in left to
    // right order. With titles at 0, 80 and 150, x 90 falls in column 1, and a point left of 80
    // stays in column 0, the same borders that the cells' rect draws.
    for (std::size_t c = 1; c < titles.size(); ++c)
      if (titles[c].rect.left() <= p.x()) column = static_cast<int>(c);
    return Cell(row, column);
  }
  return nullptr;
}

QAccessibleInterface* ListBoxTable::focusChild() const {
  const int row = box_->CurrentRow();
  return state().focused && row >= 0 ? Cell(row, 0) : nullptr;
}

QAccessibleInterface* ListBoxTable::cellAt(int row, int column) const {
  // Row -1 is let through because it names a title. Cell itself checks no range, so outside
  // indices have to stop here.
  if (row < -1 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
  return Cell(row, column);
}

// Asking twice for the same place gives the same object as long as Qt still holds it, so a reader
// can compare the cells it gets.
QAccessibleInterface* ListBoxTable::Cell(int row, int column) const {
  const int index = ListBoxTableChild(*box_, row, column);
  auto it = cells_.find(index);
  if (it != cells_.end())
    if (QAccessibleInterface* cell = QAccessible::accessibleInterface(it->second)) return cell;
  auto* cell = new ListBoxCell(const_cast<ListBoxTable*>(this), row, column);
  // Registering hands the cell to Qt's accessibility cache, which owns it from here on;
  // ForgetCells gives it up by id and must not delete it directly.
  cells_[index] = QAccessible::registerAccessibleInterface(cell);
  return cell;
}

void ListBoxTable::ForgetCells() const {
  for (const auto& [index, id] : cells_) QAccessible::deleteAccessibleInterface(id);
  cells_.clear();
}

QString ListBoxTable::columnDescription(int column) const {
  if (column < 0 || column >= columnCount()) return {};
  return box_->ColumnHeadings()[static_cast<std::size_t>(column)].text;
}

QList<int> ListBoxTable::selectedRows() const {
  QList<int> rows;
  for (int row = 0; row < rowCount(); ++row)
    if (box_->IsRowSelected(row)) rows << row;
  return rows;
}

int ListBoxTable::selectedCellCount() const {
  // Rows are selected whole, so 2 selected rows under 3 titles count as 6 cells, the number that
  // selectedCells lists.
  return static_cast<int>(selectedRows().size()) * columnCount();
}

QList<QAccessibleInterface*> ListBoxTable::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  for (int row : selectedRows())
    for (int column = 0; column < columnCount(); ++column) cells << Cell(row, column);
  return cells;
}

bool ListBoxTable::isRowSelected(int row) const { return box_->IsRowSelected(row); }

bool ListBoxTable::selectRow(int row) {
  if (row < 0 || row >= rowCount()) return false;
  box_->SelectRow(row, true);
  // True means that the row exists and the request was passed on, not that the selection changed.
  return true;
}

bool ListBoxTable::unselectRow(int row) {
  if (row < 0 || row >= rowCount()) return false;
  box_->SelectRow(row, false);
  return true;
}

// Whatever the event tells, all cells are deleted, titles too, so a cell pointer obtained earlier
// must not be used after this. New ones are made as they are asked for.
void ListBoxTable::modelChange(QAccessibleTableModelChangeEvent*) {
  // The cells read the box afresh; those of the old items go.
  ForgetCells();
}

}  // namespace tb
