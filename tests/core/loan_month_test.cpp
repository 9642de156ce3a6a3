// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The monthly steps of a loan: the interest and the principal, stored to
// float as the extended evaluation stores them, including the cases where a
// plain double evaluation would store another float.
#include "loans/loan_month.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

namespace tb {
namespace {

// The expected floats below come from exact rational arithmetic rounded to a
// 64-bit mantissa at each step and then to float.
TEST(LoanMonthArithmetic, InterestWhereDoubleWouldRoundTheOtherWay) {
  struct Case {
    float rate, balance, interest;
  };
  const Case cases[] = {
      // r x B / 1200 lies a hair above the halfway point between two floats.
      {10.26f, 5680.0f, 48.56400299072265625f},
      {19.75f, 64238.3789f, 1057.256591796875f},
      // Exactly halfway (9/32 x 11184814 / 12 = 262144.078125): to even.
      {28.125f, 11184814.0f, 262144.0625f},
      {8.0f, 100000.0f, 666.66668701171875f},
      {0.0f, 100000.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " " << c.balance);
    EXPECT_EQ(MonthlyInterest(c.rate).Of(c.balance), c.interest);
    EXPECT_EQ(MonthlyInterest(c.rate).Extended(c.balance), c.interest);
  }
  // A plain double evaluation differs in the first case.
  EXPECT_NE(static_cast<float>(10.26f / 100.0 / 12 * 5680.0f), 48.56400299072265625f);
}

TEST(LoanMonthArithmetic, SumWhereDoubleWouldRoundTheOtherWay) {
  // 1 + 2^-60 does not fit in double but does in extended; adding 2^-24
  // leaves the sum just above the halfway point between 1 and 1 + 2^-23.
  EXPECT_EQ(StoredSum(1.0f, -0x1p-60f, 0x1p-24f), 1.0f + 0x1p-23f);
  EXPECT_EQ(StoredSum(733.77f, 666.666687f, 100.0f), 167.10333251953125f);
  EXPECT_EQ(StoredSum(1.0f, 1.0f, 0.0f), 0.0f);
}

// The fast way agrees with the extended evaluation bit for bit, over figures
// of loans and over arbitrary floats (infinities and NaNs included).
TEST(LoanMonthArithmetic, AgreesWithTheExtendedEvaluation) {
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<float> rate(0, 25);
  std::uniform_real_distribution<float> balance(-1e6f, 1e7f);
  std::uniform_real_distribution<float> money(-2000, 2000);
  auto anyFloat = [&] { return std::bit_cast<float>(static_cast<uint32_t>(random())); };
  auto same = [](float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b) || (a != a && b != b);
  };
  for (int i = 0; i < 300000; ++i) {
    const MonthlyInterest interest(i % 2 ? rate(random)
                                         : static_cast<float>(random() % 2001) / 100);
    const float b = i % 3 ? balance(random) : anyFloat();
    ASSERT_TRUE(same(interest.Of(b), interest.Extended(b))) << b;

    const float x = i % 5 ? money(random) : anyFloat();
    const float y = i % 7 ? money(random) * (i % 4 ? 1.0f : 1e-9f) : anyFloat();
    const float z = i % 11 ? balance(random) * 1e-3f : anyFloat();
    ASSERT_TRUE(same(StoredSum(x, y, z), ExtendedSum(x, y, z))) << x << " " << y << " " << z;
  }
}

}  // namespace
}  // namespace tb
