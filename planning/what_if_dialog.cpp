// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "planning/what_if_dialog.h"

#include <QApplication>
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
#include <array>
#include <atomic>
#include <cctype>
#include <cmath>
#include <iterator>
#include <map>
#include <new>
#include <system_error>
#include <thread>

#include "controls/input_form_dialog.h"
#include "planning/grid_window_dialog.h"
#include "platform/look.h"
#include "storage/char_filter.h"
#include "storage/figures.h"

namespace tb {
namespace {

// Rounds to two decimals, halves away from zero: 49.376 becomes 49.38.
double Cents(double value) { return std::round(value * 100) / 100; }

QString Number(const FieldSpec& field, double value) {
  return QString::fromStdString(FieldText(field, value));
}

// A box's figure; the validator's digits beyond what a double holds are an
// end without bound, counted as too many cells.
std::optional<double> Read(const QLineEdit* box) {
  bool ok = false;
  // An empty box or a lone "." reads as 0 with ok false, and so gives none rather than a figure of
  // 0.
  const double value = box->text().toDouble(&ok);
  return ok || std::isinf(value) ? std::optional<double>(value) : std::nullopt;
}

QString Capitalized(const char* title) {
  QString text = QString::fromUtf8(title);
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

// The same figure: texts of one box that the program reads as one number.
bool SameFigure(double a, double b) {
  // The tolerance is 1e-6 for figures up to 1 and grows with the larger one above that: at 250000
  // it is 0.25, so 250000.2 is the same figure and 250000.3 is not.
  return std::fabs(a - b) <= 1e-6 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// The place of `text` among an axis's `values` (in rising order), -1 where
// it is none of them.
int PlaceOf(const std::vector<std::string>& values, const std::string& text) {
  // Figures are compared, not texts, so a box typed in another style than the axis writes still
  // finds its place. The first match wins.
  const double figure = TextToFigure(text);
  for (std::size_t i = 0; i < values.size(); ++i)
    if (SameFigure(TextToFigure(values[i]), figure)) return static_cast<int>(i);
  return -1;
}

// Where `text`, box `name`'s figure as it stands, falls among the `values` of
// the `rows` or the columns, in a sentence; empty where it is one of them.
std::string WhereItFalls(const std::vector<std::string>& values, const std::string& text,
                         const FieldSpec& field, const std::string& name, bool rows) {
  // Values must be there for front() and back() below, and a figure equal to one of them is gone
  // after this line, so the comparisons that follow need no case for equality.
  if (values.empty() || PlaceOf(values, text) >= 0) return "";
  const double figure = TextToFigure(text);
  const std::string lines = rows ? "rows" : "columns";
  const std::string start = name + " as it stands, " + FieldText(field, figure) + ", lies ";
  if (figure < TextToFigure(values.front()))
    return start + "before the first of the " + lines + ", " + values.front() + ".";
  if (figure > TextToFigure(values.back()))
    return start + "beyond the last of the " + lines + ", " + values.back() + ".";
  // Stops at the first value not below the figure, or at the last one, so that i - 1 and i are
  // both valid. Among 4, 4.5 and 5 the figure 4.7 passes 4.5 and stops at 5: "between 4.5 and 5".
  std::size_t i = 1;
  while (i + 1 < values.size() && TextToFigure(values[i]) < figure) ++i;
  return start + "between the " + lines + " " + values[i - 1] + " and " + values[i] + ".";
}

// The name of box `index` in the lists, the grid's title and its headings:
// its name less a remark in brackets ("Days between date of loan and first
// payment"), and what it is where another box of the form has the same name
// (the loan's three "Month" boxes).
std::string ListName(const InputForm& form, std::size_t index) {
  std::string name = BoxName(form.fields[index]);
  // Without a bracket find gives npos, and substr keeps the whole name.
  name = name.substr(0, name.find(" ("));
  const char* about = form.fields[index].about;
  for (std::size_t i = 0; i < form.fields.size(); ++i)
    if (i != index && BoxName(form.fields[i]) == BoxName(form.fields[index]) && about) {
      // Two boxes share the name, so the description takes its place, cut at its own remark and
      // given a capital. A box without a description keeps the shared name.
      std::string said = about;
      said = said.substr(0, said.find(" ("));
      if (!said.empty())
        said[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(said[0])));
      return said;
    }
  return name;
}

// What OK left in the window for each form, for the rest of the session.
struct Remembered {
  // The outcome by its calculator's key and its own: the outcomes offered
  // differ with the lender's terms and without them, so that a place in the
  // list may name another outcome the next time.
  std::string calculator, outcome;
  // Indexes into the form's fields, not places in the list, since the list changes with the
  // calculator; -1 is no box.
  int boxes[2] = {-1, -1};
  bool columnsOn = true;
  // Kept by field and not by line, so a range used for the rows comes back when the same box is
  // chosen for the columns. The texts are kept as typed.
  std::map<int, std::array<QString, 3>> ranges;  // from, to, step of each box used
};

// The key is the form's address: a form finds its memory again only as long as the same object is
// passed each time.
std::map<const InputForm*, Remembered>& Memory() {
  static std::map<const InputForm*, Remembered> memory;
  return memory;
}

}  // namespace

// Gives every field of the form exactly once: first those with an edit control in the template, in
// the template's order, then the remaining ones in the form's order.
std::vector<std::size_t> BoxesInDialogOrder(const InputForm& form, const DialogTemplate& tmpl) {
  std::vector<std::size_t> order;
  for (const ControlTemplate& control : tmpl.controls) {
    if (control.kind != ControlKind::Edit) continue;
    const int index = form.FieldIndex(control.id);
    // A negative index is a control that belongs to no field; a field already in the list is not
    // repeated.
    if (index >= 0 &&
        std::find(order.begin(), order.end(), static_cast<std::size_t>(index)) == order.end())
      order.push_back(static_cast<std::size_t>(index));
  }
  for (std::size_t i = 0; i < form.fields.size(); ++i)
    if (std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
  return order;
}

// Clears the remembered outcomes, boxes and the columns switch too, not only the ranges, and for
// all forms.
void ForgetWhatIfRanges() { Memory().clear(); }

// Proposes a range around the box's present figure, with a width and step that suit the field's
// kind, and then fits it into `range`. It looks at nothing remembered; BoxChanged calls it only
// where no range was kept for the box.
GridAxis DefaultAxis(const FieldSpec& field, std::size_t index, const std::string& text,
                     const FieldRange& range) {
  // A negative figure is treated as 0, so the cases below start from 0 or above.
  const double now = std::max(0.0, static_cast<double>(TextToFigure(text)));
  GridAxis axis;
  axis.field = index;
  switch (field.kind) {
    // Two points either side in halves: 6 gives 4 to 8, nine values; 1 gives 0 to 3, as the start
    // is held at 0.
    case FieldKind::Percent:
      axis.step = 0.5;
      axis.from = std::max(0.0, now - 2);
      axis.to = now + 2;
      break;
    // A tenth either side, held within 0 and 1: 0.2 gives 0.1 to 0.3 in steps of 0.02.
    case FieldKind::Fraction:
      axis.step = 0.02;
      axis.from = std::max(0.0, now - 0.1);
      axis.to = std::min(1.0, now + 0.1);
      break;
    case FieldKind::Count: {
      // Runs up to the present count in steps of about a sixth of it: 360 gives a step of 60 and
      // 120 to 360. A count of 0 gives the single value 1, because the step and the start are at
      // least 1 and the end is not below the start.
      const double whole = std::round(now);
      axis.step = std::max(1.0, std::round(whole / 6));
      axis.from = std::max(axis.step, whole - 4 * axis.step);
      axis.to = std::max(whole, axis.from);
      break;
    }
    case FieldKind::Month:
      // All twelve months, whatever the box holds.
      axis = {index, 1, 12, 1};
      break;
    case FieldKind::Year: {
      const double year = std::round(now);
      axis = {index, std::max(0.0, year - 5), year + 5, 1};
      break;
    }
    case FieldKind::Money:
      // An amount of 0 has no share to take a step from, so a plain range stands in.
      if (now <= 0) {
        axis = {index, 0, 1000, 100};
      } else {
        // Five steps of 4% either side: 250000 gives 200000 to 300000 by 10000. For tiny amounts
        // the share rounds to 0, hence the least step of one cent.
        axis.step = std::max(0.01, Cents(now * 0.04));
        axis.from = std::max(0.0, Cents(now - 5 * axis.step));
        axis.to = Cents(now + 5 * axis.step);
      }
      break;
  }
  // A range past an end of what the box takes is moved inside it, as long
  // as it was where the box's range is long enough, and cut where it is not.
  if (axis.to > range.high) {
    // The start moves down by what the end is over, before the end is cut: with a high end of 100,
    // 97 to 101 becomes 96 to 100. The start stops at the low end.
    axis.from = std::max(range.low, axis.from - (axis.to - range.high));
    axis.to = range.high;
  }
  if (axis.from < range.low) {
    // The same at the other end: with a low end of 1, 0 to 3 becomes 1 to 4, the end stopping at
    // the high end.
    axis.to = std::min(range.high, axis.to + (range.low - axis.from));
    axis.from = range.low;
  }
  return axis;
}

WhatIfDialog::WhatIfDialog(QWidget* parent, const InputForm& form, std::vector<std::string> texts,
                           int first, std::vector<std::size_t> order, const LenderTerms* terms)
    : QDialog(parent),
      form_(form),
      texts_(std::move(texts)),
      order_(std::move(order)),
      choices_(GridChoices(form, terms)) {
  setWindowTitle(tr("What-if grid"));
  setPalette(DialogPalette(palette()));
  setAutoFillBackground(true);
  setFont(DialogQFont(DialogFont::MsSansSerif8));
  // An empty order stands for the form's own order of fields.
  if (order_.empty())
    for (std::size_t i = 0; i < form_.fields.size(); ++i) order_.push_back(i);

  outcome_ = new QComboBox(this);
  // Comparing the first with the last is enough because the outcomes of one calculator stand
  // together in the list. The calculator's title is added only where there are several.
  const bool several =
      !choices_.empty() && choices_.front().calculator != choices_.back().calculator;
  for (const OutcomeChoice& c : choices_)
    outcome_->addItem(several
                          ? QString::fromUtf8("%1 (%2)").arg(Capitalized(c.outcome->title),
                                                             QString::fromUtf8(c.calculator->title))
                          : Capitalized(c.outcome->title));

  const int digits = fontMetrics().horizontalAdvance(QLatin1Char('0'));
  outcome_->setMaximumWidth(digits * 60);
  auto* ranges = new QGridLayout;
  ranges->addWidget(new QLabel(tr("Box"), this), 0, 1);
  ranges->addWidget(new QLabel(tr("From"), this), 0, 2);
  ranges->addWidget(new QLabel(tr("To"), this), 0, 3);
  ranges->addWidget(new QLabel(tr("Step"), this), 0, 4);
  // The box of each line is labelled by it ("Rows:", "Columns:"), which a
  // screen reader tells with it; each of the figures is named by the labels
  // it stands under and beside ("Rows from"), as a sighted user reads them.
  QLabel* lineLabels[] = {new QLabel(tr("&Rows:"), this), new QLabel(tr("&Columns:"), this)};
  columnsOn_ = new QCheckBox(tr("&Two boxes: rows and columns"), this);
  const QRegularExpression figures(QStringLiteral("[0-9]*\\.?[0-9]*"));
  const QString lines[] = {tr("Rows"), tr("Columns")};
  const QString parts[] = {tr("from"), tr("to"), tr("step")};
  for (int a = 0; a < 2; ++a) {
    AxisRow& row = axes_[a];
    ranges->addWidget(lineLabels[a], a + 1, 0);
    row.box = new QComboBox(this);
    row.box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    row.box->setMaximumWidth(digits * 40);
    lineLabels[a]->setBuddy(row.box);
    ranges->addWidget(row.box, a + 1, 1);
    // Pointers to the members themselves, so that the loop both creates the three edits and stores
    // them in the row.
    QLineEdit** edits[] = {&row.from, &row.to, &row.step};
    for (int i = 0; i < 3; ++i) {
      *edits[i] = new QLineEdit(this);
      (*edits[i])->setValidator(new QRegularExpressionValidator(figures, *edits[i]));
      (*edits[i])->setFixedWidth(digits * 11);
      (*edits[i])->setAccessibleName(lines[a] + QLatin1Char(' ') + parts[i]);
      ranges->addWidget(*edits[i], a + 1, 2 + i);
      connect(*edits[i], &QLineEdit::textChanged, this, [this] { Check(); });
    }
    connect(row.box, &QComboBox::currentIndexChanged, this, [this, a] { BoxChanged(a); });
  }
  columnsLabel_ = lineLabels[1];
  ranges->addWidget(columnsOn_, 3, 0, 1, 5);
  // Tab goes as the eye reads: the rows' line, the columns' line, the switch.
  QWidget* chain[] = {outcome_,     axes_[0].box,  axes_[0].from, axes_[0].to,   axes_[0].step,
                      axes_[1].box, axes_[1].from, axes_[1].to,   axes_[1].step, columnsOn_};
  for (std::size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);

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

  // The outcome and the boxes last used with this form, the box whose menu
  // opened the window in the rows where it was neither of them.
  const auto known = Memory().find(&form_);
  const Remembered* last = known == Memory().end() ? nullptr : &known->second;
  // The outcome last chosen, where it is offered again; the first otherwise.
  if (last)
    for (std::size_t i = 0; i < choices_.size(); ++i)
      if (last->calculator == choices_[i].calculator->key &&
          last->outcome == choices_[i].outcome->key) {
        outcome_->setCurrentIndex(static_cast<int>(i));
        break;
      }
  // Filling sets the edits' texts, which runs Check(), and Check() writes to cells_ and buttons_;
  // this must stay below their creation. It also comes after the outcome is chosen, since the
  // boxes listed are those that the outcome's calculator can solve for.
  FillBoxes();
  int rows = last ? last->boxes[0] : first;
  int columns = last ? last->boxes[1] : -1;
  // A negative `first` names no box and leaves the remembered rows as they are.
  if (first >= 0 && first != rows && first != columns) rows = first;
  // Leaves the list as it is and returns false where the field is not offered, as with a box that
  // the chosen outcome's calculator cannot solve for.
  auto select = [](QComboBox* box, int field) {
    const int at = box->findData(field);
    if (at >= 0) box->setCurrentIndex(at);
    return at >= 0;
  };
  select(axes_[0].box, rows);
  // Read back from the list rather than taken from `rows`, which may not have been offered.
  const int rowsField = axes_[0].box->currentData().toInt();
  // The columns must differ from the rows, or Axes() refuses both. Where the wanted box is taken
  // by the rows or not offered, the first other box in the list is used.
  if (columns == rowsField || !select(axes_[1].box, columns))
    for (int i = 0; i < axes_[1].box->count(); ++i)
      if (axes_[1].box->itemData(i).toInt() != rowsField) {
        axes_[1].box->setCurrentIndex(i);
        break;
      }
  BoxChanged(0);
  BoxChanged(1);
  // Another outcome may belong to another calculator, with other boxes and other limits. Check()
  // runs even if both boxes stay, since their ranges are then measured against the new limits.
  connect(outcome_, &QComboBox::currentIndexChanged, this, [this] {
    FillBoxes();
    Check();
  });
  connect(columnsOn_, &QCheckBox::toggled, this, [this](bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{columnsLabel_, axes_[1].box, axes_[1].from,
                                                      axes_[1].to, axes_[1].step})
      w->setEnabled(on);
    Check();
  });
  // On first use the columns are on where there is a second box to put in them.
  columnsOn_->setChecked(last ? last->columnsOn : axes_[1].box->count() > 1);
  // setChecked signals only a change, so a switch that starts off would leave the columns' line
  // enabled; sending the signal by hand sets that line in either case.
  columnsOn_->toggled(columnsOn_->isChecked());
}

// Both OK and Cancel end here, but only OK is remembered. That happens before the grid is
// computed, so the choices are kept even if the computing is then cancelled.
void WhatIfDialog::done(int result) {
  if (result == QDialog::Accepted) {
    Remembered& keep = Memory()[&form_];
    const OutcomeChoice& chosen = Choice();
    keep.calculator = chosen.calculator->key;
    keep.outcome = chosen.outcome->key;
    keep.columnsOn = columnsOn_->isChecked();
    for (int a = 0; a < 2; ++a) {
      const AxisRow& row = axes_[a];
      keep.boxes[a] = row.box->currentIndex() < 0 ? -1 : row.box->currentData().toInt();
      // With the switch off Axes() does not check the columns' figures, so their range is not
      // kept, though their box is.
      if (keep.boxes[a] >= 0 && (a == 0 || keep.columnsOn))
        keep.ranges[keep.boxes[a]] = {row.from->text(), row.to->text(), row.step->text()};
    }
  }
  QDialog::done(result);
}

// The list's index is the place in choices_. With no choices at() throws, which is why
// OpenWhatIfGrid returns early when there are none.
const OutcomeChoice& WhatIfDialog::Choice() const {
  const int i = outcome_->currentIndex();
  return choices_.at(i < 0 ? 0 : static_cast<std::size_t>(i));
}

// Lists again the boxes that the outcome's calculator can solve for, on both lines, and keeps each
// line's box with its typed range where it is still offered.
void WhatIfDialog::FillBoxes() {
  const Calculator& calculator = *Choice().calculator;
  for (int a = 0; a < 2; ++a) {
    QComboBox* box = axes_[a].box;
    const QVariant was = box->currentData();
    // Clearing and adding would signal changes of the current entry, and each would run BoxChanged
    // and overwrite the range typed for a box that stays.
    QSignalBlocker quiet(box);
    box->clear();
    for (std::size_t i : order_)
      if (Solvable(calculator, i))
        box->addItem(QString::fromStdString(ListName(form_, i)), static_cast<int>(i));
    int keep = box->findData(was);
    // The rows fall back to the first entry and the columns to the second, or to the only one; an
    // empty list gives -1, no selection.
    if (keep < 0) keep = std::min(a, box->count() - 1);
    box->setCurrentIndex(keep);
    // True only where the former box was not found and another took its place. The signal is
    // blocked, so the new box's range has to be filled by this call.
    if (keep != box->findData(was)) BoxChanged(a);
  }
}

// Fills line `a` with the range for its newly chosen box: the texts kept at the last OK if there
// are any, otherwise DefaultAxis at the figure in the input dialog.
void WhatIfDialog::BoxChanged(int a) {
  AxisRow& row = axes_[a];
  if (row.box->currentIndex() < 0) return;
  const auto index = static_cast<std::size_t>(row.box->currentData().toInt());
  const FieldSpec& field = form_.fields[index];
  // The range last used for the box, where it has one.
  if (const auto known = Memory().find(&form_); known != Memory().end())
    if (const auto range = known->second.ranges.find(static_cast<int>(index));
        range != known->second.ranges.end()) {
      row.from->setText(range->second[0]);
      row.to->setText(range->second[1]);
      row.step->setText(range->second[2]);
      // Each setText that changes a text has already run Check() on a half-filled line; this last
      // call settles the message and OK for the whole line, even if no text changed.
      Check();
      return;
    }
  const GridAxis axis =
      DefaultAxis(field, index, texts_[index], RangeOf(*Choice().calculator, index));
  row.from->setText(Number(field, axis.from));
  row.to->setText(Number(field, axis.to));
  // The step is a distance and not a figure of the box, so it gets a spec of its own with the long
  // limit, and for a percent box the kind of an amount.
  const FieldSpec stepSpec{
      0, "", "", kLongLimit, "", field.kind == FieldKind::Percent ? FieldKind::Money : field.kind};
  row.step->setText(Number(stepSpec, axis.step));
  Check();
}

// Turns the lines into axes, or gives none with the first reason found. `why` may be null; on
// success it receives the count of cells, so Check() can show it either way. The columns are read
// only while their switch is on.
std::optional<std::vector<GridAxis>> WhatIfDialog::Axes(std::string* why) const {
  auto refuse = [&](const std::string& reason) -> std::optional<std::vector<GridAxis>> {
    if (why) *why = reason;
    return std::nullopt;
  };
  const Calculator& calculator = *Choice().calculator;
  std::vector<GridAxis> axes;
  const int count = columnsOn_->isChecked() ? 2 : 1;
  for (int a = 0; a < count; ++a) {
    const AxisRow& row = axes_[a];
    const auto from = Read(row.from), to = Read(row.to), step = Read(row.step);
    const std::string name = a == 0 ? "the rows" : "the columns";
    // currentIndex is below 0 where the calculator offers no box, and also while the constructor
    // is still filling the second list.
    if (row.box->currentIndex() < 0 || !from || !to || !step)
      return refuse("Give " + name + " a box, a start, an end and a step.");
    const GridAxis axis{static_cast<std::size_t>(row.box->currentData().toInt()), *from, *to,
                        *step};
    const FieldSpec& field = form_.fields[axis.field];
    const QLineEdit* const edits[] = {row.from, row.to, row.step};
    const double figures[] = {*from, *to, *step};
    const char* const parts[] = {"start", "end", "step"};
    const double grid = GridStep(field.kind);
    for (int i = 0; i < 3; ++i) {
      const std::string what = std::string("The ") + parts[i] + " of " + name;
      if (!FilterAdmitsAll(field.filter, edits[i]->text().toStdString()))
        return refuse(what + " has a character that " + ListName(form_, axis.field) +
                      " does not take.");
      // The figure counted in the field's smallest steps must be whole. With steps of 0.01, 12.34
      // is 1234 and passes, 12.345 is 1234.5 and is refused. The tolerance is for binary division,
      // where 0.07 / 0.01 comes out slightly above 7. An end without bound passes here and is left
      // to the count of cells.
      const double units = figures[i] / grid;
      if (std::isfinite(units) && std::fabs(units - std::round(units)) > 1e-6)
        return refuse(what + " is not on the steps of " + ListName(form_, axis.field) + ", " +
                      FieldText(field, grid) + ".");
    }
    // A start equal to the end is allowed and gives a single line.
    if (*from > *to) return refuse("The start of " + name + " is above its end.");
    if (!(*step > 0)) return refuse("The step of " + name + " must be above 0.");
    // The rows' axis is already in the list when the columns are read, so axes[0] exists here.
    if (a == 1 && axis.field == axes[0].field)
      return refuse("The rows and the columns need two different boxes.");
    axes.push_back(axis);
  }
  // No count means too many to count, and gets the same message. Counting before the limits are
  // checked makes an unbounded end show as too many cells.
  const std::optional<std::uint64_t> cells = GridCellCount(form_, axes);
  if (!cells || *cells > kMostGridCells)
    return refuse("More than " + std::to_string(kMostGridCells) + " cells.");
  // The start and the end within what the box's check admits.
  for (std::size_t a = 0; a < axes.size(); ++a) {
    const FieldSpec& field = form_.fields[axes[a].field];
    const FieldRange range = RangeOf(calculator, axes[a].field);
    // Figures are on the field's steps by now, so half a step absorbs binary rounding without
    // letting the next step through: with a high end of 30 and steps of 0.01, 30 passes and 30.01
    // is refused.
    const double half = GridStep(field.kind) / 2;
    const std::string name = a == 0 ? "the rows" : "the columns";
    for (const auto& [part, figure] : {std::pair{"start", axes[a].from}, {"end", axes[a].to}}) {
      const std::string what = std::string("The ") + part + " of " + name + " is ";
      if (figure < range.low - half)
        return refuse(what + "below " + FieldText(field, range.low) + ", the least that " +
                      ListName(form_, axes[a].field) + " takes.");
      if (figure > range.high + half)
        return refuse(what + "above " + FieldText(field, range.high) + ", the most that " +
                      ListName(form_, axes[a].field) + " takes.");
    }
  }
  if (why) *why = std::to_string(*cells) + (*cells == 1 ? " cell." : " cells.");
  return axes;
}

// Runs after each change of a range, box, outcome or switch, so that OK is enabled only while
// Axes() gives axes.
void WhatIfDialog::Check() {
  std::string why;
  const bool ok = Axes(&why).has_value();
  cells_->setText(QString::fromStdString(why));
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(ok);
}

// Runs ComputeGrid on a thread of its own while this one keeps the window alive, and returns none
// only where the grid says it was cancelled. It does not return before the worker has ended.
std::optional<Grid> ComputeGridWithProgress(QWidget* parent, const Calculator& calculator,
                                            const std::vector<std::string>& texts,
                                            const Outcome& outcome,
                                            const std::vector<GridAxis>& axes,
                                            const Threads& threads,
                                            const OutcomeEvaluator& evaluate) {
  const InputForm& form = calculator.form();
  // The end of the progress bar, in the same unit as state.done.
  std::size_t cells = 1;
  for (const GridAxis& axis : axes) cells *= axis.Values(form.fields[axis.field]).size();
  // The grid on every processor away from the window, which shows how far it has
  // come once it takes longer than half a second.
  GridProgress state;
  // The worker holds references to state, finished and grid, so they are declared before it and
  // must outlive it; the join below sees to that.
  std::atomic<bool> finished{false};
  Grid grid;
  std::thread worker;
  try {
    worker = (threads.start ? threads.start : StartThread)([&] {
      grid = ComputeGrid(calculator, texts, outcome, axes, &state, threads, evaluate);
      // Set last, after the grid is stored, as the sign for the poll below to stop waiting.
      finished = true;
    });
  } catch (const std::system_error&) {
    // No thread to be had: the grid on this one, without its progress.
  } catch (const std::bad_alloc&) {
  }
  // Reached when the thread could not be started. Without a progress state there is nothing to
  // cancel, so the grid is returned as it is.
  if (!worker.joinable()) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    grid = ComputeGrid(calculator, texts, outcome, axes, nullptr, threads, evaluate);
    QApplication::restoreOverrideCursor();
    return grid;
  }
  {
    QProgressDialog progress(QObject::tr("Computing the what-if grid\u2026"), QObject::tr("Cancel"),
                             0, static_cast<int>(cells), parent);
    progress.setWindowTitle(QObject::tr("What-if grid"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // Otherwise the window would reset and hide itself on reaching the last cell, while the worker
    // may still be finishing.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setValue(0);  // its half second starts now
    QEventLoop wait;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
      // Only asks the worker to stop. The loop goes on until finished is set, because the worker
      // still uses the variables here.
      if (progress.wasCanceled()) state.cancel = true;
      if (finished) return wait.quit();
      progress.setValue(static_cast<int>(std::min(state.done.load(), cells)));
    });
    poll.start(20);
    // If the worker finishes between this test and the start of the loop, the next tick of the
    // timer ends the loop.
    if (!finished) wait.exec();
  }
  // The grid may be read only after this, and a std::thread destroyed without a join would end the
  // program.
  worker.join();
  if (grid.cancelled) return std::nullopt;
  return grid;
}

// Asks for the ranges, computes the grid, shows it, and types the figures of a chosen cell into
// the input dialog's boxes. Cancel in the ranges or closing the grid without a choice leaves the
// boxes untouched.
void OpenWhatIfGrid(InputFormDialog& dialog, int first, const Threads& threads) {
  const InputForm& form = dialog.Form();
  const LenderTerms* terms = LenderTermsOf(dialog);
  if (GridChoices(form, terms).empty()) return;
  // Taken once, so that the default ranges, the grid and its marks all rest on the same figures.
  const std::vector<std::string> texts = dialog.EditTexts();
  WhatIfDialog ask(&dialog, form, texts, first, BoxesInDialogOrder(form, dialog.Template()), terms);
  std::optional<std::vector<GridAxis>> axes;
  std::optional<Grid> grid;
  // Cancel in the progress window returns to the ranges as they were.
  while (!grid) {
    // The same dialog is run again on each round, so its boxes and typed figures are still there.
    if (ask.exec() != QDialog::Accepted) return;
    axes = ask.Axes();
    if (!axes) return;
    grid = ComputeGridWithProgress(&dialog, *ask.Choice().calculator, texts, *ask.Choice().outcome,
                                   *axes, threads, ask.Choice().evaluate);
  }
  const OutcomeChoice choice = ask.Choice();

  GridShown shown;
  const std::size_t rowField = (*axes)[0].field;
  const FieldSpec& rows = form.fields[rowField];
  shown.rowName = ListName(form, rowField);
  shown.title = Capitalized(choice.outcome->title).toStdString() + " by " + shown.rowName;
  // -1 where the box's figure is not among the rows; the note on the next line then says where it
  // lies.
  shown.markedRow = PlaceOf(grid->rows, texts[rowField]);
  shown.placeNote = WhereItFalls(grid->rows, texts[rowField], rows, shown.rowName, true);
  if (axes->size() == 2) {
    const std::size_t columnField = (*axes)[1].field;
    shown.columnName = ListName(form, columnField);
    shown.title += " and " + shown.columnName;
    shown.markedColumn = PlaceOf(grid->columns, texts[columnField]);
    const std::string columns = WhereItFalls(grid->columns, texts[columnField],
                                             form.fields[columnField], shown.columnName, false);
    if (!columns.empty()) shown.placeNote += (shown.placeNote.empty() ? "" : " ") + columns;
    // A cell only where both figures are on the grid.
    if (shown.markedColumn < 0) shown.markedRow = -1;
    // With the line above, either both marks are set or neither is: row 3 with column -1 ends as
    // -1 and -1, and so does row -1 with column 2.
    if (shown.markedRow < 0) shown.markedColumn = -1;
  }
  shown.kind = choice.outcome->kind;
  // The grid is moved away here; from now on its values are read from shown.grid.
  shown.grid = std::move(*grid);
  shown.calculator = choice.calculator;
  shown.outcome = choice.outcome;
  shown.terms = choice.terms;
  if (!choice.terms.empty()) shown.title += " (" + choice.terms + ")";
  shown.texts = texts;
  for (const GridAxis& axis : *axes) shown.axes.push_back(axis.field);
  // Copied before `shown` is moved into the window, since the chosen cell's figures are looked up
  // after the window has closed.
  const std::vector<std::string> rowValues = shown.grid.rows;
  const std::vector<std::string> columnValues = shown.grid.columns;
  GridWindow window(&dialog, std::move(shown));
  if (window.exec() != QDialog::Accepted || !window.Chosen()) return;
  // Row and column are places in the lists copied above, not figures.
  const auto [row, column] = *window.Chosen();
  // The axis's own texts are typed, so the boxes get the figures as the grid shows them. Each box
  // is a step of its own for Undo.
  TypeIntoBox(dialog, rows.id, rowValues.at(static_cast<std::size_t>(row)));
  if (axes->size() == 2)
    TypeIntoBox(dialog, form.fields[(*axes)[1].field].id,
                columnValues.at(static_cast<std::size_t>(column)));
}

}  // namespace tb
