// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "storage/calculator.h"

namespace tb {

const char* ReportKindName(ReportKind kind) {
  switch (kind) {
    case ReportKind::Save:
      return "save";
    case ReportKind::Print:
      return "print";
    case ReportKind::Screen:
      return "screen";
  }
  return "";
}

bool Calculator::Offers(ReportKind kind) const {
  for (ReportKind offered : offers)
    if (offered == kind) return true;
  return false;
}

const Outcome* Calculator::FindOutcome(std::string_view name) const {
  for (const Outcome& outcome : outcomes)
    if (name == outcome.key) return &outcome;
  return nullptr;
}

}  // namespace tb
