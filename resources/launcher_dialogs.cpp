// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Templates of the launcher (2000) and the splash window (13).
#include "platform/resource.h"

namespace tb {
namespace {

using K = ControlKind;

// The left column opens data input and the right one schedules, row by row, but a pair's numbers
// follow no formula: the loan has 103 and 104, the certificate of deposit 110 and 109, the 401K
// 116 and 118. Look each number up here rather than adding one.
const bool launcher = RegisterDialogTemplate(2000, []() -> DialogTemplate {
  // The values fill the template by position, so the two flags after the size could be swapped
  // without a compile error. The middle controls centre on 148, half of the width 296: 131 + 34 /
  // 2 = 148.
  return {
      2000,
      "Tallybrook 1.6",
      DialogFont::TimesNewRoman10,
      33,
      25,
      296,
      211,
      true,
      true,
      {
          {123, K::BitmapButton, "", 131, 19, 34, 26},
          {122, K::BitmapButton, "", 37, 10, 51, 17, true},
          {121, K::BitmapButton, "", 192, 10, 77, 15, true},
          {103, K::PushButton, "Loan Amortization", 20, 29, 87, 15},
          {104, K::PushButton, "Amortization Schedule", 186, 29, 90, 15},
          {101, K::PushButton, "Deferred Compensation", 20, 53, 87, 15},
          {102, K::PushButton, "Def. Comp. Schedule", 186, 53, 90, 15},
          {105, K::PushButton, "Mutual Fund", 20, 76, 87, 15},
          {106, K::PushButton, "Mutual Fund Schedule", 186, 76, 90, 15},
          {107, K::PushButton, "Simple Savings Account", 20, 100, 87, 15},
          {108, K::PushButton, "Savings Schedule", 186, 100, 90, 15},
          {110, K::PushButton, "Certificate of Deposit ", 20, 123, 87, 15},
          {109, K::PushButton, "CD Schedule", 186, 123, 90, 15},
          {114, K::PushButton, "Indiv. Retirement Acct.", 20, 145, 87, 15},
          {115, K::PushButton, "IRA Schedule", 186, 145, 90, 15},
          {116, K::PushButton, "401K Account", 20, 168, 87, 15},
          {118, K::PushButton, "401K Schedule", 186, 168, 90, 15},
          {117, K::PushButton, "Pay-Out Retirement Acct", 20, 191, 87, 15},
          {119, K::PushButton, "Pay-Out Schedule", 186, 191, 90, 15},
          {111, K::BitmapButton, "", 131, 60, 34, 26},
          {112, K::BitmapButton, "", 131, 100, 34, 26},
          {1, K::BitmapButton, "", 131, 180, 34, 26},
          {120, K::OneLineList, "", 117, 6, 62, 9},
      },
  };
});

// The constant exists for the call that initializes it, which registers the template; removing it
// as unused would drop window 13. With three texts and no button, the splash offers nothing to
// press to dismiss it.
const bool splash = RegisterDialogTemplate(13, []() -> DialogTemplate {
  // The version stands here, in the first text below and in the launcher's title, so change all
  // three together.
  return {
      13,
      "Tallybrook version 1.6",  // names the window; a splash shows no caption
      DialogFont::TimesNewRoman10,
      127,
      87,
      101,
      76,
      false,
      false,
      {
          {-1, K::CenteredText, "Tallybrook version 1.6", 11, 7, 79, 17},
          {-1, K::CenteredText, "All rights reserved.", 17, 32, 67, 17},
          {-1, K::CenteredText, "Tallybrook developers", 13, 59, 76, 8},
      },
  };
});

}  // namespace
}  // namespace tb
