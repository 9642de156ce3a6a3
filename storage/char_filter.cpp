// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "storage/char_filter.h"

namespace tb {

// Tests characters against a filter by scanning it afresh each time; a whole text stops at its
// first refused character, and empty text passes.
bool FilterAdmits(std::string_view filter, char c) {
  for (std::size_t i = 0; i < filter.size(); ++i) {
    // A trailing '-' has no upper end, so it matches itself.
    if (i + 2 < filter.size() && filter[i + 1] == '-') {
      if (c >= filter[i] && c <= filter[i + 2]) return true;
      i += 2;
    } else if (filter[i] == c) {
      return true;
    }
  }
  return false;
}

bool FilterAdmitsAll(std::string_view filter, std::string_view text) {
  for (char c : text)
    if (!FilterAdmits(filter, c)) return false;
  return true;
}

}  // namespace tb
