// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
// The template of the file-name dialog of "Save as PDF…" (43), in the shape
// of the chart's (41).
#include "platform/resource.h"

namespace tb {
namespace {

using K = ControlKind;

const bool pdfFileName = RegisterDialogTemplate({
    43,
    "Save Report as PDF",
    DialogFont::TimesNewRoman10,
    68,
    84,
    194,
    103,
    true,
    false,
    {
        {101, K::Edit, "", 105, 14, 70, 9},
        {1, K::BitmapButton, "", 48, 70, 34, 26},
        {2, K::BitmapButton, "", 116, 70, 34, 26},
        {-1, K::Text, "Enter name of file:", 33, 14, 61, 11},
        {-1, K::Text,
         "NOTE:  The report is saved as a PDF document (loan as loan.pdf) in the folder in "
         "which Tallybrook keeps its files, or in a folder of it (reports/loan).",
         19, 32, 155, 34},
    },
});

}  // namespace
}  // namespace tb
