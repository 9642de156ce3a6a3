// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The asset allocation without its window: the weighted rate, the total
// test, "aadat.dll" and the rate that "Get Rate:" fetches from the record.
#include "accounts/asset_allocation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tb {
namespace {

// Holding by holding (rate, share), into the boxes in DCassetXfer order.
std::vector<std::string> Holdings(const std::vector<std::pair<std::string, std::string>>& h,
                                  const std::string& overall = "") {
  using namespace asset_field;
  const std::size_t rates[] = {kRate1, kRate2, kRate3, kRate4, kRate5};
  const std::size_t shares[] = {kShare1, kShare2, kShare3, kShare4, kShare5};
  std::vector<std::string> texts(11);
  for (std::size_t i = 0; i < h.size(); ++i) {
    texts[rates[i]] = h[i].first;
    texts[shares[i]] = h[i].second;
  }
  texts[kOverall] = overall;
  return texts;
}

TEST(AllocationCalculate, WeightedRatesAndTheTotalTest) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> holdings;
    bool exceeds;
    const char* overall;
  } cases[] = {
      {"one holding, half the assets", {{"10", "50"}}, false, "5.00"},
      {"two holdings", {{"8", "60"}, {"4", "40"}}, false, "6.40"},
      {"exactly 100",
       {{"5", "20"}, {"5", "20"}, {"5", "20"}, {"5", "20"}, {"5", "20"}},
       false,
       "5.00"},
      // Their floats add up a hair above 100; typed, they make exactly 100.
      {"thirds as typed", {{"9", "33.33"}, {"6", "33.33"}, {"3", "33.34"}}, false, "6.00"},
      {"100.01", {{"9", "50"}, {"6", "50.01"}}, true, ""},
      {"101", {{"9", "101"}}, true, ""},
      {"nothing typed", {}, false, "0.00"},
      // Only nine characters are read: "100.00001" is 100.00001, "1000" is not seen.
      {"ten characters", {{"5", "100.000011000"}}, false, "5.00"},
      {"the tenth character", {{"5", "0000000001000"}}, false, "0.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AllocationResult r = CalculateAllocation(Holdings(c.holdings));
    EXPECT_EQ(r.totalExceeds, c.exceeds);
    EXPECT_EQ(r.overallText, c.overall);
  }
}

TEST(AllocationCalculate, TheTotalToleranceIsLessThanATypedCent) {
  EXPECT_FALSE(TotalExceeds100(100.0L));
  EXPECT_FALSE(TotalExceeds100(100.0049L));
  EXPECT_TRUE(TotalExceeds100(100.0051L));
  EXPECT_TRUE(TotalExceeds100(static_cast<long double>(100.01f)));
  EXPECT_FALSE(TotalExceeds100(static_cast<long double>(33.33f) + 33.33f + 33.34f));
}

TEST(AllocationStoredFile, TenLinesHoldingByHoldingWithoutTheOverallRate) {
  const std::vector<std::string> texts =
      Holdings({{"8", "60"}, {"4", "40"}, {"5.055", ""}, {"", "1"}, {"1234567890", "2"}}, "6.40");
  EXPECT_EQ(StoredFileText(DCassetForm(), texts),
            "8.00\n60.00\n4.00\n40.00\n5.05\n0.00\n0.00\n1.00\n123456792.00\n2.00\n");

  // Read back: each line into its own box, and the overall rate untouched.
  std::vector<std::string> back(11);
  back[asset_field::kOverall] = "7.25";
  ApplyStoredFileText(DCassetForm(), "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n", back);
  EXPECT_EQ(back, Holdings({{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}, {"9", "10"}}, "7.25"));
}

TEST(AllocationGetRate, TheRecordsOverallRateAsTwoDecimals) {
  const struct {
    const char* overall;
    const char* text;
  } cases[] = {
      {"", "0.00"}, {"6.40", "6.40"}, {"7.126", "7.13"}, {"abc", "0.00"}, {"12.5", "12.50"}};
  for (const auto& c : cases) {
    TransferRecord record(DCassetForm().BufferSizes());
    record.SetText(asset_field::kOverall, c.overall);
    EXPECT_EQ(AllocationRateText(record), c.text) << c.overall;
  }
}

}  // namespace
}  // namespace tb
