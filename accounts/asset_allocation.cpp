// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "accounts/asset_allocation.h"

#include <iterator>

#include "storage/figures.h"

namespace tb {
namespace {

// The holdings' boxes in holding order: rate, share.
constexpr std::size_t kRateFields[5] = {asset_field::kRate1, asset_field::kRate2,
                                        asset_field::kRate3, asset_field::kRate4,
                                        asset_field::kRate5};
constexpr std::size_t kShareFields[5] = {asset_field::kShare1, asset_field::kShare2,
                                         asset_field::kShare3, asset_field::kShare4,
                                         asset_field::kShare5};

// Half a hundredth: less than a typed cent of excess, which single precision
// makes of shares that add up to exactly 100.
constexpr long double kTotalTolerance = 0.005;

}  // namespace

const InputForm& DCassetForm() {
  using K = FigureKind;
  using namespace asset_field;
  static const InputForm form{
      "aadat.dll",
      {std::begin(kAllocationFields), std::end(kAllocationFields)},
      {},
      {{kRate1, K::Money},
       {kShare1, K::Money},
       {kRate2, K::Money},
       {kShare2, K::Money},
       {kRate3, K::Money},
       {kShare3, K::Money},
       {kRate4, K::Money},
       {kShare4, K::Money},
       {kRate5, K::Money},
       {kShare5, K::Money}},
  };
  return form;
}

TransferRecord& DCassetXfer() {
  static TransferRecord record(DCassetForm().BufferSizes());
  return record;
}

bool TotalExceeds100(long double total) { return total - 100.0 >= kTotalTolerance; }

AllocationResult CalculateAllocation(const std::vector<std::string>& texts) {
  using X = long double;  // the extended precision of the original arithmetic
  AllocationResult out;
  for (int i = 0; i < 5; ++i) {
    out.rates[i] = CheckFigure(texts.at(kRateFields[i]));
    out.shares[i] = CheckFigure(texts.at(kShareFields[i]));
  }
  X total = 0;
  for (float share : out.shares) total += share;
  if (TotalExceeds100(total)) {
    out.totalExceeds = true;
    return out;
  }
  X weighted = 0;
  for (int i = 0; i < 5; ++i) weighted += static_cast<X>(out.rates[i]) * out.shares[i];
  // The weighted sum is stored before the division, and the quotient again:
  // the unallocated part of the assets contributes nothing.
  const float sum = static_cast<float>(weighted);
  out.overallRate = static_cast<float>(static_cast<X>(sum) / 100.0);
  out.overallText = Format("%.2f", static_cast<double>(out.overallRate));
  return out;
}

float AllocationRate(const TransferRecord& xfer) {
  return TextToFigure(xfer.Text(asset_field::kOverall));
}

std::string AllocationRateText(const TransferRecord& xfer) {
  return Format("%.2f", static_cast<double>(AllocationRate(xfer)));
}

namespace {

// Holding by holding, its rate and its share; the overall rate is no flag.
namespace a = asset_field;
constexpr std::size_t kFlags[] = {a::kRate1,  a::kShare1, a::kRate2,  a::kShare2, a::kRate3,
                                  a::kShare3, a::kRate4,  a::kShare4, a::kRate5,  a::kShare5};
constexpr ReportKind kReports[] = {ReportKind::Screen};
constexpr const char* kColumns[] = {"Overall rate:"};

CalculatorRun RunAllocation(const std::vector<std::string>& texts, const std::vector<bool>&,
                            ReportKind, const ReportOptions&) {
  CalculatorRun run;
  const AllocationResult result = CalculateAllocation(texts);
  if (result.totalExceeds)
    run.refusals.emplace_back(kAllocationTotalMessage);
  else
    run.output = ScreenLine(kOverallRateBox, result.overallText);
  return run;
}

std::optional<double> OverallRate(const std::vector<std::string>& texts) {
  const AllocationResult result = CalculateAllocation(texts);
  if (result.totalExceeds) return std::nullopt;
  return static_cast<double>(result.overallRate);
}

constexpr Outcome kOutcomes[] = {
    {"rate", "overall rate", OutcomeGoal::AtLeast, FieldKind::Percent, OverallRate},
};

}  // namespace

constinit const Calculator kAllocationDeclaration{
    .key = "allocation",
    .title = "Asset allocation",
    .summary =
        "The overall rate of up to five holdings, each rate weighted by its share of the assets",
    .form = DCassetForm,
    .flags = kFlags,
    .offers = kReports,
    .table = 0,
    .columns = kColumns,
    .outcomes = kOutcomes,
    .run = RunAllocation,
    .input = {0, 20},  // opened by the retirement input dialogs' button
};

}  // namespace tb
