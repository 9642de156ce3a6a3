// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "storage/figures.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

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

namespace {

// The conversions of a report or list-box line, written here rather than by
// the C library's printf, whose exact decimal expansion of a double (its
// big-number arithmetic) was most of what an account's report cost: each
// gives the bytes printf gives. A line with anything else (another
// conversion or length, the '#' flag, positions, a figure printf writes
// in more than 19 digits or not as a number, a null string) is handed to
// vsnprintf whole.
class LineWriter {
 public:
  // Writes `format` with `args`; false where vsnprintf must write it.
  bool Write(const char* format, va_list args) {
    for (const char* p = format; *p != '\0'; ++p) {
      if (*p != '%') {
        const char* end = std::strchr(p, '%');
        if (end == nullptr) end = p + std::strlen(p);
        Put(p, static_cast<std::size_t>(end - p));
        p = end - 1;
        continue;
      }
      ++p;
      if (*p == '%') {
        Put("%", 1);
        continue;
      }
      Conversion conversion;
      for (;; ++p) {
        if (*p == '-')
          conversion.left = true;
        else if (*p == '+')
          conversion.plus = true;
        else if (*p == ' ')
          conversion.space = true;
        else if (*p == '0')
          conversion.zero = true;
        else
          break;
      }
      if (*p == '*') {
        conversion.width = va_arg(args, int);
        if (conversion.width == std::numeric_limits<int>::min()) return false;
        if (conversion.width < 0) conversion.left = true, conversion.width = -conversion.width;
        ++p;
      } else {
        if (!Number(p, conversion.width)) return false;
      }
      if (*p == '.') {
        ++p;
        if (*p == '*') {
          conversion.precision = va_arg(args, int);
          ++p;
        } else {
          conversion.precision = 0;
          if (!Number(p, conversion.precision)) return false;
        }
      }
      int longs = 0;
      while (*p == 'l') ++longs, ++p;
      if (longs > 2 || *p == '$') return false;
      switch (*p) {
        case 'f':
          if (longs > 1 || !Fixed(conversion, va_arg(args, double))) return false;
          break;
        case 'd':
        case 'i': {
          const long long value = longs == 2   ? va_arg(args, long long)
                                  : longs == 1 ? va_arg(args, long)
                                               : va_arg(args, int);
          Integer(conversion, value);
          break;
        }
        case 's': {
          const char* text = va_arg(args, const char*);
          if (longs != 0 || conversion.zero || text == nullptr) return false;
          std::size_t n = 0;
          while (text[n] != '\0' &&
                 (conversion.precision < 0 || n < static_cast<std::size_t>(conversion.precision)))
            ++n;
          Padded(conversion, "", std::string_view(text, n), 0);
          break;
        }
        case 'c': {
          const char c = static_cast<char>(va_arg(args, int));
          if (longs != 0 || conversion.zero) return false;
          Padded(conversion, "", std::string_view(&c, 1), 0);
          break;
        }
        default:
          return false;
      }
    }
    return !full_;
  }

  // The line written, while it fits the buffer.
  std::string_view Text() const { return std::string_view(line_, size_); }

 private:
  struct Conversion {
    bool left = false, plus = false, space = false, zero = false;
    int width = 0;
    int precision = -1;  // none given
  };

  // A width or precision of digits; false where it names a position or
  // could not be a width printf takes.
  static bool Number(const char*& p, int& value) {
    for (; IsDigit(*p); ++p) {
      value = value * 10 + (*p - '0');
      if (value > 100000) return false;
    }
    return *p != '$';
  }

  const char* Sign(bool negative, const Conversion& conversion) const {
    return negative ? "-" : conversion.plus ? "+" : conversion.space ? " " : "";
  }

  // `sign`, `zeros` zeros and `digits`, padded to the width.
  void Padded(const Conversion& conversion, std::string_view sign, std::string_view digits,
              std::size_t zeros) {
    const std::size_t length = sign.size() + zeros + digits.size();
    const std::size_t pad = static_cast<std::size_t>(conversion.width) > length
                                ? static_cast<std::size_t>(conversion.width) - length
                                : 0;
    if (!conversion.left) Fill(' ', pad);
    Put(sign.data(), sign.size());
    Fill('0', zeros);
    Put(digits.data(), digits.size());
    if (conversion.left) Fill(' ', pad);
  }

  // `value`'s digits written backwards from `end`; the first digit's place.
  template <typename Unsigned>
  static char* Digits(Unsigned value, char* end) {
    do {
      *--end = static_cast<char>('0' + static_cast<int>(value % 10));
      value /= 10;
    } while (value != 0);
    return end;
  }

