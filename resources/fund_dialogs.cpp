// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Templates of the mutual fund's input dialog (5) and schedule (6).
#include "platform/resource.h"

namespace tb {
namespace {

using K = ControlKind;

// clang-format off

// The boxes stand years first, initial balance last, each right of its
// label; the tax rate's long label takes two lines.
const bool input = RegisterDialogTemplate(5, []() -> DialogTemplate { return {
    5,
    "Mutual Fund Data Input",
    DialogFont::TimesNewRoman10,
    40, 30, 254, 156,
    true,
    false,
    {
        {-1, K::Text, "Number of years you'll spend in account:", 14, 14, 152, 10},
        {101, K::Edit, "", 170, 12, 70, 12},
        {-1, K::Text, "Amount contributed per month:", 14, 32, 152, 10},
        {102, K::Edit, "", 170, 30, 70, 12},
        {-1, K::Text, "Estimated interest rate: (Ex: 7 is 7%)", 14, 50, 152, 10},
        {103, K::Edit, "", 170, 48, 70, 12},
        {-1, K::Text, "Income/Capital gains tax rate:  (optional, Ex: 15 is 15%)",
         14, 66, 152, 20},
        {104, K::Edit, "", 170, 69, 70, 12},
        {-1, K::Text, "Initial account balance:", 14, 92, 152, 10},
        {105, K::Edit, "", 170, 90, 70, 12},
        {1, K::BitmapButton, "", 66, 118, 34, 26},
        {2, K::BitmapButton, "", 154, 118, 34, 26},
    },
}; });

// Each title stands over its column: the list boxes draw their columns from
// the tab stops (35, 97, 154, 205 above; 42, 112, 177 in the table).
const bool schedule = RegisterDialogTemplate(6, []() -> DialogTemplate { return {
    6,
    "Mutual Fund Schedule",
    DialogFont::TimesNewRoman10,
    30, 20, 304, 207,
    true,
    false,
    {
        // The buttons come first, so the dialog opens with Exit in focus.
        {1, K::BitmapButton, "", 252, 51, 34, 26},
        {109, K::BitmapButton, "", 252, 111, 34, 26},
        {103, K::BitmapButton, "", 252, 171, 34, 26},
        {-1, K::Text, "Years:          ", 13, 8, 34, 10},
        {-1, K::Text, "Monthly Deposit:", 48, 8, 60, 10},
        {-1, K::Text, "Interest: (%)", 110, 8, 56, 10},
        {-1, K::Text, "Tax rate: (%)", 167, 8, 50, 10},
        {-1, K::Text, "Initial Balance:", 218, 8, 66, 10},
        {101, K::OneLineList, "", 12, 19, 274, 12},
        {-1, K::Text, "Year:", 13, 40, 40, 10},
        {-1, K::Text, "Total Invested:", 55, 40, 68, 10},
        {-1, K::Text, "Gain for Year:", 125, 40, 64, 10},
        {-1, K::Text, "Account Balance:", 190, 40, 56, 10},
        {102, K::ListBox, "", 12, 51, 232, 146},
    },
}; });

// clang-format on

}  // namespace
}  // namespace tb
