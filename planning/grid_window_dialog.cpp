// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "planning/grid_window_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "calculators/grid_report.h"
#include "output/pdf_report_dialogs.h"
#include "output/report_dialogs.h"
#include "platform/context_menu.h"
#include "platform/look.h"
#include "platform/window_fit.h"

namespace tb {
namespace {

// A CSV field: quoted where it holds a comma, a quote or a line end.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string Note() {
  std::string note = kRefusedCell;
  note += " the calculator's check refuses these figures";
  return note;
}

// The grid's table: as large as its rows and columns want, and Enter on its
// current cell takes that cell, as a double click does.
class GridTable : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;

  std::function<void()> onEnter;
  QSize bars;  // the room of the scroll bars that the window's size brings

  QSize sizeHint() const override {
    int width = std::max(verticalHeader()->sizeHint().width(), verticalHeader()->minimumWidth()) +
                frameWidth() * 2;
    for (int c = 0; c < columnCount(); ++c) width += columnWidth(c);
    int height = horizontalHeader()->sizeHint().height() + frameWidth() * 2;
    for (int r = 0; r < rowCount(); ++r) height += rowHeight(r);
    return QSize(std::max(width, 200), std::max(height, 80)) + bars;
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        currentIndex().isValid() && onEnter) {
      event->accept();
      onEnter();
      return;
    }
    QTableWidget::keyPressEvent(event);
  }
};

}  // namespace

GridWindow::GridWindow(QWidget* parent, GridShown shown)
    : QDialog(parent), shown_(std::move(shown)) {
  setWindowTitle(QString::fromStdString(shown_.title));
  setPalette(DialogPalette(palette()));
  setAutoFillBackground(true);
  setFont(DialogQFont(DialogFont::MsSansSerif8));

  const Grid& grid = shown_.grid;
  const bool twoBoxes = !shown_.columnName.empty();
  auto* table = new GridTable(static_cast<int>(grid.rows.size()),
                              static_cast<int>(grid.columns.size()), this);
  table_ = table;
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  QStringList rows, columns;
  for (const std::string& r : grid.rows) rows << QString::fromStdString(r);
  for (const std::string& c : grid.columns) columns << QString::fromStdString(c);
  if (!twoBoxes) columns = QStringList{tr("Value")};
  table_->setVerticalHeaderLabels(rows);
  table_->setHorizontalHeaderLabels(columns);
  bool refused = false;
  for (std::size_t r = 0; r < grid.rows.size(); ++r)
    for (std::size_t c = 0; c < grid.columns.size(); ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(CellText(r, c)));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      refused = refused || !grid.cells[r][c].value;
      if (static_cast<int>(r) == shown_.markedRow &&
          (static_cast<int>(c) == shown_.markedColumn || !twoBoxes)) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        // A pale yellow cell with its own black text, whatever the palette.
        item->setBackground(QColor(255, 255, 160));
        item->setForeground(QColor(Qt::black));
        item->setToolTip(tr("The figures as they stand"));
      }
      table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
  // The rows' figures right-aligned as the cells are, with room for the
  // bold that marks the current row.
  table_->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont bold = table_->font();
  bold.setBold(true);
  int widest = 0;
  for (const QString& r : rows) widest = std::max(widest, QFontMetrics(bold).horizontalAdvance(r));
  table_->verticalHeader()->setMinimumWidth(widest + 16);
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setMinimumSectionSize(
      table_->fontMetrics().horizontalAdvance(QStringLiteral("0000000.00")) + 12);
  table_->setAccessibleName(QString::fromStdString(shown_.title));
  // A current cell at all times, so that Enter always has one to take: the
  // marked one, else the first.
  if (table_->rowCount() > 0 && table_->columnCount() > 0)
    table_->setCurrentCell(std::max(0, shown_.markedRow),
                           std::max(0, twoBoxes ? shown_.markedColumn : 0));
  connect(table_, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int column) { Choose(row, column); });
  table->onEnter = [this] { Choose(table_->currentRow(), table_->currentColumn()); };
  AddContextMenuEntry(*table_,
                      {kUseCellMenuText, [this] { return table_->currentItem() != nullptr; },
                       [this] { Choose(table_->currentRow(), table_->currentColumn()); }});
  if (shown_.calculator) OfferPdf(*this, *table_, [this] { return Document(); });

  // A title too wide for any frame on this screen is also the heading's
  // first line, where it shows whole.
  std::string headingText = twoBoxes
                                ? "Rows: " + shown_.rowName + "    Columns: " + shown_.columnName
                                : "Rows: " + shown_.rowName;
  if (TitleWidth(*this, windowTitle()) > RoomOnScreen(*this).width())
    headingText = shown_.title + "\n" + headingText;
  auto* heading = new QLabel(QString::fromStdString(headingText), this);
  heading->setWordWrap(true);
  auto* place = new QLabel(QString::fromStdString(shown_.placeNote), this);
  place->setWordWrap(true);
  place->setVisible(!shown_.placeNote.empty());
  auto* hint = new QLabel(
      tr("Double-click a cell, or press Enter on it, to put its figures into the input dialog."),
      this);
  hint->setWordWrap(true);
  auto* note = new QLabel(QString::fromStdString(Note()), this);
  note->setWordWrap(true);
  note->setVisible(refused);

  print_ = new QPushButton(tr("&Print"), this);
  save_ = new QPushButton(tr("&Save"), this);
  csv_ = new QPushButton(tr("Save &CSV"), this);
  auto* close = new QPushButton(tr("Close"), this);
  connect(print_, &QPushButton::clicked, this, [this] {
    PrintReport(
        *this, [this] { return TextReport(); }, "grid");
  });
  connect(save_, &QPushButton::clicked, this,
          [this] { SaveReport(*this, [this] { return TextReport(); }); });
  connect(csv_, &QPushButton::clicked, this,
          [this] { SaveCsvReport(*this, [this] { return CsvReport(); }); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  close->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(print_);
  buttons->addWidget(save_);
  buttons->addWidget(csv_);
  buttons->addStretch(1);
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(place);
  // The table as wide as its columns where the window is wider (a long
  // title), else as wide as the window, scrolling.
  layout->addWidget(table_, 1, Qt::AlignLeft);
  layout->addWidget(note);
  layout->addWidget(hint);
  layout->addLayout(buttons);
  SizeToScreen();
}

void GridWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The current cell, the present figures' where they are on the grid, in
  // the middle of what the table shows of it.
  if (QTableWidgetItem* current = table_->currentItem())
    table_->scrollToItem(current, QAbstractItemView::PositionAtCenter);
}