  void Integer(Conversion conversion, long long value) {
    const bool negative = value < 0;
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                                  : static_cast<unsigned long long>(value);
    char buffer[24];
    char* end = buffer + sizeof buffer;
    char* start = conversion.precision == 0 && magnitude == 0 ? end : Digits(magnitude, end);
    const std::size_t digits = static_cast<std::size_t>(end - start);
    std::size_t zeros =
        conversion.precision > 0 && static_cast<std::size_t>(conversion.precision) > digits
            ? static_cast<std::size_t>(conversion.precision) - digits
            : 0;
    const char* sign = Sign(negative, conversion);
    if (conversion.zero && !conversion.left && conversion.precision < 0) {
      const std::size_t length = std::char_traits<char>::length(sign) + digits;
      if (static_cast<std::size_t>(conversion.width) > length)
        zeros = static_cast<std::size_t>(conversion.width) - length;
    }
    Padded(conversion, sign, std::string_view(start, digits), zeros);
  }

  // `value` to `precision` decimals (6 where none is given), rounded as
  // printf rounds: to the nearest of the exact binary value, a tie to the
  // even last digit. The value is m * 2^e with m below 2^53, so
  // m * 10^precision fits in 128 bits for up to 9 decimals.
  bool Fixed(Conversion conversion, double value) {
    if (conversion.precision < 0) conversion.precision = 6;
    if (conversion.precision > 9 || !std::isfinite(value)) return false;
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e19 / kPowers[conversion.precision]) return false;
    const auto bits = std::bit_cast<unsigned long long>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    const unsigned long long fraction = bits & ((1ULL << 52) - 1);
    // a subnormal has no hidden bit and the least exponent
    const unsigned long long mantissa = biased == 0 ? fraction : fraction | (1ULL << 52);
    int exponent = (biased == 0 ? 1 : biased) - 1075;
    using Wide = unsigned __int128;
    const Wide scaled = static_cast<Wide>(mantissa) * kPowers[conversion.precision];
    Wide units = 0;
    if (exponent >= 0) {
      units = scaled << exponent;
    } else if (-exponent < 100) {
      const int shift = -exponent;
      units = scaled >> shift;
      const Wide rest = scaled - (units << shift);
      const Wide half = static_cast<Wide>(1) << (shift - 1);
      if (rest > half || (rest == half && (units & 1) != 0)) ++units;
    }  // else below 2^-47 of a unit: it rounds to zero
    const auto whole = static_cast<unsigned long long>(units);  // under 10^19
    char buffer[32];
    char* end = buffer + sizeof buffer;
    char* start = end;
    if (conversion.precision > 0) {
      unsigned long long decimals = whole % kPowers[conversion.precision];
      for (int i = 0; i < conversion.precision; ++i, decimals /= 10)
        *--start = static_cast<char>('0' + static_cast<int>(decimals % 10));
      *--start = '.';
    }
    start = Digits(whole / kPowers[conversion.precision], start);
    const std::size_t digits = static_cast<std::size_t>(end - start);
    const char* sign = Sign(negative, conversion);
    std::size_t zeros = 0;
    if (conversion.zero && !conversion.left) {
      const std::size_t length = std::char_traits<char>::length(sign) + digits;
      if (static_cast<std::size_t>(conversion.width) > length)
        zeros = static_cast<std::size_t>(conversion.width) - length;
    }
    Padded(conversion, sign, std::string_view(start, digits), zeros);
    return true;
  }

  static constexpr unsigned long long kPowers[10] = {
      1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
  void Put(const char* text, std::size_t n) {
    if (n > sizeof line_ - size_) {
      full_ = true;
      return;
    }
    std::memcpy(line_ + size_, text, n);
    size_ += n;
  }

  void Fill(char c, std::size_t n) {
    if (n > sizeof line_ - size_) {
      full_ = true;
      return;
    }
    std::memset(line_ + size_, c, n);
    size_ += n;
  }

  char line_[256];  // every report and list-box line fits
  std::size_t size_ = 0;
  bool full_ = false;
};

// The line that vsnprintf writes: one pass into a buffer on the stack,
// which holds every report and list line; only a longer line is formatted
// a second time.
std::string Printed(const char* format, va_list args) {
  char line[256];
  va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(line, sizeof line, format, args);
  std::string out;
  if (n > 0 && static_cast<std::size_t>(n) < sizeof line) {
    out.assign(line, static_cast<std::size_t>(n));
  } else if (n > 0) {
    out.resize(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), format, again);
    out.resize(static_cast<std::size_t>(n));
  }
  va_end(again);
  return out;
}

}  // namespace

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  LineWriter writer;
  const bool written = writer.Write(format, args);
  va_end(args);
  if (written) {
    va_end(again);
    return std::string(writer.Text());
  }
  std::string out = Printed(format, again);
  va_end(again);
  return out;
}

}  // namespace tb
