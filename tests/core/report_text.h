// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Pieces for spelling out expected report bytes in the calculators' tests:
// counted blanks, fill lines, a figure in cents and a right-aligned field.
#pragma once

#include <cstddef>
#include <string>

#include "storage/figures.h"

namespace tb {

inline std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
inline std::string Fill(int n) { return std::string(static_cast<std::size_t>(n), '\n'); }
inline std::string Cents(float v) { return Format("%.2f", static_cast<double>(v)); }
// `text` right-aligned in a field of `width`.
inline std::string Right(const std::string& text, int width) {
  return Blanks(width - static_cast<int>(text.size())) + text;
}

}  // namespace tb
