// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Templates of the savings account's input dialog (8) and schedule (9).
#include "platform/resource.h"

namespace tb {
namespace {

using K = ControlKind;

// clang-format off

// The boxes stand years first, initial balance last, each right of its label.
const bool input = RegisterDialogTemplate(8, []() -> DialogTemplate { return {
    8,
    "Savings Account Data Input",
    DialogFont::TimesNewRoman10,
    40, 30, 214, 150,
    true,
    false,
    {
        {-1, K::Text, "Number of years saving:", 14, 14, 112, 10},
        {105, K::Edit, "", 130, 12, 70, 12},
        {-1, K::Text, "Monthly deposit:", 14, 32, 112, 10},
        {102, K::Edit, "", 130, 30, 70, 12},
        {-1, K::Text, "Interest rate: (Ex: 4 is 4%)", 14, 50, 112, 10},
        {103, K::Edit, "", 130, 48, 70, 12},
        {-1, K::Text, "Tax rate: (optional, Ex: 28 is 28%)", 14, 68, 112, 10},
        {104, K::Edit, "", 130, 66, 70, 12},
        {-1, K::Text, "Initial account balance:", 14, 86, 112, 10},
        {101, K::Edit, "", 130, 84, 70, 12},
        {1, K::BitmapButton, "", 46, 110, 34, 26},
        {2, K::BitmapButton, "", 134, 110, 34, 26},
    },
}; });

// Each title stands over its column: the list boxes draw their columns from
// the tab stops (61, 128, 187 above; 60, 131 in the table).
const bool schedule = RegisterDialogTemplate(9, []() -> DialogTemplate { return {
    9,
    "Savings Account Schedule",
    DialogFont::TimesNewRoman10,
    30, 20, 292, 207,
    true,
    false,
    {
        // The buttons come first, so the dialog opens with Exit in focus.
        {1, K::BitmapButton, "", 236, 51, 34, 26},
        {109, K::BitmapButton, "", 236, 111, 34, 26},
        {103, K::BitmapButton, "", 236, 171, 34, 26},
        {-1, K::Text, "Initial Balance:", 13, 8, 60, 10},
        {-1, K::Text, "Monthly Deposit:", 74, 8, 66, 10},
        {-1, K::Text, "Interest: (%)", 141, 8, 58, 10},
        {-1, K::Text, "Tax Rate: (%)", 200, 8, 58, 10},
        {102, K::OneLineList, "", 12, 19, 258, 12},
        {-1, K::Text, "Year:", 13, 40, 40, 10},
        {-1, K::Text, "Gain for Year:", 73, 40, 66, 10},
        {-1, K::Text, "Account Balance:", 144, 40, 66, 10},
        {101, K::ListBox, "", 12, 51, 200, 146},
    },
}; });

// clang-format on

}  // namespace
}  // namespace tb
