// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/filter_validator.h"

#include "storage/char_filter.h"

namespace tb {
namespace {

// Whether `part` is `whole` with some characters left out.
bool IsSubsequence(const QString& part, const QString& whole) {
  qsizetype at = 0;
  for (QChar c : part) {
    at = whole.indexOf(c, at);
    if (at < 0) return false;
    ++at;
  }
  return true;
}

}  // namespace

FilterValidator::FilterValidator(std::string filter, QObject* parent)
    : QValidator(parent), filter_(std::move(filter)) {}

QString FilterValidator::Refused(const QString& text) const {
  QString refused;
  for (QChar c : text)
    if (c.unicode() > 0x7f || !FilterAdmits(filter_, static_cast<char>(c.unicode()))) refused += c;
  return refused;
}

bool FilterValidator::Admits(const QString& text) const { return Refused(text).isEmpty(); }

QValidator::State FilterValidator::validate(QString& input, int&) const {
  const QString refused = Refused(input);
  if (refused.isEmpty()) return Acceptable;
  // Refused characters already in the box are kept (the close check refuses
  // the text); an edit that brings in another one is undone. A text that is
  // never Invalid keeps the line edit undoing every later refused edit.
  if (IsSubsequence(refused, tolerated_)) return Intermediate;
  if (refused_) refused_();
  return Invalid;
}

}  // namespace tb
