// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "calculators/grid_window_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "calculators/grid_report.h"
#include "output/pdf_report_dialogs.h"
#include "output/report_dialogs.h"
#include "platform/look.h"

namespace tb {
namespace {

// A CSV field: quoted where it holds a comma, a quote or a line end.
std::string CsvField(const std::string& text) {
  // Returned bare where none of the four characters occurs. Otherwise the text goes between quotes
  // with each inner quote doubled, so 5" pipe becomes "5"" pipe".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

// Starts with the same constant that CellText puts in a refused cell, so the note and the mark it
// explains cannot drift apart.
std::string Note() {
  return std::string(kRefusedCell) + " the calculator's check refuses these figures";
}

}  // namespace

// The parameter is moved from here, so everything below must read shown_. The buttons and the
// double-click read it again later, while the dialog lives.
GridWindow::GridWindow(QWidget* parent, GridShown shown)
    : QDialog(parent), shown_(std::move(shown)) {
  setWindowTitle(QString::fromStdString(shown_.title));
  setPalette(DialogPalette(palette()));
  setAutoFillBackground(true);
  setFont(DialogQFont(DialogFont::MsSansSerif8));

  const Grid& grid = shown_.grid;
  // An empty columnName means that one box alone varies; CsvReport makes the same test, so the two
  // must change together.
  const bool twoBoxes = !shown_.columnName.empty();
  table_ = new QTableWidget(static_cast<int>(grid.rows.size()),
                            static_cast<int>(grid.columns.size()), this);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  QStringList rows, columns;
  for (const std::string& r : grid.rows) rows << QString::fromStdString(r);
  for (const std::string& c : grid.columns) columns << QString::fromStdString(c);
  if (!twoBoxes) columns = QStringList{tr("Value")};
  table_->setVerticalHeaderLabels(rows);
  table_->setHorizontalHeaderLabels(columns);
  // Becomes true once a cell without a value is met, and then shows the note under the table.
  bool refused = false;
  for (std::size_t r = 0; r < grid.rows.size(); ++r)
    for (std::size_t c = 0; c < grid.columns.size(); ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(CellText(r, c)));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      refused = refused || !grid.cells[r][c].value;
      // With one box the marked column is not compared, so the marked row alone decides. A
      // negative markedRow matches no cell.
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
      // The table owns the item from here on and deletes it.
      table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  // Row heights and column widths must be settled before the size is summed at the end of the
  // constructor, and the columns can be fitted only once the items are in.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setMinimumSectionSize(
      table_->fontMetrics().horizontalAdvance(QStringLiteral("0000000.00")) + 12);
  if (shown_.calculator) OfferPdf(*this, *table_, [this] { return Document(); });
  // A marked row may come with a negative column: row 2 with column -1 selects cell (2, 0).
  if (shown_.markedRow >= 0)
    table_->setCurrentCell(shown_.markedRow, std::max(0, twoBoxes ? shown_.markedColumn : 0));
  // The cell is stored before accept() ends the dialog, so it is there when the caller sees the
  // result. Close rejects and leaves chosen_ as it was.
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
    chosen_ = {row, column};
    accept();
  });

  auto* heading = new QLabel(
      QString::fromStdString(twoBoxes
                                 ? "Rows: " + shown_.rowName + "    Columns: " + shown_.columnName
                                 : "Rows: " + shown_.rowName),
      this);
  auto* hint =
      new QLabel(tr("Double-click a cell to put its figures into the input dialog."), this);
  auto* note = new QLabel(QString::fromStdString(Note()), this);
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
          [this] { SaveReport(*this, [this] { return CsvReport(); }); });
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
  layout->addWidget(table_, 1);
  layout->addWidget(note);
  layout->addWidget(hint);
  layout->addLayout(buttons);

  // As large as the table wants, within 900 by 600 pixels; it scrolls beyond.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // Headers, frame and cells are summed by hand to give the size that shows the whole table
  // without scrolling.
  int width = table_->verticalHeader()->sizeHint().width() + table_->frameWidth() * 2;
  for (int c = 0; c < table_->columnCount(); ++c) width += table_->columnWidth(c);
  int height = table_->horizontalHeader()->sizeHint().height() + table_->frameWidth() * 2;
  for (int r = 0; r < table_->rowCount(); ++r) height += table_->rowHeight(r);
  // A table cut off in one direction gets a scroll bar that takes room in the other. With a bar of
  // 16, a table of 950 by 400 gets a minimum of 900 by 416.
  if (width > 900) height += bar;
  if (height > 600) width += bar;
  table_->setMinimumSize(std::clamp(width, 260, 900), std::clamp(height, 80, 600));
}

// Both indices must lie within the grid, as nothing checks them here.
std::string GridWindow::CellText(std::size_t row, std::size_t column) const {
  const GridCell& cell = shown_.grid.cells[row][column];
  if (!cell.value) return kRefusedCell;
  // A cell belongs to no box of the form, so a bare field carrying only the result's kind and a
  // wide limit is made up for FieldText.
  const FieldSpec fieldSpec{0, "", "", kLongLimit, "", shown_.kind};
  return FieldText(fieldSpec, *cell.value);
}

// The text and PDF reports both start from this, so they show the same grid and axes; the CSV is
// built straight from the grid.
GridReport GridWindow::Report() const {
  GridReport report{shown_.calculator, shown_.outcome, {}, shown_.grid};
  for (std::size_t field : shown_.axes) report.axes.push_back(GridAxis{field});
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
    // A refused cell becomes an empty field, not the mark shown on screen, so the column holds
    // figures or nothing: "5,,7" has its middle cell refused.
    for (std::size_t c = 0; c < grid.columns.size(); ++c)
      out += "," + (grid.cells[r][c].value ? CellText(r, c) : std::string());
    out += "\r\n";
  }
  return out;
}

}  // namespace tb
