// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Every calculator's declaration (storage/calculator.h), in the order in which
// the command line's usage lists them. The one list of calculators: the
// launcher, the command line, the dialog renderer and the tests read it.
#pragma once

#include <span>
#include <string_view>

#include "storage/calculator.h"

namespace tb {

std::span<const Calculator* const> Calculators();

// The calculator of key `key` ("savings"), nullptr for none.
const Calculator* FindCalculator(std::string_view key);

}  // namespace tb
