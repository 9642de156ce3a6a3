// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Templates of the IRA's input dialog (21) and schedule (22).
#include "platform/resource.h"

namespace tb {
namespace {

using K = ControlKind;

// clang-format off

// The boxes stand years first, initial balance last, each right of its
// label; "Get Rate:" stands between the interest rate's label and its box,
// and the asset allocation's button between OK and Cancel.
const bool input = RegisterDialogTemplate(21, []() -> DialogTemplate { return {
    21,
    "IRA Data Input",
    DialogFont::TimesNewRoman10,
    40, 30, 240, 130,
    true,
    false,
    {
        {-1, K::Text, "Number of years in account:", 14, 14, 140, 10},
        {104, K::Edit, "", 156, 12, 70, 12},
        {-1, K::Text, "Annual contribution:", 14, 32, 140, 10},
        {105, K::Edit, "", 156, 30, 70, 12},
        {-1, K::Text, "Interest rate: (Ex: 8 is 8%)", 14, 50, 100, 10},
        {103, K::PushButton, "Get Rate:", 112, 48, 40, 13},
        {101, K::Edit, "", 156, 48, 70, 12},
        {-1, K::Text, "Initial balance:", 14, 68, 140, 10},
        {107, K::Edit, "", 156, 66, 70, 12},
        {1, K::BitmapButton, "", 28, 92, 34, 26},
        {102, K::BitmapButton, "", 103, 92, 34, 26},
        {2, K::BitmapButton, "", 178, 92, 34, 26},
    },
}; });

// Each title stands over its column: the list boxes draw their columns from
// the tab stops (48, 113, 155 above; 40, 109, 176 in the table). "Annual
// Contribution:" fills its column, so it and "Rate: (%)" stand a little
// apart from their columns to keep a gap between them.
const bool schedule = RegisterDialogTemplate(22, []() -> DialogTemplate { return {
    22,
    "IRA Schedule",
    DialogFont::TimesNewRoman10,
    30, 20, 316, 207,
    true,
    false,
    {
        // The buttons come first, so the dialog opens with Exit in focus.
        {2, K::BitmapButton, "", 264, 51, 34, 26},
        {109, K::BitmapButton, "", 264, 111, 34, 26},
        {103, K::BitmapButton, "", 264, 171, 34, 26},
        {-1, K::Text, "Years:", 13, 8, 46, 10},
        {-1, K::Text, "Annual Contribution:", 58, 8, 68, 10},
        {-1, K::Text, "Rate: (%)", 130, 8, 36, 10},
        {-1, K::Text, "Initial Balance:", 168, 8, 70, 10},
        {101, K::OneLineList, "", 12, 19, 286, 12},
        {-1, K::Text, "Year:", 13, 40, 38, 10},
        {-1, K::Text, "Total deposits:", 53, 40, 66, 10},
        {-1, K::Text, "Gain for year:", 122, 40, 66, 10},
        {-1, K::Text, "Account balance:", 189, 40, 64, 10},
        {102, K::ListBox, "", 12, 51, 244, 146},
    },
}; });

// clang-format on

}  // namespace
}  // namespace tb
