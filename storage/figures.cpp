// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "storage/figures.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace tb {
namespace {

// Turns box text into doubles and int16_t counts without reporting errors: text with no leading
// number gives 0, and a count out of range stops at the nearest limit. The decimal route measures
// the number first and hands only that part to strtod, while the integer route adds up the digits
// itself. Both count routes end in Saturate. Two further helpers round through printed text and
// build strings.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Length of the leading decimal number (after blanks) or 0 when there is none.
std::size_t DecimalLength(std::string_view t, std::size_t i) {
  std::size_t start = i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  }
  // A sign or point alone, as in "-.", is no number.
  if (digits == 0) return 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    // The exponent counts only when a digit follows: "5e+" has length 1, "5e+2" length 4.
    std::size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    if (j < t.size() && IsDigit(t[j])) {
      while (j < t.size() && IsDigit(t[j])) ++j;
      i = j;
    }
  }
  return i - start;
}

int16_t Saturate(double v) {
  // NaN fails both comparisons below, and casting it to an integer would be undefined.
  if (std::isnan(v)) return 0;
  if (v >= std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  if (v <= std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  return static_cast<int16_t>(v);
}

}  // namespace

double TextToDouble(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  std::size_t n = DecimalLength(text, i);
  if (n == 0) return 0.0;
  // The copy gives strtod a terminated string and ends it where the measured number ends: "0x10"
  // is passed as "0", not as hexadecimal.
  std::string number(text.substr(i, n));
  return std::strtod(number.c_str(), nullptr);
}

int16_t TextToCount(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    // With this cap the next step reaches at most 1000009, so no run of digits overflows the long.
    if (value > 100000) value = 100000;  // far past the int16_t range: stop growing
  }
  return Saturate(static_cast<double>(negative ? -value : value));
}

int16_t SaturatedCount(double value) { return Saturate(std::trunc(value)); }

int16_t TextToTruncatedCount(std::string_view text) { return SaturatedCount(TextToDouble(text)); }

float RoundToCents(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return static_cast<float>(std::strtod(text, nullptr));
}

std::string Format(const char* format, ...) {
  // One pass into a buffer on the stack, which holds every report and list
  // line; only a longer line is formatted a second time, at its own size.
  char line[256];
  va_list args;
  va_start(args, format);
  // The first pass uses up args, so a second one needs its own copy.
  va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  std::string out;
  if (n > 0 && static_cast<std::size_t>(n) < sizeof line) {
    out.assign(line, static_cast<std::size_t>(n));
  } else if (n > 0) {
    // One extra byte takes the terminating zero, and the second resize drops it.
    out.resize(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), format, again);
    out.resize(static_cast<std::size_t>(n));
  }
  va_end(again);
  return out;
}

}  // namespace tb
