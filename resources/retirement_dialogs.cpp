// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Templates of the 401K account (23, 24), the pay-out account (25, 26) and
// the deferred compensation (1, 2). Each input dialog has the asset
// allocation's bitmap button and "Get Rate:" beside its rate box.
#include "platform/resource.h"

namespace tb {
namespace {

using K = ControlKind;

// clang-format off

// The long labels wrap onto two lines; their boxes stand level with the
// first line.
const bool input401k = RegisterDialogTemplate(23, []() -> DialogTemplate { return {
    23,
    "401K Data Input",
    DialogFont::TimesNewRoman10,
    30, 20, 306, 196,
    true,
    false,
    {
        {-1, K::Text, "Initial account balance:", 10, 12, 176, 10},
        {107, K::Edit, "", 190, 10, 60, 12},
        {-1, K::Text, "Number of years you'll contribute to account:", 10, 30, 176, 10},
        {102, K::Edit, "", 190, 28, 60, 12},
        {-1, K::Text, "Amount contributed per payperiod:", 10, 48, 176, 10},
        {103, K::Edit, "", 190, 46, 60, 12},
        {-1, K::Text, "Number of payperiods per year:", 10, 66, 176, 10},
        {104, K::Edit, "", 190, 64, 60, 12},
        {-1, K::Text, "Estimated interest rate: (Ex: 8 is 8%)", 10, 84, 176, 10},
        {105, K::Edit, "", 190, 82, 60, 12},
        {108, K::PushButton, "Get Rate:", 254, 81, 40, 14},
        {-1, K::Text, "Percentage of contribution matched by employer: (optional, Ex: 50 is 50%)",
         10, 102, 176, 20},
        {101, K::Edit, "", 190, 100, 60, 12},
        {-1, K::Text, "Amount after which employer does not match: (optional, Ex: 150 is $150, "
                      "this amount is per payperiod)", 10, 128, 176, 20},
        {106, K::Edit, "", 190, 126, 60, 12},
        {1, K::BitmapButton, "", 44, 158, 34, 26},
        {109, K::BitmapButton, "", 136, 158, 34, 26},
        {2, K::BitmapButton, "", 228, 158, 34, 26},
    },
}; });

// Each title stands over its column: tab stops 38, 99, 150, 188, 249 above;
// 40, 108, 188, 251 in the table.
const bool schedule401k = RegisterDialogTemplate(24, []() -> DialogTemplate { return {
    24,
    "401k Schedule",
    DialogFont::TimesNewRoman10,
    10, 10, 378, 226,
    true,
    false,
    {
        {1, K::BitmapButton, "", 332, 58, 34, 26},
        {109, K::BitmapButton, "", 332, 120, 34, 26},
        {103, K::BitmapButton, "", 332, 182, 34, 26},
        {-1, K::Text, "Years:", 13, 8, 36, 10},
        {-1, K::Text, "Contribution:", 50, 8, 60, 10},
        {-1, K::Text, "% Matched:", 111, 8, 50, 10},
        {-1, K::Text, "Up to: ($)", 162, 8, 38, 10},
        {-1, K::Text, "Interest: (%)", 200, 8, 60, 10},
        {-1, K::Text, "Initial Balance:", 261, 8, 62, 10},
        {101, K::OneLineList, "", 12, 19, 312, 12},
        {-1, K::Text, "Year:", 13, 38, 38, 10},
        {-1, K::Text, "Contributed:  (by you)", 52, 38, 50, 20},
        {-1, K::Text, "Contributed:  (by employer)", 120, 38, 50, 20},
        {-1, K::Text, "Gain for year:", 200, 38, 62, 10},
        {-1, K::Text, "Acct balance:", 263, 38, 60, 10},
        {102, K::ListBox, "", 12, 58, 312, 156},
    },
}; });

// Rows are 18 units apart and each box starts 2 above its label (12 and 10, 30 and 28), so a new
// row moves everything below it by 18. Labels end at 150, boxes run from 152 to 212, and "Get
// Rate:" fills 216 to 256 of the 262 width. That button is 2 taller than its box and starts 1
// higher, which centres it on the row. The three picture buttons stand 84 apart with 30 left at
// both sides. The ids do not follow the screen: from the top the boxes are 105, 101, 103, 102, so
// code must go by id, not by position.
const bool inputPayout = RegisterDialogTemplate(25, []() -> DialogTemplate { return {
    25,
    "Pay-Out Account Data Input",
    DialogFont::TimesNewRoman10,
    40, 30, 262, 138,
    true,
    false,
    {
        {-1, K::Text, "Initial account balance:", 10, 12, 140, 10},
        {105, K::Edit, "", 152, 10, 60, 12},
        {-1, K::Text, "Estimated interest rate:  (Ex: 6 is 6%)", 10, 30, 140, 10},
        {101, K::Edit, "", 152, 28, 60, 12},
        {108, K::PushButton, "Get Rate:", 216, 27, 40, 14},
        {-1, K::Text, "Amount withdrawn per year:", 10, 48, 140, 10},
        {103, K::Edit, "", 152, 46, 60, 12},
        {-1, K::Text, "Estimated inflation rate: (Ex: 3 is 3%)", 10, 66, 140, 10},
        {102, K::Edit, "", 152, 64, 60, 12},
        {1, K::BitmapButton, "", 30, 94, 34, 26},
        {104, K::BitmapButton, "", 114, 94, 34, 26},
        {2, K::BitmapButton, "", 198, 94, 34, 26},
    },
}; });

// Tab stops 73, 127, 185 above; 70, 151, 208 in the table. The years box
// stands beside its right-aligned label under the table.
const bool schedulePayout = RegisterDialogTemplate(26, []() -> DialogTemplate { return {
    26,
    "Pay-Out Account Schedule",
    DialogFont::TimesNewRoman10,
    10, 10, 336, 238,
    true,
    false,
    {
        {1, K::BitmapButton, "", 290, 58, 34, 26},
        {109, K::BitmapButton, "", 290, 120, 34, 26},
        {104, K::BitmapButton, "", 290, 182, 34, 26},
        {-1, K::Text, "Initial balance:", 13, 8, 70, 10},
        {-1, K::Text, "Pay-Out:", 86, 8, 52, 10},
        {-1, K::Text, "Rate: (%)", 140, 8, 56, 10},
        {-1, K::Text, "Inflation: (%)", 198, 8, 60, 10},
        {102, K::OneLineList, "", 12, 19, 268, 12},
        {-1, K::Text, "Year:", 13, 38, 60, 10},
        {-1, K::Text, "Annual income in inflation adjusted dollars:", 83, 38, 80, 20},
        {-1, K::Text, "Gain for year:", 164, 38, 56, 10},
        {-1, K::Text, "Account balance:", 221, 38, 60, 10},
        {101, K::ListBox, "", 12, 58, 268, 146},
        {-1, K::RightText, "Years to Account Balance zero:", 90, 214, 128, 10},
        {103, K::OneLineList, "", 222, 212, 40, 12},
    },
}; });

// The grid is that of the pay-out input (25) with one more row, so the picture buttons stand 18
// lower (112 against 94) and the window is 18 taller (156 against 138). The ids do not carry over
// in the same way: "Get Rate:" is 107 here and 108 there, the middle picture button 106 here and
// 104 there, and 102 is the payperiods here but the inflation there. Only the rate (101) and the
// initial balance (105) keep their numbers. Code shared between the two dialogs therefore has to
// take the ids from its own dialog. From the top the boxes are 104, 103, 102, 101, 105.
const bool inputDefcomp = RegisterDialogTemplate(1, []() -> DialogTemplate { return {
    1,
    "Deferred Compensation Data Input",
    DialogFont::TimesNewRoman10,
    40, 30, 262, 156,
    true,
    false,
    {
        {-1, K::Text, "Years you'll spend in Deferred Comp:", 10, 12, 140, 10},
        {104, K::Edit, "", 152, 10, 60, 12},
        {-1, K::Text, "Amount deferred per payperiod:", 10, 30, 140, 10},
        {103, K::Edit, "", 152, 28, 60, 12},
        {-1, K::Text, "Payperiods per year:", 10, 48, 140, 10},
        {102, K::Edit, "", 152, 46, 60, 12},
        {-1, K::Text, "Estimated interest rate (Ex: 10 is 10%):", 10, 66, 140, 10},
        {101, K::Edit, "", 152, 64, 60, 12},
        {107, K::PushButton, "Get Rate:", 216, 63, 40, 14},
        {-1, K::Text, "Initial account balance:", 10, 84, 140, 10},
        {105, K::Edit, "", 152, 82, 60, 12},
        {1, K::BitmapButton, "", 30, 112, 34, 26},
        {106, K::BitmapButton, "", 114, 112, 34, 26},
        {2, K::BitmapButton, "", 198, 112, 34, 26},
    },
}; });

// Tab stops 36, 108, 159, 206 above; 48, 125, 192 in the table.
const bool scheduleDefcomp = RegisterDialogTemplate(2, []() -> DialogTemplate { return {
    2,
    "Deferred Compensation Schedule",
    DialogFont::TimesNewRoman10,
    10, 10, 340, 220,
    true,
    false,
    {
        {2, K::BitmapButton, "", 294, 56, 34, 26},
        {109, K::BitmapButton, "", 294, 118, 34, 26},
        {103, K::BitmapButton, "", 294, 180, 34, 26},
        {-1, K::Text, "Years:         ", 13, 8, 34, 10},
        {-1, K::Text, "Deferred (per pay):", 48, 8, 72, 10},
        {-1, K::Text, "Payperiods:", 120, 8, 50, 10},
        {-1, K::Text, "Rate: (%)", 171, 8, 46, 10},
        {-1, K::Text, "Initial Balance:", 218, 8, 62, 10},
        {102, K::OneLineList, "", 12, 19, 272, 12},
        {-1, K::Text, "Year:        ", 13, 40, 46, 10},
        {-1, K::Text, "Total Investment:", 60, 40, 76, 10},
        {-1, K::Text, "Gain for Year:", 137, 40, 66, 10},
        {-1, K::Text, "Total Balance:", 204, 40, 66, 10},
        {101, K::ListBox, "", 12, 52, 272, 156},
    },
}; });

// clang-format on

}  // namespace
}  // namespace tb
