// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The declaration of an account whose mechanism a test holds: the
// calculator of the same input form, found in the table of calculators.
#pragma once

#include <stdexcept>

#include "accounts/account_form.h"
#include "calculators/calculators.h"

namespace tb::test {

inline const Calculator& DeclarationOf(const AccountCalculator& account) {
  for (const Calculator* c : Calculators())
    if (c->form && &c->form() == &account.form) return *c;
  throw std::logic_error("an account that no declaration reaches");
}

}  // namespace tb::test
