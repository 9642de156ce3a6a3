// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/list_box.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cstdlib>

#include "platform/accessible_names.h"

namespace tb {
namespace {

std::vector<QString> SplitTabs(const QString& text) {
  std::vector<QString> pieces;
  for (const QString& p : text.split(QLatin1Char('\t'))) pieces.push_back(p);
  return pieces;
}

// Draws an item's pieces at the list box's column starts.
class TabbedDelegate : public QStyledItemDelegate {
 public:
  explicit TabbedDelegate(ListBox* box) : QStyledItemDelegate(box), box_(box) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    QStyle* style = box_->style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, box_);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                         : QPalette::Text));
    const std::vector<QString> pieces = SplitTabs(text);
    const std::vector<int> starts = box_->ColumnStarts(text.toStdString());
    const int left = opt.rect.left() + kListTextIndent;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      QRect r(left + starts[i], opt.rect.top(), opt.rect.width(), opt.rect.height());
      painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, pieces[i]);
    }
    painter->restore();
  }

  // Every row is one line of the font high; the row of a one-line box fills
  // the box, so that its text stands in the middle as an edit's does.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const int box = box_->viewport()->height();
    size.setHeight(box_->OneLine() && box > 0 ? box : box_->RowHeight());
    return size;
  }

 private:
  ListBox* box_;
};

}  // namespace

ListBox::ListBox(QWidget* parent, int id, int baseX, bool oneLine)
    : QListWidget(parent), id_(id), baseX_(baseX), oneLine_(oneLine) {
  setItemDelegate(new TabbedDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setTextElideMode(Qt::ElideNone);
  if (oneLine) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  } else {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
}

int ListBox::RowHeight() const { return QFontMetrics(font()).height() + kRowPadding; }

void ListBox::SetBoxGeometry(const QRect& rect) {
  setGeometry(rect);
  if (oneLine_) return;
  // A list box is as high as its whole rows: it shrinks to the last row that
  // fits, so no row is ever cut in half at the bottom.
  const int frame = 2 * frameWidth();
  const int rows = std::max(1, (rect.height() - frame) / RowHeight());
  resize(rect.width(), rows * RowHeight() + frame);
}

void ListBox::SetTabStops(std::vector<int> dialogUnits) {
  tabStops_ = std::move(dialogUnits);
  viewport()->update();
}

namespace {

QString Latin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// What a screen reader reads of an item: its pieces with blanks between, not tabs.
QString SpokenItem(const std::string& item) {
  return Latin1(item).replace(QLatin1Char('\t'), QLatin1Char(' ')).simplified();
}

// Tells a screen reader that item `item` of table `box` became current or
// (un)selected; it is told of the item's first cell (its row's header in a
// table titled by itself, whose first item is its titles).
void TellOfRow(ListBox* box, QAccessible::Event what, int item) {
  if (!QAccessible::isActive() || item < 0) return;
  QAccessibleEvent event(box, what);
  if (!box->TitledByItself())
    event.setChild(ListBoxTableChild(*box, item, 0));
  else
    event.setChild(item == 0 ? ListBoxTableChild(*box, -1, 0)
                             : ListBoxTableChild(*box, item - 1, -1));
  QAccessible::updateAccessibility(&event);
}

void TellOfNewItems(QWidget* box) {
  if (!QAccessible::isActive()) return;
  QAccessibleTableModelChangeEvent event(box, QAccessibleTableModelChangeEvent::ModelReset);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void ListBoxBase::SetColumnHeadings(std::vector<ColumnHeading> headings) {
  headings_ = std::move(headings);
  RenewAccessibleInterface(Widget());
}

void ListBoxBase::SetTitledByItself() {
  titledByItself_ = true;
  RenewAccessibleInterface(Widget());
}

std::vector<QString> ListBoxBase::CellTexts(int row) const {
  std::vector<QString> cells(headings_.size());
  if (headings_.empty() || row < 0 || row >= GetCount()) return cells;
  const std::string item = GetString(row);
  const std::vector<QString> pieces = SplitTabs(Latin1(item));
  const std::vector<int> starts = ColumnStarts(item);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // A piece stands under the title that starts nearest to it.
    const int x = TextLeft() + starts[i];
    std::size_t column = 0;
    for (std::size_t c = 1; c < headings_.size(); ++c)
      if (std::abs(headings_[c].rect.left() - x) < std::abs(headings_[column].rect.left() - x))
        column = c;
    const QString words = pieces[i].simplified();
    if (words.isEmpty()) continue;
    cells[column] = cells[column].isEmpty() ? words : cells[column] + ' ' + words;
  }
  return cells;
}

int ListBoxTableChild(const ListBoxBase& box, int row, int column) {
  if (box.TitledByItself()) {
    const int columns =
        box.GetCount() == 0 ? 0 : static_cast<int>(SplitTabs(Latin1(box.GetString(0))).size()) - 1;
    return row < 0 ? column : columns + row * (columns + 1) + column + 1;
  }
  const int columns = static_cast<int>(box.ColumnHeadings().size());
  return columns * (row + 1) + column;
}

void ListBox::AddString(const std::string& item) {
  auto* it = new QListWidgetItem(Latin1(item));
  // Read as words: without tabs, and without the blanks that line figures up.
  if (const QString spoken = SpokenItem(item); spoken != it->text())
    it->setData(Qt::AccessibleTextRole, spoken);
  addItem(it);
}

void ListBox::ClearList() { clear(); }

std::string ListBox::GetString(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? it->text().toLatin1().toStdString() : std::string();
}

QRect ListBox::RowRect(int row) const {
  const QListWidgetItem* it = item(row);
  if (!it) return {};
  const QRect shown = visualItemRect(it) & viewport()->rect();
  return shown.isEmpty() ? QRect() : shown.translated(viewport()->pos());
}

int ListBox::TextLeft() const { return viewport()->x() + kListTextIndent; }

bool ListBox::IsRowSelected(int row) const {
  const QListWidgetItem* it = item(row);
  return it && it->isSelected();
}

void ListBox::SelectRow(int row, bool select) {
  if (select) return setCurrentRow(row);
  if (QListWidgetItem* it = item(row)) it->setSelected(false);
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (!IsTable()) return QListWidget::currentChanged(current, previous);
  // The item view would name the item by its row, which in a table is a cell
  // of the titles.
  if (current.isValid() && hasFocus()) TellOfRow(this, QAccessible::Focus, current.row());
  QAbstractItemView::currentChanged(current, previous);
}

void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  if (!IsTable()) return QListWidget::selectionChanged(selected, deselected);
  if (!selected.indexes().isEmpty())
    TellOfRow(this, QAccessible::SelectionAdd, selected.indexes().first().row());
  if (!deselected.indexes().isEmpty())
    TellOfRow(this, QAccessible::SelectionRemove, deselected.indexes().first().row());
  QAbstractItemView::selectionChanged(selected, deselected);
}

std::vector<std::string> ListBoxBase::Items() const {
  std::vector<std::string> items;
  for (int i = 0; i < GetCount(); ++i) items.push_back(GetString(i));
  return items;
}

std::vector<int> ListBox::ColumnStarts(const std::string& item) const {
  return TabColumnStarts(font(), tabStops_, baseX_, item);
}

std::vector<int> TabColumnStarts(const QFont& font, const std::vector<int>& tabStops, int baseX,
                                 const std::string& item) {
  const QFontMetrics fm(font);
  const std::vector<QString> pieces = SplitTabs(QString::fromLatin1(item.c_str()));
  // Without tab stops of its own a list box stops every 32 dialog units.
  auto stopAfter = [&](int x) {
    for (int du : tabStops) {
      int px = du * baseX / 4;
      if (px > x) return px;
    }
    int step = 32 * baseX / 4;
    int last = tabStops.empty() ? 0 : tabStops.back() * baseX / 4;
    if (x < last) return last;
    return tabStops.empty() ? (x / step + 1) * step : x + fm.horizontalAdvance(QLatin1Char(' '));
  };
  std::vector<int> starts;
  int x = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) x = stopAfter(x);
    starts.push_back(x);
    x += fm.horizontalAdvance(pieces[i]);
  }
  return starts;
}

