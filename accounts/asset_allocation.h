// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The asset allocation without its window: the record of its eleven boxes
// (`DCassetXfer`), the table of its boxes and of "aadat.dll", the Calculate
// that blends five rates by their shares into one overall rate, and the rate
// that "Get Rate:" fetches from the record. It shows no message and writes no
// file itself; the dialog (asset_allocation_dialog.h) does both.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "storage/calculator.h"
#include "storage/input_form.h"
#include "storage/transfer_record.h"

namespace tb {

// The boxes in the order in which the dialog creates them: the order of the
// record's texts. Each box's place below is found from its control id.
inline constexpr FieldSpec kAllocationFields[] = {
    {103, "Interest bearing account #1 rate:", kFigureFilter, kLongLimit, "rate3",
     FieldKind::Percent, "rate of interest bearing account #1 in percent", std::nullopt,
     "Interest bearing account #1, rate"},
    {104, "Interest bearing account #2 rate:", kFigureFilter, kLongLimit, "rate4",
     FieldKind::Percent, "rate of interest bearing account #2 in percent", std::nullopt,
     "Interest bearing account #2, rate"},
    {102, "Mutual Fund #2 rate:", kFigureFilter, kLongLimit, "rate2", FieldKind::Percent,
     "rate of mutual fund #2 in percent", std::nullopt, "Mutual fund #2, rate"},
    {105, "Other account rate:", kFigureFilter, kLongLimit, "rate5", FieldKind::Percent,
     "rate of the other account in percent", std::nullopt, "Other account, rate"},
    {106, "Mutual Fund #1 rate:", kFigureFilter, kLongLimit, "rate1", FieldKind::Percent,
     "rate of mutual fund #1 in percent", std::nullopt, "Mutual fund #1, rate"},
    {101, "Overall rate:", kFigureFilter, kLongLimit, "overall", FieldKind::Percent, nullptr,
     std::nullopt, "Overall rate"},
    {110, "Percent of assets:", kFigureFilter, kLongLimit, "share3", FieldKind::Percent,
     "percent of the assets in interest bearing account #1", std::nullopt,
     "Interest bearing account #1, share of assets"},
    {111, "Percent of assets:", kFigureFilter, kLongLimit, "share4", FieldKind::Percent,
     "percent of the assets in interest bearing account #2", std::nullopt,
     "Interest bearing account #2, share of assets"},
    {108, "Percent of assets:", kFigureFilter, kLongLimit, "share1", FieldKind::Percent,
     "percent of the assets in mutual fund #1", std::nullopt, "Mutual fund #1, share of assets"},
    {109, "Percent of assets:", kFigureFilter, kLongLimit, "share2", FieldKind::Percent,
     "percent of the assets in mutual fund #2", std::nullopt, "Mutual fund #2, share of assets"},
    {112, "Percent of assets:", kFigureFilter, kLongLimit, "share5", FieldKind::Percent,
     "percent of the assets in the other account", std::nullopt, "Other account, share of assets"},
};

namespace asset_field {
inline constexpr std::size_t kRate3 = FieldPosition(kAllocationFields, 103);
inline constexpr std::size_t kRate4 = FieldPosition(kAllocationFields, 104);
inline constexpr std::size_t kRate2 = FieldPosition(kAllocationFields, 102);
inline constexpr std::size_t kRate5 = FieldPosition(kAllocationFields, 105);
inline constexpr std::size_t kRate1 = FieldPosition(kAllocationFields, 106);
inline constexpr std::size_t kOverall = FieldPosition(kAllocationFields, 101);
inline constexpr std::size_t kShare3 = FieldPosition(kAllocationFields, 110);
inline constexpr std::size_t kShare4 = FieldPosition(kAllocationFields, 111);
inline constexpr std::size_t kShare1 = FieldPosition(kAllocationFields, 108);
inline constexpr std::size_t kShare2 = FieldPosition(kAllocationFields, 109);
inline constexpr std::size_t kShare5 = FieldPosition(kAllocationFields, 112);
}  // namespace asset_field

inline constexpr int kOverallRateBox = 101;
inline constexpr int kAllocationCalculate = 107;
inline constexpr const char* kAllocationTotalMessage = "Total allocation exceeds 100%!";

// Dialog 20's boxes and "aadat.dll" (ten lines: each holding's rate and
// share, holding by holding; the overall rate is not stored). No bounds.
const InputForm& DCassetForm();

// The eleven texts as the last OK of an asset allocation left them; empty at
// program start. Calculate, Cancel and "Get Rate:" leave it alone.
TransferRecord& DCassetXfer();

// What Calculate found from the ten boxes (their first 9 characters).
struct AllocationResult {
  float rates[5] = {};        // r1 to r5
  float shares[5] = {};       // p1 to p5
  bool totalExceeds = false;  // the shares add up to more than 100
  float overallRate = 0;      // the weighted sum over 100, when they do not
  std::string overallText;    // what the overall rate box shows: "%.2f", or empty
};

// The shares' total exceeds 100 only by a hundredth or more: shares that add
// up to 100 as typed (33.33 + 33.33 + 33.34) sum their floats a hair above
// 100 and still pass.
bool TotalExceeds100(long double total);

// Calculate from the texts of the boxes in `DCassetXfer` order; pure.
AllocationResult CalculateAllocation(const std::vector<std::string>& texts);

// The overall rate that "Get Rate:" fetches: the sixth text of the record,
// text to double, stored as float; and that rate as the receiving box's text.
float AllocationRate(const TransferRecord& xfer);
std::string AllocationRateText(const TransferRecord& xfer);

// Its declaration; the retirement input dialogs open it, the launcher does not.
extern const Calculator kAllocationDeclaration;

}  // namespace tb
