// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "planning/solve_target_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>

#include "calculators/solver.h"
#include "platform/look.h"
#include "platform/window_fit.h"

namespace tb {

namespace {

// The outcome's title with a capital, for a list of choices.
QString Capitalized(const char* title) {
  QString text = QString::fromUtf8(title);
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

}  // namespace

SolveTargetDialog::SolveTargetDialog(QWidget* parent, const std::string& box,
                                     std::vector<OutcomeChoice> choices,
                                     std::vector<std::string> texts)
    : QDialog(parent), choices_(std::move(choices)), texts_(std::move(texts)) {
  // `box` is the name shown to the user, here and in the sentence below; the dialog does nothing
  // else with it.
  setWindowTitle(QString::fromStdString("Solve for " + box));
  setPalette(DialogPalette(palette()));
  setAutoFillBackground(true);
  setFont(DialogQFont(DialogFont::MsSansSerif8));

  outcome_ = new QComboBox(this);
  // Entries go in with the order of choices_, so that the list's index is also the place in
  // choices_ that Choice() reads.
  for (const OutcomeChoice& c : choices_) {
    QString item = Capitalized(c.outcome->title);
    // The loan's form serves three calculators: say whose outcome it is.
    if (choices_.front().calculator != choices_.back().calculator)
      item += QString::fromUtf8(" (%1)").arg(QString::fromUtf8(c.calculator->title));
    outcome_->addItem(item);
  }
  goal_ = new QLabel(this);
  value_ = new QLineEdit(this);
  // The pattern admits neither a sign nor an exponent, but it does admit an empty text and a lone
  // ".", neither of which is a number; OK therefore hangs on Target() and not on the validator.
  value_->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), value_));
  value_->setMinimumWidth(value_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 16);

  auto* form = new QFormLayout;
  form->addRow(tr("&Outcome:"), outcome_);
  form->addRow(goal_, value_);
  goal_->setBuddy(value_);

  auto* about = new QLabel(
      QString::fromStdString("The figure in \"" + box +
                             "\" is searched so that the outcome meets the target; the other "
                             "boxes stay as they are."),
      this);
  about->setWordWrap(true);

  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(about);
  layout->addWidget(buttons_);
  // The window follows its layout's size hint, so the fixed width given to the sentence below is
  // what widens the whole window.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Wide enough for the boxes and for the window's whole title, within the
  // room on the screen; the sentence wraps to that width.
  const QMargins margins = layout->contentsMargins();
  const int inside = margins.left() + margins.right();
  const int title = std::min(TitleWidth(*this, windowTitle()), RoomOnScreen(*this).width());
  about->setFixedWidth(std::max(form->sizeHint().width() + 40, title - inside));

  connect(outcome_, &QComboBox::currentIndexChanged, this, [this] { ChoiceChanged(); });
  connect(value_, &QLineEdit::textChanged, this,
          [this] { buttons_->button(QDialogButtonBox::Ok)->setEnabled(Target().has_value()); });
  // The list chose its first entry while it was being filled, before the signal was connected, so
  // the label, the starting value and OK are set by a call here. It needs goal_, value_ and
  // buttons_ to exist.
  ChoiceChanged();
}

const OutcomeChoice& SolveTargetDialog::Choice() const {
  const int i = outcome_->currentIndex();
  // No selection counts as the first choice. With no choices at all at() throws, already in the
  // constructor, so callers must pass at least one.
  return choices_.at(i < 0 ? 0 : static_cast<std::size_t>(i));
}

std::optional<double> SolveTargetDialog::Target() const {
  bool ok = false;
  const double value = value_->text().toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

void SolveTargetDialog::ChoiceChanged() {
  const Outcome& outcome = *Choice().outcome;
  goal_->setText(outcome.goal == OutcomeGoal::AtLeast ? tr("&At least:") : tr("&At most:"));
  // The outcome at the figures as they stand, to start from.
  const std::optional<double> now = EvaluateOutcome(outcome, Choice().evaluate, texts_);
  // FieldText writes a value by a box's spec; this one stands for no box and carries only the
  // outcome's kind and a long limit.
  const FieldSpec fieldSpec{0, "", "", kLongLimit, "", outcome.kind};
  // Where the outcome has no value at the present figures the box starts empty, and OK stays off
  // until a number is typed.
  value_->setText(now ? QString::fromStdString(FieldText(fieldSpec, *now)) : QString());
  value_->selectAll();
  value_->setFocus();
  // Set here as well because textChanged is not sent when the new text equals the old one.
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(Target().has_value());
}

}  // namespace tb
