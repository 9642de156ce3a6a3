// Templates of a schedule's chart window (40) and of the file-name dialog of
// its Save (41).
#include "platform/resource.h"

namespace tb {
namespace {

using K = ControlKind;

const bool chartWindow = RegisterDialogTemplate({
    40,
    "Chart",
    DialogFont::MsSansSerif8,
    0,
    0,
    400,
    266,
    true,
    false,
    {
        // The chart module's view takes the place of this frame.
        {101, K::Text, "", 4, 4, 392, 222},
        {103, K::BitmapButton, "", 144, 231, 34, 26},
        {1, K::BitmapButton, "", 222, 231, 34, 26},
    },
});

const bool chartFileName = RegisterDialogTemplate({
    41,
    "Save Chart to File",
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
         "NOTE:  The chart is saved as a PNG picture (for example chart.png) in the folder "
         "in which Tallybrook keeps its files.",
         19, 32, 155, 34},
    },
});

}  // namespace
}  // namespace tb
