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

}  // namespace tb
