// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "loans/lender_terms_dialog.h"

#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "loans/lender_schedule.h"
#include "loans/loan_input.h"
#include "platform/look.h"
#include "platform/seams.h"
#include "storage/bounded_read.h"
#include "storage/replace_file.h"

namespace tb {
namespace {

// One row of the dialog. Whether `words` is empty decides the widget: a row with words gets a
// combo box, and a row without them gets a multi-line list or a single-line edit, as IsList tells.
struct TermRow {
  TermKey key;
  // Matched case-sensitively against the displayed name, so 'F' and 'f' can pick different places
  // in it.
  char letter;                     // the letter of its name (TermBoxName) that selects it
  const char* about;               // what it does, in one line, with its default
  std::vector<const char*> words;  // a word term's choices, its default first
};

// The table drives both the constructor and Take: its order is the order of the boxes on screen
// and the order in which they are read, so it also decides which fault is reported first. The
// words must be spelled as TakeTerm takes them and TermTexts gives them. Refuse looks boxes up by
// key with at(), so a term that can be refused needs a row here or the lookup throws.
const std::vector<TermRow>& Rows() {
  static const std::vector<TermRow> rows = {
      {TermKey::LoanDate,
       'l',
       "The first period runs from this date to the first payment. Default: none, one regular "
       "period.",
       {}},
      {TermKey::FirstDate,
       'F',
       "A day in the month and year of the first payment's boxes. Default: the 1st of that month.",
       {}},
      {TermKey::Frequency,
       'q',
       "Semi-monthly pays on day d (1 to 15) and d + 15; accelerated pays half the monthly "
       "payment every 14 days.",
       {"monthly", "semi-monthly", "biweekly", "accelerated-biweekly", "weekly"}},
      {TermKey::Basis,
       'b',
       "Monthly charges a 12th (24th, 26th, 52nd) of the yearly rate a period; the others count "
       "its days.",
       {"monthly", "30/360", "actual/365", "actual/actual"}},
      {TermKey::Compounding,
       'C',
       "Semi-annual: the yearly rate compounded twice a year, as Canadian mortgages are (monthly "
       "only).",
       {"period", "semi-annual"}},
      {TermKey::PaymentRounding,
       'r',
       "The level payment to the nearest cent, or raised to the next cent or whole dollar.",
       {"cent", "up-cent", "up-dollar"}},
      {TermKey::RateChange,
       'h',
       "One a line, YYYY-MM-DD=RATE: the rate of every period that starts on or after that day.",
       {}},
      {TermKey::OnRateChange,
       'g',
       "Reamortize: a new level payment over the payments left; or keep the payment as it is.",
       {"reamortize", "keep-payment"}},
      {TermKey::Lump,
       'u',
       "One a line, YYYY-MM-DD=AMOUNT: paid with the first payment on or after that day.",
       {}},
      {TermKey::Skip,
       'h',
       "One payment date a line: that payment is not made and its interest is added to the "
       "balance.",
       {}},
      {TermKey::PayoffOn,
       'P',
       "The day that the schedule's \"Payoff on a date\u2026\" starts from. Default: none.",
       {}},
  };
  return rows;
}

// The terms whose box holds one entry a line. Take hands each of their lines to TakeTerm
// separately, so this has to cover terms that TakeTerm adds up rather than replaces.
bool IsList(TermKey key) {
  return key == TermKey::RateChange || key == TermKey::Lump || key == TermKey::Skip;
}

// The fallback to the first spec only keeps the reference valid for a key that the table lacks.
const TermSpec& SpecOf(TermKey key) {
  for (const TermSpec& named : TermSpecs())
    if (named.key == key) return named;
  return TermSpecs().front();
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// One record for the whole process, built on the first call. It is returned by reference, so a
// change made through it is seen by every later caller.
LenderTerms& LoanLenderTerms() {
  static LenderTerms terms;
  return terms;
}

// Terms not given make an empty text, which LoanTermsOfText reads back as the default record.
// Given terms always write something, since every word term has a text even at its default, so the
// `given` mark survives the round trip without a line of its own.
std::string LoanTermsFileText(const LenderTerms& terms) {
  if (!terms.given) return "";
  std::string out;
  for (const TermSpec& named : TermSpecs())
    for (const std::string& text : TermTexts(terms, named.key))
      out += std::string(named.name) + "=" + text + "\n";
  return out;
}

// Lenient by line: one without '=', with an unknown name or with a malformed value is passed over
// and the rest still count. Of a term that is not repeatable, the last good line wins.
LenderTerms LoanTermsOfText(const std::string& text) {
  LenderTerms terms;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    // For a last line without a newline this steps past the end of the text, which ends the loop.
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only the first '=' separates name from value, because a dated entry holds another: in
    // "2032-02-01=7.25" it belongs to the value.
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const TermSpec* named = FindTerm(line.substr(0, eq));
    if (!named) continue;
    // TakeTerm works on a copy, so a faulty line can leave neither a half-read value nor the
    // `given` mark behind.
    LenderTerms taken = terms;
    if (TakeTerm(taken, named->key, line.substr(eq + 1)).empty()) terms = std::move(taken);
  }
  return terms;
}

bool StoreLoanTerms(const LenderTerms& terms) {
  struct stat there {};
  // Default terms with no file present need no file. If one is there, it is replaced with the
  // empty text, or the earlier terms would come back at the next load. lstat looks at the name
  // itself, so a dangling link counts as present.
  if (!terms.given && ::lstat(kLoanTermsFile, &there) != 0) return true;
  return ReplaceFile(kLoanTermsFile, LoanTermsFileText(terms));
}

bool LoadLoanTerms(LenderTerms& terms) {
  std::string bytes;
  // Asking for one byte over the bound lets the next check tell a file that just fits from a
  // longer one, which is refused whole rather than read in part. `terms` is assigned only after
  // both checks, so it keeps its value on false.
  if (!ReadRegularFile(kLoanTermsFile, kLoanTermsFileBound + 1, bytes)) return false;
  if (bytes.size() > kLoanTermsFileBound) return false;
  terms = LoanTermsOfText(bytes);
  return true;
}

// Fills each box from the terms' own texts. `loanTexts` must hold the loan form's texts in its
// order, since they are indexed with at().
LenderTermsDialog::LenderTermsDialog(QWidget* parent, std::vector<std::string> loanTexts,
                                     const LenderTerms& terms)
    : QDialog(parent), loanTexts_(std::move(loanTexts)), terms_(terms) {
  setWindowTitle(tr("Lender's terms"));
  setPalette(DialogPalette(palette()));
  setAutoFillBackground(true);
  setFont(DialogQFont(DialogFont::MsSansSerif8));
  const int digits = fontMetrics().horizontalAdvance(QLatin1Char('0'));

  given_ = new QCheckBox(tr("Compute the loan as the lender does, under these &terms"), this);
  given_->setChecked(terms.given);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  int line = 0;
  // The first payment's default as the loan's boxes give it.
  const int month = std::atoi(loanTexts_.at(loan_field::kFirstMonth).c_str());
  const int year = std::atoi(loanTexts_.at(loan_field::kFirstYear).c_str());
  // atoi gives 0 for an empty text, so blank boxes fail this test. The year is held to four digits
  // to fit the YYYY-MM-DD hint: month 3 of 2027 shows "2027-03-01".
  const bool monthKnown = month >= 1 && month <= 12 && year >= 1000 && year <= 9999;
  for (const TermRow& row : Rows()) {
    const std::vector<std::string> texts = TermTexts(terms, row.key);
    QWidget* box = nullptr;
    if (!row.words.empty()) {
      auto* combo = new QComboBox(this);
      // The label of the first item carries "(default)", so each item also keeps the bare word as
      // its data, which is what findData and Take use.
      for (std::size_t i = 0; i < row.words.size(); ++i)
        combo->addItem(i == 0 ? tr("%1 (default)").arg(QString::fromUtf8(row.words[i]))
                              : QString::fromUtf8(row.words[i]),
                       QString::fromUtf8(row.words[i]));
      // findData gives -1 for a word not in the list; max turns that into the default.
      combo->setCurrentIndex(std::max(0, combo->findData(Q(texts.at(0)))));
      // `activated` fires only when the user picks an item, so setting the index in code does not
      // tick the checkbox.
      connect(combo, &QComboBox::activated, given_, [this] { given_->setChecked(true); });
      box = combo;
    } else if (IsList(row.key)) {
      auto* list = new QPlainTextEdit(this);
      QString all;
      for (const std::string& text : texts) all += Q(text) + QLatin1Char('\n');
      list->setPlainText(all);
      list->setPlaceholderText(
          tr("none (%1, one a line)").arg(QString::fromUtf8(SpecOf(row.key).value)));
      list->setTabChangesFocus(true);
      list->setFixedHeight(fontMetrics().lineSpacing() * 4 + 10);
      list->setFixedWidth(digits * 26);
      // textChanged also fires for setPlainText, so this is connected after the list is filled;
      // otherwise opening the dialog would tick the checkbox by itself.
      connect(list, &QPlainTextEdit::textChanged, given_, [this] { given_->setChecked(true); });
      box = list;
    } else {
      auto* edit = new QLineEdit(this);
      edit->setText(texts.empty() ? QString() : Q(texts.front()));
      // Ten characters are exactly one YYYY-MM-DD.
      edit->setMaxLength(10);
      edit->setFixedWidth(digits * 14);
      QString none = tr("none");
      if (row.key == TermKey::FirstDate && monthKnown)
        none = QString::asprintf("%04d-%02d-01", year, month);
      edit->setPlaceholderText(none);
      connect(edit, &QLineEdit::textEdited, given_, [this] { given_->setChecked(true); });
      box = edit;
    }
    box->setObjectName(QString::fromUtf8(SpecOf(row.key).name));
    boxes_[row.key] = box;
    std::string name = TermBoxName(row.key);
    // Qt makes the letter after '&' the shortcut, and the label passes the focus to its buddy: 'l'
    // turns "Date of the loan" into "Date of the &loan".
    if (const std::size_t at = name.find(row.letter); at != std::string::npos) name.insert(at, "&");
    auto* label = new QLabel(tr("%1:").arg(Q(name)), this);
    label->setBuddy(box);
    auto* about = new QLabel(QString::fromUtf8(row.about), this);
    about->setWordWrap(true);
    about->setMinimumWidth(digits * 52);
    grid->addWidget(label, line, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(box, line, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(about, line, 2, Qt::AlignTop);
    ++line;
  }

  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(given_);
  layout->addSpacing(4);
  layout->addLayout(grid);
  layout->addWidget(buttons_);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Both accept and reject end here. A failed Take returns before the base class closes the dialog,
// so the user can correct the box; Cancel skips Take and leaves `terms_` as it was.
void LenderTermsDialog::done(int result) {
  if (result == QDialog::Accepted && !Take()) return;
  QDialog::done(result);
}

// Always returns false, so that a caller can report and fail in one return statement.
bool LenderTermsDialog::Refuse(TermKey key, const std::string& message) {
  ShowMessage(this, TermBoxName(key) + ": " + message);
  boxes_.at(key)->setFocus();
  return false;
}

// Reads into a fresh record and assigns `terms_` only on success, so a refusal halfway changes
// nothing. With the checkbox clear, the result is the default record, whatever the boxes hold.
bool LenderTermsDialog::Take() {
  LenderTerms terms;
  if (!given_->isChecked()) {
    terms_ = terms;
    return true;
  }
  for (const TermRow& row : Rows()) {
    QWidget* box = boxes_.at(row.key);
    std::vector<std::string> texts;
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
      texts.push_back(combo->currentData().toString().toStdString());
    } else if (auto* edit = qobject_cast<QLineEdit*>(box)) {
      if (!edit->text().trimmed().isEmpty()) texts.push_back(edit->text().trimmed().toStdString());
    } else if (auto* list = qobject_cast<QPlainTextEdit*>(box)) {
      texts = {};
      const QStringList lines = list->toPlainText().split(QLatin1Char('\n'));
      for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::string text = lines[i].trimmed().toStdString();
        if (text.empty()) continue;
        const std::string fault = TakeTerm(terms, row.key, text);
        if (!fault.empty())
          return Refuse(row.key, "line " + std::to_string(i + 1) + ": " + fault + ".");
      }
      continue;
    }
    for (const std::string& text : texts) {
      const std::string fault = TakeTerm(terms, row.key, text);
      if (!fault.empty()) return Refuse(row.key, fault + ".");
    }
  }
  terms.given = true;

  // The terms held to the loan's boxes as they stand. A refusal of the
  // loan's own boxes is the loan dialog's to make on its OK; the terms'
  // own are made here, each naming its box.
  const bool paymentGiven = !loanTexts_.at(loan_field::kPayment).empty();
  // Stops at the first refusal that names a term. One that names a box of the loan, such as
  // "amount", is not found by FindTerm and does not hold up this dialog.
  auto termRefused = [this](const std::vector<LenderRefusal>& refusals) {
    for (const LenderRefusal& refusal : refusals)
      if (const TermSpec* named = FindTerm(refusal.term))
        return Refuse(named->key, refusal.message);
    return true;
  };
  const ResolvedLoan resolved = ResolveLenderLoan(loanTexts_, paymentGiven, terms);
  if (!termRefused(resolved.refusals)) return false;
  // The schedule is computed only for a loan without refusals, as the resolved figures mean
  // nothing otherwise. It catches what needs the payment dates, such as a holiday that falls on
  // none of them.
  if (resolved.refusals.empty() && !termRefused(ComputeLenderSchedule(resolved.loan).refusals))
    return false;
  terms_ = std::move(terms);
  return true;
}

}  // namespace tb
