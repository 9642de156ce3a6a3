// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// What the schedule under lender's terms answers in its menus: "Payoff on a
// date…" (`PayoffDialog`: a date, and the amount that pays the loan off on
// it with the interest per day, as PayoffOn gives them) and "Check a
// statement…" (a CSV file of the lender's, described where it cannot say
// itself in `StatementOptionsDialog`, held to the schedule by
// CheckStatement, its result said in `StatementCheckDialog`). Both take the
// loan of the record under LoanLenderTerms; they compute nothing themselves.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <string>

#include "loans/statement_check.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tb {

inline constexpr const char* kPayoffMenuText = "Payoff on a date\u2026";
inline constexpr const char* kCheckStatementMenuText = "Check a statement\u2026";

class PayoffDialog : public QDialog {
 public:
  // Opens on the terms' payoff date, else today, and works it out at once.
  explicit PayoffDialog(QWidget* parent);

  QLineEdit* DateBox() const { return date_; }
  QPushButton* WorkOut() const { return workOut_; }
  // The two lines of the payoff ("Payoff on 2027-02-11: 99673.17", "Interest
  // per day: 16.36"), or why the date gives none.
  QLabel* Result() const { return result_; }

 private:
  void Show();

  QLineEdit* date_;
  QPushButton* workOut_;
  QLabel* result_;
};

void OpenPayoffOn(QWidget& schedule);

// What the check of the statement in `path` says: every row agrees, the first
// row that differs by how much in each column with the terms that would make
// every row agree, the loan's refusals, or the line where the file cannot be
// read. `agrees` tells the first.
std::string StatementCheckWords(const std::string& path, const StatementOptions& options = {},
                                bool* agrees = nullptr);

// What the file of a statement cannot say by itself, asked before it is
// checked: its columns in the file's order (the command line's --columns,
// read by TakeStatementColumns; empty: found by their titles) and the form
// of its dates (--date-format; the first choice: each date's separator
// says), with the file's first line shown to name the columns by. OK
// refuses columns that the command line refuses, naming the box.
class StatementOptionsDialog : public QDialog {
 public:
  StatementOptionsDialog(QWidget* parent, const std::string& path);

  QLineEdit* Columns() const { return columns_; }
  QComboBox* DateFormat() const { return dateFormat_; }
  QDialogButtonBox* Buttons() const { return buttons_; }
  // The options as accepted (after OK).
  const StatementOptions& Options() const { return options_; }

  void done(int result) override;

 private:
  QLineEdit* columns_;
  QComboBox* dateFormat_;
  QDialogButtonBox* buttons_;
  StatementOptions options_;
};

class StatementCheckDialog : public QDialog {
 public:
  StatementCheckDialog(QWidget* parent, const std::string& path,
                       const StatementOptions& options = {});
  QLabel* Verdict() const { return verdict_; }
  QPlainTextEdit* Text() const { return text_; }

 private:
  QLabel* verdict_;
  QPlainTextEdit* text_;
};

// Asks for the statement's file; an empty text when the user cancels.
// Tests install their own; an empty function restores the file dialog.
using StatementFileChooser = std::function<QString(QWidget* parent)>;
void SetStatementFileChooser(StatementFileChooser chooser);

// The whole action: asks for the file and what it cannot say by itself,
// checks it and shows the result.
void CheckStatementAsked(QWidget& schedule);

}  // namespace tb
