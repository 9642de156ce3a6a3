// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "calculators/what_if_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "calculators/grid_window_dialog.h"
#include "controls/input_form_dialog.h"
#include "platform/look.h"
#include "storage/figures.h"

namespace tb {
namespace {

// Rounds to the nearest cent, so that the money ranges proposed by DefaultAxis can be typed as
// they stand: 4% of 1234.56 is 49.3824 and becomes 49.38.
double Cents(double value) { return std::round(value * 100) / 100; }

// FieldText rounds to the box's grid and writes plain digits with a point, which is what the
// edits' validator admits and Read takes back.
QString Number(const FieldSpec& field, double value) {
  return QString::fromStdString(FieldText(field, value));
}

// Empty when the text is no number. The validator lets an empty edit through, so Axes has to
// handle that case; a minus sign cannot be typed.
std::optional<double> Read(const QLineEdit* box) {
  bool ok = false;
  const double value = box->text().toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

QString Capitalized(const char* title) {
  QString text = QString::fromUtf8(title);
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

// The place of `text` among an axis's `values` by figure, -1 where it is not one.
int PlaceOf(const std::vector<std::string>& values, const std::string& text, double step) {
  // Comparing figures lets "5" match "5.00". A figure between two values goes to the nearer one:
  // with 100 and 200 a step of 100 apart, 140 marks 100, while 150 is exactly half a step from
  // both and gives -1.
  const double figure = TextToFigure(text);
  for (std::size_t i = 0; i < values.size(); ++i)
    if (std::fabs(TextToFigure(values[i]) - figure) < step / 2) return static_cast<int>(i);
  return -1;
}

}  // namespace

// Proposes a range around the box's present figure, by kind. Whatever the figure, the start is not
// above the end and the step is above 0, since Axes refuses anything else.
GridAxis DefaultAxis(const FieldSpec& field, std::size_t index, const std::string& text) {
  const double now = std::max(0.0, static_cast<double>(TextToFigure(text)));
  GridAxis axis;
  axis.field = index;
  switch (field.kind) {
    case FieldKind::Percent:
      axis.step = 0.5;
      // 6.5 gives 4.5 to 8.5, nine values with the present one in the middle; near zero the lower
      // half is cut off, so 1 gives 0 to 3.
      axis.from = std::max(0.0, now - 2);
      axis.to = now + 2;
      break;
    case FieldKind::Fraction:
      axis.step = 0.02;
      axis.from = std::max(0.0, now - 0.1);
      axis.to = std::min(1.0, now + 0.1);
      break;
    case FieldKind::Count: {
      const double whole = std::round(now);
      // The step grows with the count, and the range runs up to the present figure: 30 gives a
      // step of 5 and 10 to 30, 360 a step of 60 and 120 to 360.
      axis.step = std::max(1.0, std::round(whole / 6));
      axis.from = std::max(axis.step, whole - 4 * axis.step);
      // Matters for a count of 0: the start is then 1, and the end is raised to it, leaving a
      // single value.
      axis.to = std::max(whole, axis.from);
      break;
    }
    case FieldKind::Month:
      axis = {index, 1, 12, 1};
      break;
    case FieldKind::Year: {
      const double year = std::round(now);
      axis = {index, std::max(0.0, year - 5), year + 5, 1};
      break;
    }
    case FieldKind::Money:
      if (now <= 0) {
        // A share of zero would give no width, so an empty or zero amount gets a fixed range of
        // eleven values.
        axis = {index, 0, 1000, 100};
      } else {
        // Steps of 4%, five to either side: 250,000 gives a step of 10,000 and 200,000 to 300,000.
        // The floor of a cent keeps the step above 0 for tiny amounts, where 4% rounds to nothing.
        axis.step = std::max(0.01, Cents(now * 0.04));
        axis.from = std::max(0.0, Cents(now - 5 * axis.step));
        axis.to = Cents(now + 5 * axis.step);
      }
      break;
  }
  return axis;
}

// Needs a form with at least one outcome choice, because FillBoxes calls Choice, which throws on
// an empty list; OpenWhatIfGrid checks this first.
WhatIfDialog::WhatIfDialog(QWidget* parent, const InputForm& form, std::vector<std::string> texts,
                           int first)
    : QDialog(parent), form_(form), texts_(std::move(texts)), choices_(GridChoices(form)) {
  setWindowTitle(tr("What-if grid"));
  setPalette(DialogPalette(palette()));
  setAutoFillBackground(true);
  setFont(DialogQFont(DialogFont::MsSansSerif8));

  outcome_ = new QComboBox(this);
  const bool several =
      !choices_.empty() && choices_.front().calculator != choices_.back().calculator;
  for (const OutcomeChoice& c : choices_)
    outcome_->addItem(several
                          ? QString::fromUtf8("%1 (%2)").arg(Capitalized(c.outcome->title),
                                                             QString::fromUtf8(c.calculator->title))
                          : Capitalized(c.outcome->title));

  // Measured after setFont, so the widths below follow the dialog's own font.
  const int digits = fontMetrics().horizontalAdvance(QLatin1Char('0'));
  outcome_->setMaximumWidth(digits * 60);
  auto* ranges = new QGridLayout;
  ranges->addWidget(new QLabel(tr("Box"), this), 0, 1);
  ranges->addWidget(new QLabel(tr("From"), this), 0, 2);
  ranges->addWidget(new QLabel(tr("To"), this), 0, 3);
  ranges->addWidget(new QLabel(tr("Step"), this), 0, 4);
  columnsOn_ = new QCheckBox(tr("&Columns:"), this);
  ranges->addWidget(new QLabel(tr("&Rows:"), this), 1, 0);
  ranges->addWidget(columnsOn_, 2, 0);
  const auto* figures = new QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*"));
  // Axis 0 is the rows, axis 1 the columns; the same order holds in Axes and in the grid's
  // results.
  for (int a = 0; a < 2; ++a) {
    AxisRow& row = axes_[a];
    row.box = new QComboBox(this);
    row.box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    row.box->setMaximumWidth(digits * 30);
    ranges->addWidget(row.box, a + 1, 1);
    QLineEdit** edits[] = {&row.from, &row.to, &row.step};
    for (int i = 0; i < 3; ++i) {
      *edits[i] = new QLineEdit(this);
      (*edits[i])->setValidator(new QRegularExpressionValidator(*figures, *edits[i]));
      (*edits[i])->setFixedWidth(digits * 11);
      ranges->addWidget(*edits[i], a + 1, 2 + i);
      connect(*edits[i], &QLineEdit::textChanged, this, [this] { Check(); });
    }
    connect(row.box, &QComboBox::currentIndexChanged, this, [this, a] { BoxChanged(a); });
  }
  // The label was made without keeping a pointer, so it is fetched from its cell; as its buddy,
  // the box gets the focus from the label's shortcut key.
  if (auto* label = qobject_cast<QLabel*>(ranges->itemAtPosition(1, 0)->widget()))
    label->setBuddy(axes_[0].box);
  // Each validator holds its own copy of the expression, so this one can go.
  delete figures;

  cells_ = new QLabel(this);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* top = new QFormLayout;
  top->addRow(tr("&Outcome:"), outcome_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addSpacing(6);
  layout->addLayout(ranges);
  layout->addWidget(cells_);
  layout->addWidget(buttons_);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Must come after cells_ and buttons_ are made: filling the boxes leads through BoxChanged to
  // Check, which uses both.
  FillBoxes();
  // The box whose menu opened the window gives the rows.
  if (first >= 0)
    for (int i = 0; i < axes_[0].box->count(); ++i)
      if (axes_[0].box->itemData(i).toInt() == first) axes_[0].box->setCurrentIndex(i);
  BoxChanged(0);
  BoxChanged(1);
  connect(outcome_, &QComboBox::currentIndexChanged, this, [this] {
    FillBoxes();
    Check();
  });
  connect(columnsOn_, &QCheckBox::toggled, this, [this](bool on) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{axes_[1].box, axes_[1].from, axes_[1].to, axes_[1].step})
      w->setEnabled(on);
    Check();
  });
  columnsOn_->setChecked(axes_[1].box->count() > 1);
  // setChecked signals only on a change, and the check box starts unchecked. Where it stays so,
  // this call is what disables the column edits.
  columnsOn_->toggled(columnsOn_->isChecked());
}

const OutcomeChoice& WhatIfDialog::Choice() const {
  const int i = outcome_->currentIndex();
  return choices_.at(i < 0 ? 0 : static_cast<std::size_t>(i));
}

void WhatIfDialog::FillBoxes() {
  const Calculator& calculator = *Choice().calculator;
  for (int a = 0; a < 2; ++a) {
    QComboBox* box = axes_[a].box;
    // The item data is the field's index in the form, so a selection can be found again after the
    // list is rebuilt for another calculator.
    const QVariant was = box->currentData();
    // Without this, clearing and refilling would signal selection changes and BoxChanged would
    // overwrite the ranges the user typed.
    QSignalBlocker quiet(box);
    box->clear();
    for (std::size_t i = 0; i < form_.fields.size(); ++i)
      if (Solvable(calculator, i))
        box->addItem(QString::fromStdString(BoxName(form_.fields[i])), static_cast<int>(i));
    int keep = box->findData(was);
    // On the first fill, or when the former box is not solvable here, rows take the first box and
    // columns the second. An empty list gives -1, no selection.
    if (keep < 0) keep = std::min(a, box->count() - 1);
    box->setCurrentIndex(keep);
    // Signals are blocked, so a newly picked box needs its range filled by hand; a box that was
    // kept keeps its typed range.
    if (keep != box->findData(was)) BoxChanged(a);
  }
}

void WhatIfDialog::BoxChanged(int a) {
  AxisRow& row = axes_[a];
  if (row.box->currentIndex() < 0) return;
  const auto index = static_cast<std::size_t>(row.box->currentData().toInt());
  const FieldSpec& field = form_.fields[index];
  const GridAxis axis = DefaultAxis(field, index, texts_[index]);
  row.from->setText(Number(field, axis.from));
  row.to->setText(Number(field, axis.to));
  // FieldText uses only the kind, so a throwaway spec is enough. Money and percents both have two
  // places: a step of 0.5 reads "0.50".
  const FieldSpec stepSpec{
      0, "", "", kLongLimit, "", field.kind == FieldKind::Percent ? FieldKind::Money : field.kind};
  row.step->setText(Number(stepSpec, axis.step));
  Check();
}

// Reads the edits into one or two axes, or returns nothing if they cannot make a grid. `why`,
// which may be null, receives the reason, or the number of cells on success.
std::optional<std::vector<GridAxis>> WhatIfDialog::Axes(std::string* why) const {
  std::vector<GridAxis> axes;
  std::size_t cells = 1;
  const int count = columnsOn_->isChecked() ? 2 : 1;
  for (int a = 0; a < count; ++a) {
    const AxisRow& row = axes_[a];
    const auto from = Read(row.from), to = Read(row.to), step = Read(row.step);
    const std::string name = a == 0 ? "the rows" : "the columns";
    if (row.box->currentIndex() < 0 || !from || !to || !step) {
      if (why) *why = "Give " + name + " a box, a start, an end and a step.";
      return std::nullopt;
    }
    if (*from > *to) {
      if (why) *why = "The start of " + name + " is above its end.";
      return std::nullopt;
    }
    if (*step <= 0) {
      if (why) *why = "The step of " + name + " must be above 0.";
      return std::nullopt;
    }
    const GridAxis axis{static_cast<std::size_t>(row.box->currentData().toInt()), *from, *to,
                        *step};
    if (a == 1 && axis.field == axes[0].field) {
      if (why) *why = "The rows and the columns need two different boxes.";
      return std::nullopt;
    }
    // The small addition makes up for binary fractions: from 0.1 to 0.3 by 0.1 the quotient falls
    // just short of 2, and floor alone would lose the last value.
    const double values = std::floor((*to - *from) / *step + 1e-9) + 1;
    // The count is compared as a double before it is cast, as a tiny step could exceed what size_t
    // holds. One above the limit is enough to be refused below, and a second axis, having at least
    // one value, cannot bring it back under.
    cells = values > static_cast<double>(kMostGridCells) ? kMostGridCells + 1
                                                         : cells * static_cast<std::size_t>(values);
    axes.push_back(axis);
  }
  if (cells > kMostGridCells) {
    if (why) *why = "More than " + std::to_string(kMostGridCells) + " cells.";
    return std::nullopt;
  }
  if (why) *why = std::to_string(cells) + (cells == 1 ? " cell." : " cells.");
  return axes;
}

void WhatIfDialog::Check() {
  std::string why;
  const bool ok = Axes(&why).has_value();
  cells_->setText(QString::fromStdString(why));
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(ok);
}

// Runs ComputeGrid on a worker thread while a local event loop keeps the window alive. Returns
// nothing when the grid was cancelled. The worker refers to locals of this function, so it must be
// joined before they go.
std::optional<Grid> ComputeGridWithProgress(QWidget* parent, const Calculator& calculator,
                                            const std::vector<std::string>& texts,
                                            const Outcome& outcome,
                                            const std::vector<GridAxis>& axes) {
  const InputForm& form = calculator.form();
  std::size_t cells = 1;
  for (const GridAxis& axis : axes) cells *= axis.Values(form.fields[axis.field]).size();
  // The grid on every core away from the window, which shows how far it has
  // come once it takes longer than half a second.
  GridProgress state;
  std::atomic<bool> finished{false};
  Grid grid;
  std::thread worker([&] {
    grid = ComputeGrid(calculator, texts, outcome, axes, &state);
    finished = true;
  });
  {
    QProgressDialog progress(QObject::tr("Computing the what-if grid\u2026"), QObject::tr("Cancel"),
                             0, static_cast<int>(cells), parent);
    progress.setWindowTitle(QObject::tr("What-if grid"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // Otherwise reaching the maximum would reset and hide the window while the worker may still be
    // finishing.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setValue(0);  // its half second starts now
    QEventLoop wait;
    QTimer poll;
    // The worker touches no widget; this timer, on the window's thread, carries the cancel request
    // over and the progress back. Cancelling only asks: the loop runs on until the worker reports
    // that it has finished.
    QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
      if (progress.wasCanceled()) state.cancel = true;
      if (finished) return wait.quit();
      progress.setValue(static_cast<int>(std::min(state.done.load(), cells)));
    });
    poll.start(20);
    // If the worker finishes just after this test, the next tick of the timer ends the loop.
    if (!finished) wait.exec();
  }
  // After the join the grid, which has no lock, can be read here.
  worker.join();
  if (grid.cancelled) return std::nullopt;
  return grid;
}

void OpenWhatIfGrid(InputFormDialog& dialog, int first) {
  const InputForm& form = dialog.Form();
  if (GridChoices(form).empty()) return;
  // Taken once, so the proposed ranges, the computation and the marked cell all rest on the same
  // figures.
  const std::vector<std::string> texts = dialog.EditTexts();
  WhatIfDialog ask(&dialog, form, texts, first);
  if (ask.exec() != QDialog::Accepted) return;
  const std::optional<std::vector<GridAxis>> axes = ask.Axes();
  if (!axes) return;
  const OutcomeChoice choice = ask.Choice();
  std::optional<Grid> grid =
      ComputeGridWithProgress(&dialog, *choice.calculator, texts, *choice.outcome, *axes);
  if (!grid) return;

  GridShown shown;
  const FieldSpec& rows = form.fields[(*axes)[0].field];
  shown.rowName = BoxName(rows);
  shown.title = Capitalized(choice.outcome->title).toStdString() + " by " + shown.rowName;
  // Found before the grid is moved into `shown`; -1 where the present figure is not near a value
  // of the axis.
  shown.markedRow = PlaceOf(grid->rows, texts[(*axes)[0].field], (*axes)[0].step);
  if (axes->size() == 2) {
    const FieldSpec& columns = form.fields[(*axes)[1].field];
    shown.columnName = BoxName(columns);
    shown.title += " and " + shown.columnName;
    shown.markedColumn = PlaceOf(grid->columns, texts[(*axes)[1].field], (*axes)[1].step);
  }
  shown.kind = choice.outcome->kind;
  shown.grid = std::move(*grid);
  shown.calculator = choice.calculator;
  shown.outcome = choice.outcome;
  shown.texts = texts;
  for (const GridAxis& axis : *axes) shown.axes.push_back(axis.field);
  // Copied because `shown` is moved into the window, and the chosen cell's texts are needed after
  // it closes.
  const std::vector<std::string> rowValues = shown.grid.rows;
  const std::vector<std::string> columnValues = shown.grid.columns;
  GridWindow window(&dialog, std::move(shown));
  if (window.exec() != QDialog::Accepted || !window.Chosen()) return;
  const auto [row, column] = *window.Chosen();
  // Only here does the input dialog change: the chosen cell's row value, and its column value if
  // there are two axes, go into their boxes.
  TypeIntoBox(dialog, rows.id, rowValues.at(static_cast<std::size_t>(row)));
  if (axes->size() == 2)
    TypeIntoBox(dialog, form.fields[(*axes)[1].field].id,
                columnValues.at(static_cast<std::size_t>(column)));
}

}  // namespace tb
