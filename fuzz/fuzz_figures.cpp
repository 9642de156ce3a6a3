// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Any text as an edit box's content: parsing never crashes and stays in range.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "storage/figures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const double d = tb::TextToDouble(text);
  const float f = tb::CheckFigure(text);
  const int16_t c = tb::TextToCount(text);
  const int16_t t = tb::TextToTruncatedCount(text);
  if (std::isnan(d)) std::abort();  // decimal text never parses to NaN
  // Counts saturate rather than overflow (the sanitizer reports a cast out of range).
  (void)tb::SaturatedCount(d);
  (void)tb::CheckCount(text);
  (void)tb::CheckTruncatedCount(text);
  (void)tb::CheckDouble(text);
  (void)tb::RoundToCents(f);
  (void)tb::Format("%.2f %d %d", d, c, t);
  return 0;
}
