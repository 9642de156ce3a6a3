// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Templates of the print confirmation (27) and the file-name dialog (29).
#include "platform/resource.h"

namespace tb {
namespace {

using K = ControlKind;

const bool printConfirmation = RegisterDialogTemplate({
    27,
    "Print",
    DialogFont::MsSansSerif8,
    40,
    67,
    188,
    79,
    true,
    false,
    {
        {1, K::BitmapButton, "", 37, 43, 34, 30},
        {2, K::BitmapButton, "", 117, 43, 34, 30},
        {102, K::BitmapButton, "", 7, 11, 14, 15},
        {-1, K::CenteredText,
         "Ensure your windows default printer is online and press 'print', to abort, press "
         "'cancel'.",
         24, 12, 159, 19},
    },
});

const bool fileName = RegisterDialogTemplate({
    29,
    "Save Schedule to File",
    DialogFont::TimesNewRoman10,
    68,
    84,
    194,
    103,
    true,
    false,
    {
        {101, K::Edit, "", 105, 14, 44, 9},
        {1, K::BitmapButton, "", 48, 70, 34, 26},
        {2, K::BitmapButton, "", 116, 70, 34, 26},
        {-1, K::Text, "Enter name of file:", 33, 14, 61, 11},
        {-1, K::Text,
         "NOTE:  File name can be eight characters plus a three character extension.  Files "
         "will be placed in the directory in which Tallybrook is located.",
         19, 32, 155, 34},
    },
});

}  // namespace
}  // namespace tb
