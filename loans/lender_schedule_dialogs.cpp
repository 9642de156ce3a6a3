// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "loans/lender_schedule_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <ctime>

#include "loans/amort_schedule_dialog.h"
#include "loans/lender_report.h"
#include "loans/lender_terms_dialog.h"
#include "loans/loan_calculators.h"
#include "loans/loan_input.h"
#include "loans/statement_check.h"
#include "output/pdf_report_dialogs.h"
#include "platform/look.h"
#include "platform/seams.h"
#include "storage/bounded_read.h"

namespace tb {
namespace {

// The one file chooser of the process, made on first use and empty until SetStatementFileChooser
// assigns through the returned reference. CheckStatementAsked takes an empty function to mean the
// ordinary file dialog.
StatementFileChooser& Chooser() {
  static StatementFileChooser chooser;
  return chooser;
}

// Read from the record anew for each payoff and each statement check, not kept in a dialog. Both
// callers pass these texts on with the payment counted as given, so the level payment comes from
// its box.
std::vector<std::string> LoanTexts() {
  return RecordTexts(LoanAmortXfer(), LoanAmortForm().fields.size());
}

// To be called before the children are made and sized: the dialogs measure widths by the digit 0
// in their own font, so a font set afterwards would leave those widths wrong.
void Dress(QDialog& dialog) {
  dialog.setPalette(DialogPalette(dialog.palette()));
  dialog.setAutoFillBackground(true);
  dialog.setFont(DialogQFont(DialogFont::MsSansSerif8));
}

// The day the payoff opens on: the terms' payoff date, else today.
std::string OpeningDate() {
  // A payoff date among the terms wins; the clock is read only without one.
  if (const std::optional<CivilDate>& on = LoanLenderTerms().payoffOn) return IsoText(*on);
  const std::time_t now = Now();
  std::tm day{};
  localtime_r(&now, &day);
  // The tm fields count years from 1900 and months from 0, so 127, 1, 11 is 2027-02-11. The day is
  // that of the local time zone.
  return IsoText(CivilDate{day.tm_year + 1900, day.tm_mon + 1, day.tm_mday});
}

// The command line's names of the other terms, said in words.
std::string InWords(std::string text) {
  // Each flag and its words end in a space, so the value behind the flag stays apart: "--basis
  // actual/365" becomes "the interest basis actual/365".
  const std::pair<const char*, const char*> words[] = {
      {"--basis ", "the interest basis "},
      {"--compounding ", "the compounding "},
      {"--payment-rounding ", "the payment rounding "}};
  // The search goes on from the place just replaced. None of the words contains a flag, so the
  // loop ends once the text holds no more of them.
  for (const auto& [flag, word] : words)
    for (std::size_t at = text.find(flag); at != std::string::npos; at = text.find(flag, at))
      text.replace(at, std::char_traits<char>::length(flag), word);
  return text;
}

// The forms of a statement's dates that --date-format names.
constexpr const char* kDateFormats[] = {"YYYY-MM-DD", "MM/DD/YYYY", "DD/MM/YYYY", "DD.MM.YYYY"};

// The first line of the file at `path`, to name its columns by: at most 100
// characters of it, anything that is no printable character shown as "?".
// Empty where it cannot be read; the check says why.
QString FirstLine(const std::string& path) {
  std::string bytes;
  if (!ReadRegularFile(path, 4096, bytes)) return {};
  // Without a line feed, find gives npos and substr keeps all the bytes.
  bytes = bytes.substr(0, bytes.find('\n'));
  // The carriage return of a CR LF ending must go before the loop below, which would show it as
  // "?".
  if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
  // The cast matters where char is signed: bytes from 0x80 up would be negative, count as below
  // 0x20, and break the UTF-8 sequences that are decoded next.
  for (char& c : bytes)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  QString line = QString::fromUtf8(bytes);
  // The ellipsis comes on top of the 100 characters, as the sign that the line goes on.
  if (line.size() > 100) line = line.left(100) + QChar(0x2026);
  return line;
}

}  // namespace

// Builds the boxes, wires the button to Show and ends by calling Show, so the dialog opens with an
// answer for the date it starts on.
PayoffDialog::PayoffDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Payoff on a date"));
  Dress(*this);
  date_ = new QLineEdit(QString::fromStdString(OpeningDate()), this);
  // Ten characters are exactly YYYY-MM-DD; Show also trims blanks.
  date_->setMaxLength(10);
  date_->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 14);
  workOut_ = new QPushButton(tr("&Work out"), this);
  // As the default button it answers Enter in the date box, so a new date can be worked out
  // without the mouse.
  workOut_->setDefault(true);
  result_ = new QLabel(this);
  result_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The label wraps its words, so without a least width the fixed-size layout could make it narrow
  // and tall.
  result_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 44);
  result_->setWordWrap(true);
  auto* about = new QLabel(
      tr("What pays the loan off on that day: the balance after the last payment before it, "
         "and its interest since.\nThe interest per day is that of the balance."),
      this);
  about->setWordWrap(true);
  auto* form = new QFormLayout;
  auto* row = new QHBoxLayout;
  row->addWidget(date_);
  row->addWidget(workOut_);
  row->addStretch();
  auto* label = new QLabel(tr("&Date (YYYY-MM-DD):"), this);
  label->setBuddy(date_);
  form->addRow(label, row);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(workOut_, &QPushButton::clicked, this, [this] { Show(); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(about);
  layout->addLayout(form);
  layout->addWidget(result_);
  layout->addWidget(buttons);
  // The dialog keeps to the size its layout asks for, so it grows and shrinks with the number of
  // lines in the result and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Must come after the boxes are made: Show reads date_ and writes result_.
  Show();
}

// Works on a copy of the loan's terms: the typed date replaces the payoff date there, the whole
// schedule is computed again, and PayoffOn reads the answer from it. The stored terms keep their
// own payoff date.
void PayoffDialog::Show() {
  LenderTerms terms = LoanLenderTerms();
  const std::string fault =
      TakeTerm(terms, TermKey::PayoffOn, date_->text().trimmed().toStdString());
  // TakeTerm looks at the form of the text. A day that does not exist or lies outside the years
  // allowed comes back further down, among the schedule's refusals.
  if (!fault.empty()) {
    result_->setText(QString::fromStdString(TermBoxName(TermKey::PayoffOn) + ": " + fault + "."));
    return;
  }
  const LenderSchedule schedule = RunLenderTerms(LoanTexts(), true, terms);
  // With a refusal nothing else in the schedule holds, so the messages are shown, one to a line,
  // and no payoff is worked out.
  if (!schedule.refusals.empty()) {
    std::string text;
    for (const LenderRefusal& refusal : schedule.refusals)
      text += (text.empty() ? "" : "\n") + refusal.message;
    result_->setText(QString::fromStdString(text));
    return;
  }
  // payoffOn has a value here: TakeTerm has set it, and a date that ResolveLenderLoan cannot use
  // would have left a refusal above.
  std::string lines =
      PayoffLines(*schedule.loan.payoffOn, PayoffOn(schedule, *schedule.loan.payoffOn));
  // A line feed at the end would show as an empty line in the label.
  if (!lines.empty() && lines.back() == '\n') lines.pop_back();
  result_->setText(QString::fromStdString(lines));
}

// Modal: returns when the dialog is closed, and the date tried in it is not written back to the
// terms.
void OpenPayoffOn(QWidget& schedule) {
  PayoffDialog dialog(&schedule);
  dialog.exec();
}

std::string StatementCheckWords(const std::string& path, const StatementOptions& options,
                                bool* agrees) {
  // Set first, so that both early returns, for an unreadable file and for a refused loan, leave it
  // false.
  if (agrees) *agrees = false;
  const StatementRead read = LoadStatement(path, options);
  if (read.fault)
    return "The statement cannot be read: " + path +
           (read.fault->line ? ", line " + std::to_string(read.fault->line) : std::string()) +
           ": " + read.fault->message + "\n";
  const StatementCheck check = CheckStatement(read.statement, LoanTexts(), true, LoanLenderTerms());
  if (!check.refusals.empty()) {
    std::string text = "The loan cannot be held to the statement:\n";
    for (const LenderRefusal& refusal : check.refusals) text += refusal.message + "\n";
    return text;
  }
  if (agrees) *agrees = check.comparison.agrees;
  // The check's text names terms by their command line flags, which a reader of the dialog need
  // not know; InWords puts words in their place.
  return InWords(StatementCheckText(check));
}

// Builds the two boxes and their explanations. Nothing is read from them here: options_ keeps its
// defaults until done accepts an OK.
StatementOptionsDialog::StatementOptionsDialog(QWidget* parent, const std::string& path)
    : QDialog(parent) {
  setWindowTitle(
      tr("Check a statement: %1").arg(QFileInfo(QString::fromStdString(path)).fileName()));
  Dress(*this);
  const int digits = fontMetrics().horizontalAdvance(QLatin1Char('0'));
  auto* about = new QLabel(
      tr("Where the statement's titles do not name its columns, or its dates could be read two "
         "ways, say so here."),
      this);
  about->setWordWrap(true);
  const QString first = FirstLine(path);
  auto* head = new QLabel(first.isEmpty() ? QString() : tr("Its first line: %1").arg(first), this);
  // The line comes from the user's file. Left to guess, a QLabel would render text that looks like
  // HTML instead of showing its characters.
  head->setTextFormat(Qt::PlainText);
  head->setTextInteractionFlags(Qt::TextSelectableByMouse);
  head->setVisible(!first.isEmpty());
  columns_ = new QLineEdit(this);
  columns_->setMaxLength(200);
  columns_->setFixedWidth(digits * 40);
  // Leaving the box empty is a valid answer, so the placeholder says what then happens.
  columns_->setPlaceholderText(tr("found by their titles"));
  dateFormat_ = new QComboBox(this);
  // The empty data of this first entry is what done takes for "no format given".
  dateFormat_->addItem(tr("by each date's separator (default)"), QString());
  // The text is also the entry's data, so what the user sees is the very word handed to
  // TakeStatementDateFormat.
  for (const char* format : kDateFormats)
    dateFormat_->addItem(QString::fromUtf8(format), QString::fromUtf8(format));
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  // Copies the pointers of the two boxes, so it has to stand after both are made.
  const struct {
    QWidget* box;
    QString label;
    QString about;
  } rows[] = {
      {columns_, tr("&Columns:"),
       tr("In the file's order: date, payment, interest, principal, balance; an empty name "
          "passes a column over (date,,interest,,balance).")},
      {dateFormat_, tr("Date &format:"),
       tr("By default the separator tells: 2027-02-15, 02/15/2027 (month first), 15.02.2027; "
          "choose DD/MM/YYYY for 15/02/2027.")},
  };
  int line = 0;
  for (const auto& row : rows) {
    auto* label = new QLabel(row.label, this);
    label->setBuddy(row.box);
    auto* explained = new QLabel(row.about, this);
    explained->setWordWrap(true);
    explained->setMinimumWidth(digits * 56);
    grid->addWidget(label, line, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(row.box, line, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(explained, line, 2, Qt::AlignTop);
    ++line;
  }
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // accept ends in done, which may still refuse and keep the dialog open.
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(about);
  layout->addWidget(head);
  layout->addLayout(grid);
  layout->addWidget(buttons_);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// OK and Cancel both end here, as QDialog's accept and reject call done. Returning without calling
// QDialog::done refuses the OK and leaves the dialog open with its texts; a Cancel goes straight
// through and leaves options_ alone.
void StatementOptionsDialog::done(int result) {
  if (result == QDialog::Accepted) {
    // The command line's own reading of --columns and --date-format.
    StatementOptions options;
    const std::string columns = columns_->text().trimmed().toStdString();
    const std::string format = dateFormat_->currentData().toString().toStdString();
    std::string fault;
    // Remembers which box the fault belongs to, for the message and the focus.
    QWidget* box = columns_;
    if (!columns.empty()) fault = TakeStatementColumns(columns, options);
    // The format is looked at only when the columns passed, so one fault is shown at a time, the
    // columns' first.
    if (fault.empty() && !format.empty())
      fault = TakeStatementDateFormat(format, options), box = dateFormat_;
    if (!fault.empty()) {
      ShowMessage(this, (box == columns_ ? "Columns: " : "Date format: ") + fault + ".");
      box->setFocus();
      return;
    }
    // Reached only when both readings passed, so options_ holds no half-read answer.
    options_ = std::move(options);
  }
  QDialog::done(result);
}

// The check runs inside the constructor, before the window is shown; the text and the verdict
// above it come from the same call and are not refreshed later.
StatementCheckDialog::StatementCheckDialog(QWidget* parent, const std::string& path,
                                           const StatementOptions& options)
    : QDialog(parent) {
  setWindowTitle(tr("Statement check: %1").arg(QFileInfo(QString::fromStdString(path)).fileName()));
  Dress(*this);
  bool agrees = false;
  const std::string words = StatementCheckWords(path, options, &agrees);
  verdict_ = new QLabel(agrees ? tr("The statement agrees with the schedule.")
                               : tr("The statement does not agree with the schedule."),
                        this);
  // font() gives a copy, which has to be set again for the bold to show.
  QFont bold = verdict_->font();
  bold.setBold(true);
  verdict_->setFont(bold);
  text_ = new QPlainTextEdit(QString::fromStdString(words), this);
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  const int digits = fontMetrics().horizontalAdvance(QLatin1Char('0'));
  // Room for 80 digits across and nine lines; longer results scroll.
  text_->setFixedSize(digits * 80, fontMetrics().lineSpacing() * 9 + 12);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(verdict_);
  layout->addWidget(text_);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Replaces the chooser for the whole process, until the next call.
void SetStatementFileChooser(StatementFileChooser chooser) { Chooser() = std::move(chooser); }

// Three steps in turn: the file, the options, the result. A cancel at either of the first two ends
// the action before the statement is checked.
void CheckStatementAsked(QWidget& schedule) {
  const QString path = Chooser() ? Chooser()(&schedule)
                                 : QFileDialog::getOpenFileName(
                                       &schedule, QStringLiteral("Check a statement"), QString(),
                                       QStringLiteral("Statements (*.csv *.txt);;All files (*)"));
  if (path.isEmpty()) return;
  StatementOptionsDialog asked(&schedule, path.toStdString());
  if (asked.exec() != QDialog::Accepted) return;
  // Options() refers to a member of asked, which therefore has to live until this constructor has
  // run.
  StatementCheckDialog dialog(&schedule, path.toStdString(), asked.Options());
  dialog.exec();
}

}  // namespace tb
