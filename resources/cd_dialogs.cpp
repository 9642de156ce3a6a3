// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Templates of the certificate of deposit's input dialog (10) and schedule (11).
#include "platform/resource.h"

namespace tb {
namespace {

using K = ControlKind;

// clang-format off

// The boxes stand initial balance first, interest rate last, each right of
// its label.
const bool input = RegisterDialogTemplate(10, []() -> DialogTemplate { return {
    10,
    "Certificate of Deposit Data Input",
    DialogFont::TimesNewRoman10,
    40, 30, 214, 114,
    true,
    false,
    {
        {-1, K::Text, "Enter initial balance:", 14, 14, 112, 10},
        {101, K::Edit, "", 130, 12, 70, 12},
        {-1, K::Text, "Enter term in months:", 14, 32, 112, 10},
        {102, K::Edit, "", 130, 30, 70, 12},
        {-1, K::Text, "Enter interest rate: (Ex: 5 is 5%)", 14, 50, 112, 10},
        {103, K::Edit, "", 130, 48, 70, 12},
        {1, K::BitmapButton, "", 46, 76, 34, 26},
        {2, K::BitmapButton, "", 134, 76, 34, 26},
    },
}; });

// Each title stands over its column: the list boxes draw their columns from
// the tab stops (72, 141 above; 38, 98, 152 in the table).
const bool schedule = RegisterDialogTemplate(11, []() -> DialogTemplate { return {
    11,
    "Certificate of Deposit Schedule",
    DialogFont::TimesNewRoman10,
    30, 20, 292, 207,
    true,
    false,
    {
        // The buttons come first, so the dialog opens with Exit in focus.
        {2, K::BitmapButton, "", 240, 51, 34, 26},
        {109, K::BitmapButton, "", 240, 111, 34, 26},
        {103, K::BitmapButton, "", 240, 171, 34, 26},
        {-1, K::Text, "Initial Balance:", 13, 8, 70, 10},
        {-1, K::Text, "Term (months):", 85, 8, 66, 10},
        {-1, K::Text, "Interest: (%)", 154, 8, 66, 10},
        {102, K::OneLineList, "", 12, 19, 262, 12},
        {-1, K::Text, "Month:", 13, 40, 36, 10},
        {-1, K::Text, "Gain for month:", 51, 40, 58, 10},
        {-1, K::Text, "Total gain:", 111, 40, 52, 10},
        {-1, K::Text, "Account balance:", 165, 40, 66, 10},
        {101, K::ListBox, "", 12, 51, 220, 146},
    },
}; });

// clang-format on

}  // namespace
}  // namespace tb
