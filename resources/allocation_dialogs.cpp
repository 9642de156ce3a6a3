// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Template of the asset allocation (20).
#include "platform/resource.h"

namespace tb {
namespace {

using K = ControlKind;

// clang-format off

// One row per holding: its rate, then its share of the assets.
const bool allocation = RegisterDialogTemplate(20, []() -> DialogTemplate { return {
    20,
    "Asset Allocation",
    DialogFont::TimesNewRoman10,
    50, 40, 286, 176,
    true,
    false,
    {
        {-1, K::Text, "Mutual Fund #1 rate:", 10, 14, 120, 10},
        {106, K::Edit, "", 132, 12, 44, 12},
        {-1, K::Text, "Percent of assets:", 184, 14, 64, 10},
        {108, K::Edit, "", 248, 12, 30, 12},
        {-1, K::Text, "Mutual Fund #2 rate:", 10, 32, 120, 10},
        {102, K::Edit, "", 132, 30, 44, 12},
        {-1, K::Text, "Percent of assets:", 184, 32, 64, 10},
        {109, K::Edit, "", 248, 30, 30, 12},
        {-1, K::Text, "Interest bearing account #1 rate:", 10, 50, 120, 10},
        {103, K::Edit, "", 132, 48, 44, 12},
        {-1, K::Text, "Percent of assets:", 184, 50, 64, 10},
        {110, K::Edit, "", 248, 48, 30, 12},
        {-1, K::Text, "Interest bearing account #2 rate:", 10, 68, 120, 10},
        {104, K::Edit, "", 132, 66, 44, 12},
        {-1, K::Text, "Percent of assets:", 184, 68, 64, 10},
        {111, K::Edit, "", 248, 66, 30, 12},
        {-1, K::Text, "Other account rate:", 10, 86, 120, 10},
        {105, K::Edit, "", 132, 84, 44, 12},
        {-1, K::Text, "Percent of assets:", 184, 86, 64, 10},
        {112, K::Edit, "", 248, 84, 30, 12},
        {107, K::PushButton, "Calculate:", 10, 108, 60, 14},
        {-1, K::Text, "Overall rate:", 82, 110, 48, 10},
        {101, K::Edit, "", 132, 108, 44, 12},
        {1, K::BitmapButton, "", 80, 136, 34, 26},
        {2, K::BitmapButton, "", 172, 136, 34, 26},
    },
}; });

// clang-format on

}  // namespace
}  // namespace tb
