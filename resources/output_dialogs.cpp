// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Templates of the print confirmation (27) and the file-name dialog (29).
#include "platform/resource.h"
#include "resources/one_box_question.h"

namespace tb {
namespace {

using K = ControlKind;

// The call runs as the initializer of a namespace-scope constant, so nothing else in this file has
// to be called to register 27. The lambda needs its written return type because none can be
// deduced from a braced list.
const bool printConfirmation = RegisterDialogTemplate(27, []() -> DialogTemplate {
  return {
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
  };
});

// The label starts at 33 and is 61 wide, so it ends at 94; the box at 105 leaves a gap of 11 and
// ends at 149. A longer label needs its width and the box's left edge raised together.
const bool fileName = RegisterDialogTemplate(29, [] {
  return OneBoxQuestionTemplate({
      29,
      "Save Schedule to File",
      "Enter name of file:",
      61,
      105,
      44,
      "NOTE:  File name can be eight characters plus a three character extension.  Files "
      "will be placed in the directory in which Tallybrook is located.",
  });
});

}  // namespace
}  // namespace tb
