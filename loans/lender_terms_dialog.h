// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The lender's terms of the loan in the desktop program: the process-wide
// record of the terms as the last accepted OK of the loan's dialog left them
// (`LoanLenderTerms`), their stored file "loanterm.txt" beside "loandat.dll",
// and `LenderTermsDialog`, the window that takes every term with its default
// shown and a line on what it does. The dialog reads each term through
// TakeTerm and holds the terms to ResolveLenderLoan and the schedule's own
// checks (lender_schedule.h), so that it refuses exactly what the command
// line refuses, naming the term's box.
#pragma once

#include <QDialog>
#include <map>
#include <string>
#include <vector>

#include "loans/lender_terms.h"

class QCheckBox;
class QDialogButtonBox;

namespace tb {

// The terms that the schedule and the comparison follow; no term given (the
// loan as the classic program computes it) at program start.
LenderTerms& LoanLenderTerms();

// The file beside "loandat.dll" that keeps the terms: a line for each term,
// "name=value" with the command line's name and text of it
// ("basis=actual/365", "lump=2028-01-15=5000"), every word term written
// once the terms are given, none at all without them. A program that does
// not know the terms never opens it.
inline constexpr const char* kLoanTermsFile = "loanterm.txt";
// More than this is no file of ours and is not read.
inline constexpr std::size_t kLoanTermsFileBound = 128 * 1024;

// The stored file's text of `terms` ("" without any term given).
std::string LoanTermsFileText(const LenderTerms& terms);
// The terms of a stored file's text: each line read by TakeTerm; a line it
// does not take (a name it does not know, a malformed value) is passed over.
LenderTerms LoanTermsOfText(const std::string& text);
// Writes the file through ReplaceFile: the terms' text, or an empty file
// where no term is given and a file was there (none is made for a loan
// that never had terms). False where it cannot be written.
bool StoreLoanTerms(const LenderTerms& terms);
// Reads the file, bounded; false where there is none that can be read.
bool LoadLoanTerms(LenderTerms& terms);

class LenderTermsDialog : public QDialog {
 public:
  // `loanTexts`: the loan dialog's sixteen box texts as they stand, which
  // the terms are checked with; `terms` fill the boxes.
  LenderTermsDialog(QWidget* parent, std::vector<std::string> loanTexts, const LenderTerms& terms);

  // The terms as accepted (after OK).
  const LenderTerms& Terms() const { return terms_; }

  // The boxes, for the keyboard and the tests alike: a QLineEdit, a
  // QComboBox or, for the three lists, a QPlainTextEdit of one a line.
  QWidget* Box(TermKey key) const { return boxes_.at(key); }
  QCheckBox* Given() const { return given_; }
  QDialogButtonBox* Buttons() const { return buttons_; }

  // OK takes the terms only when every one of them stands.
  void done(int result) override;

 private:
  bool Take();
  bool Refuse(TermKey key, const std::string& message);

  std::vector<std::string> loanTexts_;
  LenderTerms terms_;
  std::map<TermKey, QWidget*> boxes_;
  QCheckBox* given_;
  QDialogButtonBox* buttons_;
};

}  // namespace tb
