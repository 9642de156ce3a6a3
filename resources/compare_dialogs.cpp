// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The template of the window of scenarios side by side (62): the table, the
// chart's place under it, and the buttons along the bottom.
#include "platform/resource.h"

namespace tb {
namespace {

using K = ControlKind;

const bool compareWindow = RegisterDialogTemplate(62, []() -> DialogTemplate {
  return {
      62,
      "Scenarios Side by Side",
      DialogFont::MsSansSerif8,
      0,
      0,
      400,
      336,
      true,
      false,
      {
          // The close button comes first, so the window opens with it in focus.
          {1, K::BitmapButton, "", 350, 296, 34, 26},
          {109, K::BitmapButton, "", 242, 296, 34, 26},
          {103, K::BitmapButton, "", 296, 296, 34, 26},
          {105, K::PushButton, "&Add\u2026", 8, 302, 50, 16},
          {106, K::PushButton, "&Remove\u2026", 62, 302, 50, 16},
          {104, K::PushButton, "&CSV\u2026", 116, 302, 50, 16},
          {101, K::ListBox, "", 4, 4, 392, 118},
          // The chart module's view takes the place of this frame.
          {102, K::Text, "", 4, 126, 392, 168},
      },
  };
});

}  // namespace
}  // namespace tb
