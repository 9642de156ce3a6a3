// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The two steps that every month of a loan repeats, in the program's
// arithmetic: the month's interest ((r / 100) x B) / 12 and a principal of the
// form (a - b) + c, each evaluated in extended precision and stored to float.
// It knows nothing of schedules or payments.
//
// The payment search runs these steps up to half a million times per press of
// Calculate, so they are worked in double, which gives the same float except
// where the double result lies within a few units of a point halfway between
// two floats; there the extended evaluation is done instead.
#pragma once

#include <bit>
#include <cstdint>

namespace tb {

// Whether storing `v`, a double within 4 units of its last place from an
// exact value, to float gives the float that the extended evaluation of that
// value stores: true when `v` lies well away from every point halfway between
// two floats. Zeros are exact both ways (with the same sign); values outside
// the range of normal floats, and non-finite ones, are left to the extended
// evaluation.
inline bool StoresLikeExtended(double v) {
  if (v == 0) return true;
  const uint64_t bits = std::bit_cast<uint64_t>(v);
  const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
  if (exponent < 1023 - 126 || exponent > 1023 + 127) return false;
  // Below the 23 fraction bits of a float, double has 29 more; the halfway
  // point between two floats has them at 1 followed by zeros.
  constexpr int64_t kMargin = 16;
  const int64_t low = static_cast<int64_t>(bits & ((uint64_t{1} << 29) - 1));
  const int64_t fromHalfway = low - (int64_t{1} << 28);
  return fromHalfway > kMargin || fromHalfway < -kMargin;
}

class MonthlyInterest {
 public:
  explicit MonthlyInterest(float rate)
      : yearly_(static_cast<long double>(rate) / 100), monthly_(double(rate) / 100 / 12) {}

  // ((r / 100) x balance) / 12, stored to float.
  float Of(float balance) const {
    // monthly_ is within 2 units of double, the product within 3.
    const double interest = monthly_ * balance;
    if (!StoresLikeExtended(interest)) [[unlikely]]
      return Extended(balance);
    return static_cast<float>(interest);
  }

  // The same, always evaluated in extended precision.
  float Extended(float balance) const { return static_cast<float>(yearly_ * balance / 12); }

 private:
  long double yearly_;  // r / 100, as the extended evaluation forms it
  double monthly_;      // r / 100 / 12 in double
};

// The same, always evaluated in extended precision.
inline float ExtendedSum(float a, float b, float c) {
  return static_cast<float>(static_cast<long double>(a) - b + c);
}

// (a - b) + c, stored to float.
inline float StoredSum(float a, float b, float c) {
  // a - b is exact in double unless the two lie very far apart; its rounding
  // error, found without rounding (two-sum), says whether it is.
  const double x = a;
  const double y = -double(b);
  const double d = x + y;
  const double yPart = d - x;
  const double error = (x - (d - yPart)) + (y - yPart);
  const double sum = d + c;  // within 1 unit of double
  if (error != 0 || !StoresLikeExtended(sum)) [[unlikely]]
    return ExtendedSum(a, b, c);
  return static_cast<float>(sum);
}

}  // namespace tb
