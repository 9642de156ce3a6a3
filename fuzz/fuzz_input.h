// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// What the fuzz targets share: the calculators' declarations chosen by a
// byte, and an input cut into texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/calculators.h"
#include "storage/char_filter.h"

namespace tb::fuzz {

// The rest of the input after its first byte, cut at `separator`.
inline std::vector<std::string> Pieces(std::string_view bytes, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = bytes.find(separator, start);
    pieces.emplace_back(bytes.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return pieces;
}

// The calculator that byte `choice` stands for.
inline const Calculator& ChosenCalculator(uint8_t choice) {
  const std::span<const Calculator* const> all = Calculators();
  return *all[choice % all.size()];
}

// A text as the edit box `field` of `form` would hold it: only the characters
// its filter admits, within its buffer (the terminating zero included).
inline std::string AsTyped(const InputForm& form, std::size_t field, std::string_view text) {
  const FieldSpec& box = form.fields[field];
  std::string typed;
  for (char c : text) {
    if (typed.size() + 1 >= static_cast<std::size_t>(box.limit)) break;
    if (FilterAdmits(box.filter, c)) typed += c;
  }
  return typed;
}

}  // namespace tb::fuzz
