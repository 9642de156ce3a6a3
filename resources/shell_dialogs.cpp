// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Templates of the help viewer (4) and the About window (14).
#include "platform/resource.h"

namespace tb {
namespace {

using K = ControlKind;

// clang-format off

const bool helpViewer = RegisterDialogTemplate(4, []() -> DialogTemplate { return {
    4,
    "Tallybrook Help",
    DialogFont::TimesNewRoman10,
    25, 22, 303, 185,
    true,
    false,
    {
        {101, K::ListBox, "", 12, 7, 278, 142},
        {1, K::BitmapButton, "", 82, 153, 34, 26},
        {102, K::BitmapButton, "", 190, 153, 34, 26},
    },
}; });

// A small dollar sign left of each line of text. The authorship line, the
// splash's, keeps its centre but is as wide as the splash gives it, so that
// it is not cut.
const bool aboutWindow = RegisterDialogTemplate(14, []() -> DialogTemplate { return {
    14,
    "About ",
    DialogFont::TimesNewRoman10,
    78, 39, 134, 110,
    true,
    false,
    {
        {-1, K::CenteredText, "Tallybrook version 1.6", 33, 5, 67, 16},
        {-1, K::CenteredText, "Tallybrook developers", 29, 27, 76, 17},
        {-1, K::CenteredText, "All rights reserved.", 33, 48, 72, 17},
        {102, K::BitmapButton, "", 14, 4, 14, 13},
        {103, K::BitmapButton, "", 14, 26, 14, 13},
        {104, K::BitmapButton, "", 14, 49, 14, 13},
        {1, K::BitmapButton, "", 50, 76, 34, 26},
    },
}; });

// clang-format on

}  // namespace
}  // namespace tb
