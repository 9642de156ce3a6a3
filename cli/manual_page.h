// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The manual page tallybrook-report(1) in roff (man macros), written from the
// same declarations as the usage text: every calculator with its dialogs, its
// flags with their boxes' labels and the output kinds it offers, so a new
// calculator or flag cannot be missing from it. It writes no file itself.
#pragma once

#include <span>
#include <string>

#include "storage/calculator.h"

namespace tb {

std::string ManualPage(std::span<const Calculator* const> calculators);

// Text as roff prints it: backslashes and hyphens escaped, and a line that
// would start with a control character made plain.
std::string Roff(const std::string& text);

}  // namespace tb
