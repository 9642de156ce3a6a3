// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Templates of a schedule's chart window (40), of the file-name dialog of its
// Save (41) and of the question before Save replaces a file (42).
#include "platform/resource.h"
#include "resources/one_box_question.h"

namespace tb {
namespace {

using K = ControlKind;

const bool chartWindow = RegisterDialogTemplate(40, []() -> DialogTemplate {
  return {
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
          // The close button comes first, so the window opens with it in focus.
          {1, K::BitmapButton, "", 222, 231, 34, 26},
          {103, K::BitmapButton, "", 144, 231, 34, 26},
          // The chart module's view takes the place of this frame.
          {101, K::Text, "", 4, 4, 392, 222},
      },
  };
});

const bool chartFileName = RegisterDialogTemplate(41, [] {
  return OneBoxQuestionTemplate({
      41,
      "Save Chart to File",
      "Enter name of file:",
      61,
      105,
      70,
      "NOTE:  The chart is saved as a PNG picture (loan as loan.png) in the folder in "
      "which Tallybrook keeps its files, or in a folder of it (charts/loan).",
  });
});

const bool replaceFile = RegisterDialogTemplate(42, []() -> DialogTemplate {
  return {
      42,
      "Replace File",
      DialogFont::MsSansSerif8,
      40,
      67,
      200,
      82,
      true,
      false,
      {
          // Cancel comes first, so that Enter keeps the file.
          {2, K::BitmapButton, "", 123, 45, 34, 30},
          {1, K::BitmapButton, "", 43, 45, 34, 30},
          // The file's name goes in at set-up.
          {101, K::CenteredText, "", 10, 10, 180, 28},
      },
  };
});

}  // namespace
}  // namespace tb