void GridWindow::Choose(int row, int column) {
  if (row < 0 || column < 0) return;
  chosen_ = {row, column};
  accept();
}

// As large as the table and the title want, within the room on the screen;
// the table scrolls where it is cut, with room for the scroll bar it then
// has, so that one bar does not bring the other.
void GridWindow::SizeToScreen() {
  const QSize room = RoomOnScreen(*this);
  auto& table = static_cast<GridTable&>(*table_);
  QLayout& layout = *this->layout();
  const int title = TitleWidth(*this, windowTitle());
  auto fit = [&] {
    layout.invalidate();
    layout.activate();
    const QSize wanted = layout.totalSizeHint();
    const int width = std::min(std::max(wanted.width(), title), room.width());
    const int height =
        layout.hasHeightForWidth() ? layout.totalHeightForWidth(width) : wanted.height();
    return std::pair{QSize(width, std::min(height, room.height())),
                     QSize(wanted.width() - room.width(), height - room.height())};
  };
  const auto [first, over] = fit();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_);
  table.bars = QSize(over.height() > 0 ? bar : 0, over.width() > 0 ? bar : 0);
  table.updateGeometry();
  const QSize size = fit().first;
  const QSize least = layout.totalMinimumSize();
  resize(std::max(size.width(), least.width()), std::max(size.height(), least.height()));
}

std::string GridWindow::CellText(std::size_t row, std::size_t column) const {
  const GridCell& cell = shown_.grid.cells[row][column];
  if (!cell.value) return kRefusedCell;
  const FieldSpec fieldSpec{0, "", "", kLongLimit, "", shown_.kind};
  return FieldText(fieldSpec, *cell.value);
}

GridReport GridWindow::Report() const {
  GridReport report{shown_.calculator, shown_.outcome, {}, shown_.grid};
  for (std::size_t field : shown_.axes) report.axes.push_back(GridAxis{field});
  report.terms = shown_.terms;
  return report;
}

std::string GridWindow::TextReport() const {
  return GridText(Report(), shown_.texts, GridLayout::Save);
}

ReportDocument GridWindow::Document() const { return GridPdfDocument(Report(), shown_.texts); }

std::string GridWindow::CsvReport() const {
  const Grid& grid = shown_.grid;
  const bool twoBoxes = !shown_.columnName.empty();
  std::string out =
      CsvField(twoBoxes ? shown_.rowName + " \\ " + shown_.columnName : shown_.rowName);
  for (const std::string& c : grid.columns) out += "," + CsvField(twoBoxes ? c : shown_.title);
  out += "\r\n";
  for (std::size_t r = 0; r < grid.rows.size(); ++r) {
    out += CsvField(grid.rows[r]);
    for (std::size_t c = 0; c < grid.columns.size(); ++c)
      out += "," + (grid.cells[r][c].value ? CellText(r, c) : std::string());
    out += "\r\n";
  }
  return out;
}

}  // namespace tb
