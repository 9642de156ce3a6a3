// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Templates of the home loan qualifier (30) and its help (31), both in the
// smaller sans font.
#include "platform/resource.h"

namespace tb {
namespace {

using K = ControlKind;

// clang-format off

// The inputs above, the results below, the buttons on the right. The boxes
// are listed in the order the dialog creates them, which is also the order
// of the record; the dialog declares the Tab key's order, that of the screen.
const bool qualifier = RegisterDialogTemplate(30, []() -> DialogTemplate { return {
    30,
    "Home Loan Qualifier",
    DialogFont::MsSansSerif8,
    20, 20, 272, 210,
    true,
    false,
    {
        {-1, K::Text, "Enter annual gross income:", 10, 12, 140, 9},
        {-1, K::Text, "Enter monthly debt:", 10, 28, 140, 9},
        {-1, K::Text, "Enter debt ratio:  (Ex: .36 is 36%)", 10, 44, 140, 9},
        {-1, K::Text, "Enter loan interest rate:  (Ex: 8 is 8%)", 10, 60, 140, 9},
        {-1, K::Text, "Enter term of loan in years:", 10, 76, 140, 9},
        {-1, K::Shade, "", 10, 93, 204, 2},
        {-1, K::Text, "Maximum PITI payment:", 10, 142, 140, 9},
        {-1, K::Text, "Maximum loan or mortgage amount:", 10, 158, 140, 9},
        {-1, K::Text, "Max purchase price with 5% down:", 10, 174, 140, 9},
        {-1, K::Text, "Max purchase price with 20% down:", 10, 190, 140, 9},

        {102, K::Edit, "", 154, 26, 60, 12},
        {109, K::Edit, "", 154, 172, 60, 12},
        {101, K::Edit, "", 154, 10, 60, 12},
        {104, K::Edit, "", 154, 58, 60, 12},
        {105, K::Edit, "", 154, 74, 60, 12},
        {108, K::Edit, "", 154, 156, 60, 12},
        {106, K::Edit, "", 154, 111, 60, 12},
        {107, K::Edit, "", 154, 140, 60, 12},
        {103, K::Edit, "", 154, 42, 60, 12},
        {110, K::Edit, "", 154, 188, 60, 12},

        {111, K::BitmapButton, "", 10, 102, 40, 30},
        {1, K::BitmapButton, "", 224, 10, 40, 30},
        {112, K::BitmapButton, "", 224, 48, 40, 30},
        {113, K::BitmapButton, "", 224, 86, 40, 30},
    },
}; });

// Each paragraph beside its small dollar sign, OK below them.
const bool help = RegisterDialogTemplate(31, []() -> DialogTemplate { return {
    31,
    "Home Loan Qualifier Help",
    DialogFont::MsSansSerif8,
    30, 10, 262, 240,
    true,
    false,
    {
        {107, K::BitmapButton, "", 8, 7, 16, 15},
        {-1, K::Text, "Gross Income:  Enter your gross annual income.", 28, 10, 226, 10},
        {108, K::BitmapButton, "", 8, 25, 16, 15},
        {-1, K::Text,
         "Monthly Debt:  Enter the total loan payments you make each month including home, "
         "auto, real estate, credit card, etc.",
         28, 26, 226, 18},
        {109, K::BitmapButton, "", 8, 49, 16, 15},
        {-1, K::Text,
         "Debt Ratio:  This is the total amount of monthly debt allowed by the lending "
         "institution and includes the new loan payment.  The ratio represents the percent of "
         "your income budgeted for loan payments. ",
         28, 50, 226, 26},
        {110, K::BitmapButton, "", 8, 83, 16, 15},
        {-1, K::Text, "Interest Rate:  Enter the interest rate for your loan.", 28, 84, 226, 10},
        {111, K::BitmapButton, "", 8, 101, 16, 15},
        {-1, K::Text, "Term:  Enter the term of the loan in years.  10 to 30 is allowed.",
         28, 102, 226, 10},
        {112, K::BitmapButton, "", 8, 119, 16, 15},
        {-1, K::Text,
         "Pressing 'Calculate Max Loan' then displays the maximum principal and interest "
         "payment and the max PITI payment.  The PITI payment is 20% greater than the principal "
         "and interest payment.  This is only an estimate, your tax and insurance costs can vary "
         "greatly depending on several factors.",
         28, 120, 226, 42},
        {113, K::BitmapButton, "", 8, 167, 16, 15},
        {-1, K::Text,
         "The maximum mortgage you qualify for is also displayed along with the corresponding "
         "purchase price of a home based on 5% and 20% down.",
         28, 168, 226, 26},
        {1, K::BitmapButton, "", 111, 202, 40, 30},
    },
}; });

// clang-format on

}  // namespace
}  // namespace tb
