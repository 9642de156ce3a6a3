// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Templates of the loan amortization's dialogs: the input (3) with its two
// help windows (17, 18), the schedule (15) and the comparison (12).
#include "platform/resource.h"

namespace tb {
namespace {

using K = ControlKind;

// clang-format off

// The loan on the left, the optional additional principal on the right, a
// shaded line between them. The boxes follow the order of the record.
const bool input = RegisterDialogTemplate(3, []() -> DialogTemplate { return {
    3,
    "Data Input for Loan Amortization",
    DialogFont::TimesNewRoman10,
    20, 20, 424, 186,
    true,
    false,
    {
        {-1, K::Text, "LOAN DATA:", 10, 8, 120, 10},
        {-1, K::Text, "Interest rate: (10 is 10%)", 10, 26, 112, 10},
        {103, K::Edit, "", 124, 24, 56, 12},
        {-1, K::Text, "Amount of loan:", 10, 44, 112, 10},
        {104, K::Edit, "", 124, 42, 56, 12},
        {-1, K::Text, "Month of first payment:", 10, 62, 112, 10},
        {101, K::Edit, "", 124, 60, 56, 12},
        {-1, K::Text, "Term of loan in months:", 10, 80, 112, 10},
        {102, K::Edit, "", 124, 78, 56, 12},
        {118, K::BitmapButton, "", 186, 77, 16, 13},
        {-1, K::Text, "Year of first payment:", 10, 98, 112, 10},
        {105, K::Edit, "", 124, 96, 56, 12},
        {-1, K::Text, "Days between date of loan and first payment (optional, see help):",
         10, 114, 112, 20},
        {117, K::Edit, "", 124, 116, 56, 12},
        {119, K::BitmapButton, "", 186, 115, 16, 13},
        {-1, K::Text, "Press here to calculate payment:", 10, 158, 58, 20},
        {107, K::BitmapButton, "", 72, 155, 47, 21},
        {106, K::Edit, "", 124, 160, 56, 12},

        {-1, K::Shade, "", 212, 6, 2, 174},

        {-1, K::Text, "ADDITIONAL PRINCIPAL DATA  (Optional):", 222, 8, 196, 10},
        {-1, K::Text, "Month:", 338, 28, 30, 10},
        {-1, K::Text, "Year: ", 370, 28, 40, 10},
        {-1, K::Text, "Monthly:", 222, 44, 40, 10},
        {108, K::Edit, "", 262, 42, 44, 12},
        {-1, K::Text, "starting:", 309, 44, 28, 10},
        {111, K::Edit, "", 338, 42, 28, 12},
        {112, K::Edit, "", 370, 42, 42, 12},
        {-1, K::Text, "Annually:", 222, 62, 40, 10},
        {109, K::Edit, "", 262, 60, 44, 12},
        {-1, K::Text, "starting:", 309, 62, 28, 10},
        {113, K::Edit, "", 338, 60, 28, 12},
        {114, K::Edit, "", 370, 60, 42, 12},
        {-1, K::Text, "One Time:", 222, 80, 40, 10},
        {110, K::Edit, "", 262, 78, 44, 12},
        {-1, K::Text, "on:", 309, 80, 28, 10},
        {115, K::Edit, "", 338, 78, 28, 12},
        {116, K::Edit, "", 370, 78, 42, 12},

        {1, K::BitmapButton, "", 250, 142, 40, 26},
        {2, K::BitmapButton, "", 340, 142, 40, 26},
    },
}; });

// The table is fixed text, each row worked out beforehand as months / 12 (360 / 12 = 30), for the
// term box of the input, which takes months. Rows are 10 high and start 11 apart, from 8 to 96, so
// the last ends at 106 and the button starts at 114. A tenth row at 107 would end at 117 and run
// into the button, so adding one means moving the button and raising the height of 150 too. The
// rows have the number -1, as labels do in the other templates; the button has its own, 1.
const bool termHelp = RegisterDialogTemplate(17, []() -> DialogTemplate { return {
    17,
    "Years-Months Conversions",
    DialogFont::TimesNewRoman10,
    60, 40, 150, 150,
    true,
    false,
    {
        {-1, K::Text, "360 months   >>>   30 years", 30, 8, 110, 10},
        {-1, K::Text, "300 months   >>>   25 years", 30, 19, 110, 10},
        {-1, K::Text, "240 months   >>>   20 years", 30, 30, 110, 10},
        {-1, K::Text, "180 months   >>>   15 years", 30, 41, 110, 10},
        {-1, K::Text, "120 months   >>>   10 years", 30, 52, 110, 10},
        {-1, K::Text, "72 months    >>>    6 years", 30, 63, 110, 10},
        {-1, K::Text, "60 months    >>>    5 years", 30, 74, 110, 10},
        {-1, K::Text, "48 months    >>>    4 years", 30, 85, 110, 10},
        {-1, K::Text, "36 months    >>>    3 years", 30, 96, 110, 10},
        {1, K::BitmapButton, "", 55, 114, 40, 26},
    },
}; });

// The wording describes how the loan input behaves: a number of days other than zero adds interest
// to the payment, and a second calculation starts from the balance the first one revised. Change
// the text whenever that calculation changes. Each paragraph is one string, joined from adjacent
// literals, so the space at the end of a piece keeps two words apart. The heights are fixed: the
// second paragraph runs from 42 to 86 and the third starts at 92, so one more line of 10 would end
// at 96 and overlap it unless everything below moves down and the dialog grows.
const bool daysHelp = RegisterDialogTemplate(18, []() -> DialogTemplate { return {
    18,
    "Help",
    DialogFont::TimesNewRoman10,
    40, 30, 270, 176,
    true,
    false,
    {
        {-1, K::Text,
         "Interest accrues during the period after the loan has been secured and before the "
         "first payment is made.  How this interest is paid is handled differently depending "
         "on the type of the loan.",
         10, 8, 250, 30},
        {-1, K::Text,
         "Home loans typically require payment of this interest as a closing cost.  Auto loans "
         "usually spread the interest over the life of the loan.  Determine what applies to "
         "your loan situation and enter the appropriate data.  If a number is entered (other "
         "than zero), then the interest accrued during that period is added to the payment and "
         "spread over the term of the loan.  ",
         10, 42, 250, 44},
        {-1, K::Text,
         "IMPORTANT:  If you enter a number in this field and then decide to change it, it is "
         "necessary to re-enter the original loan balance.  If you don't, Tallybrook will use "
         "the revised loan balance from the first time you calculated.  You'll also notice the "
         "balance change when you calculate the payment, don't worry it's supposed to.",
         10, 92, 250, 36},
        {1, K::BitmapButton, "", 115, 138, 40, 26},
    },
}; });

// Each title stands over its column: the list boxes draw their columns from
// the tab stops (80, 155, 214 above; 45, 95, 155, 220, 280 in the table).
const bool schedule = RegisterDialogTemplate(15, []() -> DialogTemplate { return {
    15,
    "Amortization Schedule",
    DialogFont::TimesNewRoman10,
    10, 10, 420, 266,
    true,
    false,
    {
        // The buttons come first, so the dialog opens with Exit in focus.
        {2, K::BitmapButton, "", 370, 19, 40, 26},
        {109, K::BitmapButton, "", 370, 67, 40, 26},
        {110, K::BitmapButton, "", 370, 115, 40, 26},
        {111, K::BitmapButton, "", 370, 163, 40, 26},
        {-1, K::Text, "Term in Months:", 12, 8, 76, 10},
        {-1, K::Text, "Interest (%):", 92, 8, 70, 10},
        {-1, K::Text, "Payment:", 167, 8, 56, 10},
        {-1, K::Text, "Loan Amount:", 226, 8, 70, 10},
        {102, K::OneLineList, "", 10, 19, 350, 12},
        {-1, K::Text, "Date:", 12, 40, 40, 10},
        {-1, K::Text, "Principal:", 57, 40, 48, 10},
        {-1, K::Text, "Interest:", 107, 40, 48, 10},
        {-1, K::Text, "Interest YTD:", 167, 40, 60, 10},
        {-1, K::Text, "Loan Balance:", 232, 40, 60, 10},
        {-1, K::Text, "Equity:", 292, 40, 48, 10},
        {101, K::ListBox, "", 10, 51, 350, 150},
        {-1, K::Text, "Last payment:", 12, 212, 90, 10},
        {108, K::OneLineList, "", 104, 210, 60, 12},
        {-1, K::Text, "Actual term (months):", 12, 228, 90, 10},
        {106, K::OneLineList, "", 104, 226, 60, 12},
        {-1, K::Text, "Total Interest Paid:", 12, 244, 90, 10},
        {107, K::OneLineList, "", 104, 242, 60, 12},
        {-1, K::Text, "Additional Principal Data:", 200, 206, 120, 10},
        {-1, K::Text, "Annually:", 212, 220, 50, 10},
        {104, K::OneLineList, "", 264, 218, 60, 12},
        {-1, K::Text, "Monthly:", 212, 234, 50, 10},
        {103, K::OneLineList, "", 264, 232, 60, 12},
        {-1, K::Text, "One time:", 212, 248, 50, 10},
        {105, K::OneLineList, "", 264, 246, 60, 12},
    },
}; });

// The plain loan, the loan with its additional principal and their
// difference, a shaded line before the difference.
const bool comparison = RegisterDialogTemplate(12, []() -> DialogTemplate { return {
    12,
    "Change due to additional principal:",
    DialogFont::TimesNewRoman10,
    40, 40, 392, 148,
    true,
    false,
    {
        {-1, K::CenteredText, "ORIGINAL LOAN:", 130, 10, 74, 10},
        {-1, K::CenteredText, "WITH ADDED PRINCIPAL:", 206, 10, 104, 10},
        {-1, K::CenteredText, "DIFFERENCE:", 318, 10, 68, 10},
        {-1, K::Shade, "", 314, 6, 2, 100},
        {-1, K::Text, "Loan:", 10, 28, 120, 10},
        {101, K::Edit, "", 137, 26, 60, 12},
        {-1, K::Text, "Term in Years:", 10, 46, 120, 10},
        {102, K::Edit, "", 137, 44, 60, 12},
        {105, K::Edit, "", 228, 44, 60, 12},
        {106, K::Edit, "", 322, 44, 60, 12},
        {-1, K::Text, "Total Interest Paid:", 10, 64, 120, 10},
        {103, K::Edit, "", 137, 62, 60, 12},
        {107, K::Edit, "", 228, 62, 60, 12},
        {111, K::Edit, "", 322, 62, 60, 12},
        {-1, K::Text, "Total Paid (interest + principal):", 10, 82, 124, 10},
        {104, K::Edit, "", 137, 80, 60, 12},
        {108, K::Edit, "", 228, 80, 60, 12},
        {112, K::Edit, "", 322, 80, 60, 12},
        {1, K::BitmapButton, "", 176, 112, 40, 26},
    },
}; });

// clang-format on

}  // namespace
}  // namespace tb