OneLineListBox::OneLineListBox(QWidget* parent, int id, int baseX)
    : QFrame(parent), id_(id), baseX_(baseX) {
  // The frame and the focus of an item view's.
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
  setBackgroundRole(QPalette::Base);
}

int OneLineListBox::RowHeight() const { return QFontMetrics(font()).height() + 2; }

void OneLineListBox::SetTabStops(std::vector<int> dialogUnits) {
  tabStops_ = std::move(dialogUnits);
  update();
}

void OneLineListBox::AddString(const std::string& item) {
  items_.push_back(item);
  // A screen reader reads the shown item (the clock's time) after the box's name.
  if (items_.size() == 1) setAccessibleDescription(SpokenItem(item));
  if (IsTable()) TellOfNewItems(this);
  update();
}

void OneLineListBox::ClearList() {
  items_.clear();
  selected_ = false;
  setAccessibleDescription(QString());
  if (IsTable()) TellOfNewItems(this);
  update();
}

void OneLineListBox::SelectRow(int row, bool select) {
  if (row != 0 || items_.empty()) return;
  selected_ = select;
  update();
}

std::string OneLineListBox::GetString(int index) const {
  if (index < 0 || index >= GetCount()) return {};
  return items_[static_cast<std::size_t>(index)];
}

std::vector<int> OneLineListBox::ColumnStarts(const std::string& item) const {
  return TabColumnStarts(font(), tabStops_, baseX_, item);
}

// The first item fills the box, so that its text stands in the middle as an
// edit's does; the others lie below, out of sight.
QRect OneLineListBox::ItemRect() const { return contentsRect(); }

void OneLineListBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(
      contentsRect(),
      palette().brush(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base));
  drawFrame(&painter);
  if (items_.empty()) return;
  const QRect row = ItemRect();
  if (hasFocus() || selected_) {
    // A focused box marks its item as an item view marks its current one.
    QStyleOptionViewItem opt;
    opt.initFrom(this);
    opt.rect = row;
    opt.showDecorationSelected = true;
    if (selected_) opt.state |= QStyle::State_Selected;
    style()->drawControl(QStyle::CE_ItemViewItem, &opt, &painter, this);
  }
  painter.setClipRect(row);
  painter.setFont(font());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 selected_ ? QPalette::HighlightedText : QPalette::Text));
  const QString text =
      QString::fromLatin1(items_.front().data(), static_cast<qsizetype>(items_.front().size()));
  const std::vector<QString> pieces = SplitTabs(text);
  const std::vector<int> starts = ColumnStarts(items_.front());
  const int left = row.left() + kListTextIndent;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    QRect r(left + starts[i], row.top(), row.width(), row.height());
    painter.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, pieces[i]);
  }
}

void OneLineListBox::mousePressEvent(QMouseEvent* event) {
  QFrame::mousePressEvent(event);
  if (!items_.empty() && ItemRect().contains(event->position().toPoint())) {
    selected_ = true;
    update();
  }
}

}  // namespace tb
