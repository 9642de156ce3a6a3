// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// A validator that admits only the characters of a filter such as "0-9.":
// typing or pasting any other character is refused. A text that the program
// put into the box may hold refused characters (a damaged stored file); those
// stay until the user deletes them, but no further refused character gets in.
// It tells its owner of each refused change (for the beep). It does not limit
// length and trims nothing.
#pragma once

#include <QString>
#include <QValidator>
#include <functional>
#include <string>

namespace tb {

class FilterValidator : public QValidator {
 public:
  FilterValidator(std::string filter, QObject* parent);
  State validate(QString& input, int& pos) const override;
  bool Admits(const QString& text) const;
  const std::string& Filter() const { return filter_; }
  // The refused characters of `text`, in order.
  QString Refused(const QString& text) const;
  // `text` is the box's text now: its refused characters are tolerated, and
  // only those.
  void Tolerate(const QString& text) { tolerated_ = Refused(text); }
  // Called each time a change is refused, before the box undoes it.
  void OnRefused(std::function<void()> refused) { refused_ = std::move(refused); }

 private:
  std::string filter_;
  QString tolerated_;
  std::function<void()> refused_;
};

}  // namespace tb
