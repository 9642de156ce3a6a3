// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Every dialog template built so far against the dialogs as they are meant
// to be: ids, captions, fonts, kinds, static texts and, where they are
// fixed, positions and sizes in dialog units. A typo in a launcher button,
// a splash line or the print confirmation fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/resource.h"

namespace tb {
namespace {

// What a control is; "any list box" and "any text" where only that is fixed.
enum class Kind {
  // The kind covers push buttons only. Their wording is a separate check, made when the entry
  // gives a text.
  Push,
  // A bitmap button that must be enabled. The template keeps one control kind for both states, so
  // the disabled flag separates this from DisabledBitmap.
  Bitmap,
  DisabledBitmap,
  Edit,
  ListBox,
  OneLineList,
  // Accepts a full list box as well as a one-line list, whereas ListBox and OneLineList each
  // accept only their own kind.
  AnyListBox,
  // Plain text only: a centered or right-aligned text does not satisfy it, so alignment is part of
  // what the table fixes.
  Text,
  CenteredText,
  Shade,
};

// Since -1 marks a value as free, a coordinate that really has to be -1 cannot be demanded through
// the table: its comparison would be skipped.
constexpr int kFree = -1;  // a position or size that is not fixed

// The defaults let an entry fix as little as it needs: {103, K::Edit} demands only that control
// 103 exists and is an edit field, while {103, K::Push, "Loan Amortization", 20, 29, 87, 15} also
// fixes its wording, place and size.
struct Control {
  int id;  // -1: a static text, found by its text (or, with no text, by its position)
  // For an entry with an id the kind is checked after the control is found. For a static text it
  // is part of the search itself.
  Kind kind;
  // Compared in full, blanks included: "Certificate of Deposit " needs its trailing space and
  // "Year: " is not "Year:".
  const char* text = nullptr;  // nullptr: the wording is free
  // Each of the four is compared on its own. For an entry with neither id nor text, x and y also
  // pick out the control meant.
  int x = kFree, y = kFree, w = kFree, h = kFree;
};

// The entries of kTemplates are brace-initialised by position, so adding or reordering a field
// here means changing each of them.
struct Expected {
  int id;
  // nullptr leaves the caption uncompared. Dialog 13 uses this, and its lack of a caption bar is
  // checked through hasCaption instead.
  const char* caption;
  DialogFont font;
  int x, y, w, h;  // kFree where not fixed
  bool hasCaption;
  bool child;
  // The order need not follow the template's, because each entry searches all controls not yet
  // claimed.
  std::vector<Control> controls;
};

// Translates the table's kinds into the template's, which do not map one to one: two of them split
// bitmap buttons by their disabled flag, and one joins two sorts of list. A new Kind needs a case
// here, or it falls through to false and matches nothing.
bool KindMatches(Kind want, const ControlTemplate& c) {
  switch (want) {
    case Kind::Push:
      return c.kind == ControlKind::PushButton;
    case Kind::Bitmap:
      return c.kind == ControlKind::BitmapButton && !c.disabled;
    case Kind::DisabledBitmap:
      return c.kind == ControlKind::BitmapButton && c.disabled;
    case Kind::Edit:
      return c.kind == ControlKind::Edit;
    case Kind::ListBox:
      return c.kind == ControlKind::ListBox;
    case Kind::OneLineList:
      return c.kind == ControlKind::OneLineList;
    case Kind::AnyListBox:
      return c.kind == ControlKind::ListBox || c.kind == ControlKind::OneLineList;
    case Kind::Text:
      return c.kind == ControlKind::Text;
    case Kind::CenteredText:
      return c.kind == ControlKind::CenteredText;
    case Kind::Shade:
      return c.kind == ControlKind::Shade;
  }
  // Reached only by a value without a case above.
  return false;
}

// Right-aligned text counts here although no Kind stands for it, so the id rule holds for such
// texts too. A Shade is not a text and is left out.
bool IsStaticText(const ControlTemplate& c) {
  return c.kind == ControlKind::Text || c.kind == ControlKind::CenteredText ||
         c.kind == ControlKind::RightText;
}

using K = Kind;

// The dialogs whose contents are spelled out. Those with kFree in place of the dialog's position
// and size are checked for contents, not layout. A registered template without an entry here is
// touched only by the last test, which asks that it builds, carries its number and has controls.
const Expected kTemplates[] = {
    {2000,
     "Tallybrook 1.6",
     DialogFont::TimesNewRoman10,
     33,
     25,
     296,
     211,
     true,
     true,
     {
         {123, K::Bitmap, nullptr, 131, 19, 34, 26},
         {122, K::DisabledBitmap, nullptr, 37, 10, 51, 17},
         {121, K::DisabledBitmap, nullptr, 192, 10, 77, 15},
         {103, K::Push, "Loan Amortization", 20, 29, 87, 15},
         {104, K::Push, "Amortization Schedule", 186, 29, 90, 15},
         {101, K::Push, "Deferred Compensation", 20, 53, 87, 15},
         {102, K::Push, "Def. Comp. Schedule", 186, 53, 90, 15},
         {105, K::Push, "Mutual Fund", 20, 76, 87, 15},
         {106, K::Push, "Mutual Fund Schedule", 186, 76, 90, 15},
         {107, K::Push, "Simple Savings Account", 20, 100, 87, 15},
         {108, K::Push, "Savings Schedule", 186, 100, 90, 15},
         {110, K::Push, "Certificate of Deposit ", 20, 123, 87, 15},
         {109, K::Push, "CD Schedule", 186, 123, 90, 15},
         {114, K::Push, "Indiv. Retirement Acct.", 20, 145, 87, 15},
         {115, K::Push, "IRA Schedule", 186, 145, 90, 15},
         {116, K::Push, "401K Account", 20, 168, 87, 15},
         {118, K::Push, "401K Schedule", 186, 168, 90, 15},
         {117, K::Push, "Pay-Out Retirement Acct", 20, 191, 87, 15},
         {119, K::Push, "Pay-Out Schedule", 186, 191, 90, 15},
         {111, K::Bitmap, nullptr, 131, 60, 34, 26},
         {112, K::Bitmap, nullptr, 131, 100, 34, 26},
         {1, K::Bitmap, nullptr, 131, 180, 34, 26},
         {120, K::OneLineList, nullptr, 117, 6, 62, 9},
     }},
    {13,
     nullptr,  // no caption bar
     DialogFont::TimesNewRoman10,
     127,
     87,
     101,
     76,
     false,
     false,
     {
         {-1, K::CenteredText, "Tallybrook version 1.6", 11, 7, 79, 17},
         {-1, K::CenteredText, nullptr, 17, 32, 67, 17},  // the rights notice
         {-1, K::CenteredText, nullptr, 13, 59, 76, 8},   // the authorship line
     }},
    {27,
     "Print",
     DialogFont::MsSansSerif8,
     40,
     67,
     188,
     79,
     true,
     false,
     {
         {1, K::Bitmap, nullptr, 37, 43, 34, 30},
         {2, K::Bitmap, nullptr, 117, 43, 34, 30},
         {102, K::Bitmap, nullptr, 7, 11, 14, 15},
         {-1, K::CenteredText,
          "Ensure your windows default printer is online and press 'print', to abort, press "
          "'cancel'.",
          24, 12, 159, 19},
     }},
    {29,
     "Save Schedule to File",
     DialogFont::TimesNewRoman10,
     68,
     84,
     194,
     103,
     true,
     false,
     {
         {101, K::Edit, nullptr, 105, 14, 44, 9},
         {1, K::Bitmap, nullptr, 48, 70, 34, 26},
         {2, K::Bitmap, nullptr, 116, 70, 34, 26},
         {-1, K::Text, "Enter name of file:", 33, 14, 61, 11},
         {-1, K::Text,
          "NOTE:  File name can be eight characters plus a three character extension.  Files "
          "will be placed in the directory in which Tallybrook is located.",
          19, 32, 155, 34},
     }},
    {3,
     "Data Input for Loan Amortization",
     DialogFont::TimesNewRoman10,
     kFree,
     kFree,
     kFree,
     kFree,
     true,
     false,
     {
         {103, K::Edit},
         {104, K::Edit},
         {101, K::Edit},
         {102, K::Edit},
         {105, K::Edit},
         {108, K::Edit},
         {110, K::Edit},
         {109, K::Edit},
         {113, K::Edit},
         {114, K::Edit},
         {111, K::Edit},
         {112, K::Edit},
         {115, K::Edit},
         {116, K::Edit},
         {106, K::Edit},
         {117, K::Edit},
         {1, K::Bitmap},
         {2, K::Bitmap},
         {107, K::Bitmap},
         {118, K::Bitmap},
         {119, K::Bitmap},
         {-1, K::Shade},
         {-1, K::Text, "LOAN DATA:"},
         {-1, K::Text, "Interest rate: (10 is 10%)"},
         {-1, K::Text, "Amount of loan:"},
         {-1, K::Text, "Month of first payment:"},
         {-1, K::Text, "Term of loan in months:"},
         {-1, K::Text, "Year of first payment:"},
         {-1, K::Text, "Days between date of loan and first payment (optional, see help):"},
         {-1, K::Text, "Press here to calculate payment:"},
         {-1, K::Text, "ADDITIONAL PRINCIPAL DATA  (Optional):"},
         {-1, K::Text, "Month:"},
         {-1, K::Text, "Year: "},
         {-1, K::Text, "Monthly:"},
         {-1, K::Text, "starting:"},
         {-1, K::Text, "Annually:"},
         {-1, K::Text, "starting:"},
         {-1, K::Text, "One Time:"},
         {-1, K::Text, "on:"},
     }},
    {17,
     "Years-Months Conversions",
     DialogFont::TimesNewRoman10,
     kFree,
     kFree,
     kFree,
     kFree,
     true,
     false,
     {
         {1, K::Bitmap},
         {-1, K::Text, "360 months   >>>   30 years"},
         {-1, K::Text, "300 months   >>>   25 years"},
         {-1, K::Text, "240 months   >>>   20 years"},
         {-1, K::Text, "180 months   >>>   15 years"},
         {-1, K::Text, "120 months   >>>   10 years"},
         {-1, K::Text, "72 months    >>>    6 years"},
         {-1, K::Text, "60 months    >>>    5 years"},
         {-1, K::Text, "48 months    >>>    4 years"},
         {-1, K::Text, "36 months    >>>    3 years"},
     }},
    {18,
     "Help",
     DialogFont::TimesNewRoman10,
     kFree,
     kFree,
     kFree,
     kFree,
     true,
     false,
     {
         {1, K::Bitmap},
         {-1, K::Text,
          "Interest accrues during the period after the loan has been secured and before the "
          "first payment is made.  How this interest is paid is handled differently depending "
          "on the type of the loan."},
         {-1, K::Text,
          "Home loans typically require payment of this interest as a closing cost.  Auto loans "
          "usually spread the interest over the life of the loan.  Determine what applies to "
          "your loan situation and enter the appropriate data.  If a number is entered (other "
          "than zero), then the interest accrued during that period is added to the payment and "
          "spread over the term of the loan.  "},
         {-1, K::Text,
          "IMPORTANT:  If you enter a number in this field and then decide to change it, it is "
          "necessary to re-enter the original loan balance.  If you don't, Tallybrook will use "
          "the revised loan balance from the first time you calculated.  You'll also notice the "
          "balance change when you calculate the payment, don't worry it's supposed to."},
     }},
    {15,
     "Amortization Schedule",
     DialogFont::TimesNewRoman10,
     kFree,
     kFree,
     kFree,
     kFree,
     true,
     false,
     {
         {2, K::Bitmap},
         {109, K::Bitmap},
         {110, K::Bitmap},
         {111, K::Bitmap},
         {102, K::AnyListBox},
         {101, K::ListBox},
         {108, K::OneLineList},
         {104, K::OneLineList},
         {103, K::OneLineList},
         {105, K::OneLineList},
         {106, K::OneLineList},
         {107, K::OneLineList},
         {-1, K::Text, "Term in Months:"},
         {-1, K::Text, "Interest (%):"},
         {-1, K::Text, "Payment:"},
         {-1, K::Text, "Loan Amount:"},
         {-1, K::Text, "Date:"},
         {-1, K::Text, "Principal:"},
         {-1, K::Text, "Interest:"},
         {-1, K::Text, "Interest YTD:"},
         {-1, K::Text, "Loan Balance:"},
         {-1, K::Text, "Equity:"},
         {-1, K::Text, "Last payment:"},
         {-1, K::Text, "Annually:"},
         {-1, K::Text, "Monthly:"},
         {-1, K::Text, "One time:"},
         {-1, K::Text, "Actual term (months):"},
         {-1, K::Text, "Total Interest Paid:"},
         // A heading over the three additions, beyond what the table names.
         {-1, K::Text, "Additional Principal Data:"},
     }},
    {12,
     "Change due to additional principal:",
     DialogFont::TimesNewRoman10,
     kFree,
     kFree,
     kFree,
     kFree,
     true,
     false,
     {
         {101, K::Edit},
         {102, K::Edit},
         {103, K::Edit},
         {104, K::Edit},
         {105, K::Edit},
         {106, K::Edit},
         {107, K::Edit},
         {108, K::Edit},
         {111, K::Edit},
         {112, K::Edit},
         {1, K::Bitmap},
         {-1, K::Shade},
         {-1, K::CenteredText, "ORIGINAL LOAN:"},
         {-1, K::CenteredText, "WITH ADDED PRINCIPAL:"},
         {-1, K::CenteredText, "DIFFERENCE:"},
         {-1, K::Text, "Loan:"},
         {-1, K::Text, "Term in Years:"},
         {-1, K::Text, "Total Interest Paid:"},
         {-1, K::Text, "Total Paid (interest + principal):"},
     }},
    {8,
     "Savings Account Data Input",
     DialogFont::TimesNewRoman10,
     kFree,
     kFree,
     kFree,
     kFree,
     true,
     false,
     {
         {101, K::Edit},
         {103, K::Edit},
         {102, K::Edit},
         {104, K::Edit},
         {105, K::Edit},
         {1, K::Bitmap},
         {2, K::Bitmap},
         {-1, K::Text, "Initial account balance:"},
         {-1, K::Text, "Interest rate: (Ex: 4 is 4%)"},
         {-1, K::Text, "Monthly deposit:"},
         {-1, K::Text, "Tax rate: (optional, Ex: 28 is 28%)"},
         {-1, K::Text, "Number of years saving:"},
     }},
    {9,
     "Savings Account Schedule",
     DialogFont::TimesNewRoman10,
     kFree,
     kFree,
     kFree,
     kFree,
     true,
     false,
     {
         {1, K::Bitmap},
         {109, K::Bitmap},
         {103, K::Bitmap},
         {102, K::AnyListBox},
         {101, K::ListBox},
         {-1, K::Text, "Initial Balance:"},
         {-1, K::Text, "Monthly Deposit:"},
         {-1, K::Text, "Interest: (%)"},
         {-1, K::Text, "Tax Rate: (%)"},
         {-1, K::Text, "Year:"},
         {-1, K::Text, "Gain for Year:"},
         {-1, K::Text, "Account Balance:"},
     }},
};

// Uses EXPECT rather than ASSERT, so one run reports each coordinate of a control that is off, not
// just the first.
void CheckPlace(const Control& want, const ControlTemplate& got) {
  if (want.x != kFree) {
    EXPECT_EQ(got.x, want.x);
  }
  if (want.y != kFree) {
    EXPECT_EQ(got.y, want.y);
  }
  if (want.w != kFree) {
    EXPECT_EQ(got.w, want.w);
  }
  if (want.h != kFree) {
    EXPECT_EQ(got.h, want.h);
  }
}

// Each expected control is in the template, and the template holds nothing
// else: every control of it is claimed by exactly one expected control.
TEST(DialogTemplates, EveryTemplateHoldsItsControlsTextsAndPlaces) {
  // Checks both directions for each dialog: first each expected control looks for a partner in the
  // template, then whatever was left without one is reported.
  for (const Expected& e : kTemplates) {
    // The expectations below do not name the dialog themselves, so the trace is what tells which
    // entry failed.
    SCOPED_TRACE(testing::Message() << "dialog " << e.id);
    const DialogTemplate* t = FindDialogTemplate(e.id);
    // Has to be an ASSERT, as the pointer is used right after. It ends the whole test, so the
    // dialogs later in the table go unchecked in that run.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->id, e.id);
    if (e.caption) {
      EXPECT_EQ(t->caption, e.caption);
    }
    EXPECT_EQ(t->font, e.font);
    EXPECT_EQ(t->hasCaption, e.hasCaption);
    EXPECT_EQ(t->child, e.child);
    if (e.x != kFree) {
      EXPECT_EQ(t->x, e.x);
    }
    if (e.y != kFree) {
      EXPECT_EQ(t->y, e.y);
    }
    if (e.w != kFree) {
      EXPECT_EQ(t->w, e.w);
    }
    if (e.h != kFree) {
      EXPECT_EQ(t->h, e.h);
    }

    // Runs parallel to t->controls. It lets equal entries find different controls: dialog 3 lists
    // "starting:" twice, and the second entry passes over the control taken by the first, so a
    // template with just one such text fails.
    std::vector<bool> claimed(t->controls.size(), false);
    for (const Control& want : e.controls) {
      // A free position shows up in this trace as -1,-1.
      SCOPED_TRACE(testing::Message()
                   << "control " << want.id << " " << (want.text ? want.text : "") << " at "
                   << want.x << "," << want.y);
      // The number of controls stands for "not found". It is also the loop's condition, so the
      // search stops at the first match.
      std::size_t found = t->controls.size();
      for (std::size_t i = 0; i < t->controls.size() && found == t->controls.size(); ++i) {
        const ControlTemplate& c = t->controls[i];
        if (claimed[i]) continue;
        // An id alone decides the match, so a control with the right id but the wrong kind is
        // reported below as a wrong kind and not as missing.
        if (want.id >= 0) {
          if (c.id == want.id) found = i;
        } else if (c.id < 0 && KindMatches(want.kind, c)) {
          // With a text, the wording must be equal. Without one, a free x accepts the first
          // unclaimed control of the kind, as for the Shade of dialog 3, and a fixed x needs both
          // x and y to agree. In dialog 13 the entry at 17,32 thus passes over a centered text at
          // 13,59 and takes the one at 17,32.
          if (want.text ? c.text == want.text
                        : (want.x == kFree || (c.x == want.x && c.y == want.y)))
            found = i;
        }
      }
      // Stops before found is used as an index, since here it would lie one past the last control.
      ASSERT_LT(found, t->controls.size()) << "missing";
      claimed[found] = true;
      const ControlTemplate& got = t->controls[found];
      // Can fail only for controls found by id, because the search for static texts has already
      // compared the kind.
      EXPECT_TRUE(KindMatches(want.kind, got)) << "kind " << static_cast<int>(got.kind);
      // Likewise matters for controls with an id, such as a launcher button whose wording differs.
      if (want.text) {
        EXPECT_EQ(got.text, want.text);
      }
      CheckPlace(want, got);
    }
    // The opposite direction: a control added to the template but not to the table fails here, as
    // does a second control with an id the table lists once.
    for (std::size_t i = 0; i < t->controls.size(); ++i)
      EXPECT_TRUE(claimed[i]) << "a control the dialog should not have: " << t->controls[i].id
                              << " \"" << t->controls[i].text << "\"";
  }
}

// Controls are found by their ids: no id twice in one dialog, and no static
// text takes an id that a control of the dialog could need.
TEST(DialogTemplates, EveryControlIdIsUniqueInItsDialog) {
  // Covers the dialogs of the table, not each registered template.
  for (const Expected& e : kTemplates) {
    SCOPED_TRACE(testing::Message() << "dialog " << e.id);
    const DialogTemplate* t = FindDialogTemplate(e.id);
    ASSERT_NE(t, nullptr);
    std::vector<int> ids;
    for (const ControlTemplate& c : t->controls) {
      // Negative ids are left out because the static texts of a dialog share -1 and would count as
      // duplicates.
      if (c.id >= 0) ids.push_back(c.id);
      if (IsStaticText(c)) {
        // Exactly -1 is required, so another negative id on a text fails as well.
        EXPECT_EQ(c.id, -1) << "a static text with an id: " << c.text;
      }
    }
    // adjacent_find compares neighbours only, so equal ids must first be brought together: 101,
    // 102, 101 becomes 101, 101, 102 and the pair is found.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "an id used twice";
  }
}

// A template is built when first wanted by the function its file registers
// under its number: every one of them builds, and carries that number.
TEST(DialogTemplates, EveryTemplateBuildsUnderTheNumberItIsRegisteredUnder) {
  int built = 0;
  // Tries each number from -1 to 3000, which takes in the table's highest, 2000. A template
  // registered above 3000 would be neither checked nor counted, so the limit has to grow with such
  // a number.
  for (int id = -1; id <= 3000; ++id) {
    // Most numbers need no template: a null result is a gap and is skipped, not a failure.
    if (const DialogTemplate* t = FindDialogTemplate(id)) {
      // Catches a template registered under one number but built with another.
      EXPECT_EQ(t->id, id);
      EXPECT_FALSE(t->controls.empty()) << "dialog " << id;
      ++built;
    }
  }
  // A lower bound, so new templates do not break the test. It is needed because the loop skips
  // gaps: without it, a template that is no longer registered would go unnoticed here.
  EXPECT_GE(built, 34);
}

}  // namespace
}  // namespace tb
