// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The template of the question "Show in today's money…" asks (61): the
// yearly inflation, in the shape of the file-name dialogs.
#include "platform/resource.h"

namespace tb {
namespace {

using K = ControlKind;

const bool todaysMoney = RegisterDialogTemplate({
    61,
    "Show in Today's Money",
    DialogFont::TimesNewRoman10,
    68,
    84,
    194,
    103,
    true,
    false,
    {
        {101, K::Edit, "", 125, 14, 40, 9},
        {1, K::BitmapButton, "", 48, 70, 34, 26},
        {2, K::BitmapButton, "", 116, 70, 34, 26},
        {-1, K::Text, "Inflation a year (%):", 33, 14, 88, 11},
        {-1, K::Text,
         "NOTE:  A balance at the end of year t is shown divided by (1 + inflation/100) to "
         "the power t, to the cent. Leave the box empty to show the figures as they are.",
         19, 32, 155, 34},
    },
});

}  // namespace
}  // namespace tb
