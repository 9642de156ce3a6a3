// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// `maxhelp`, the home loan qualifier's help (dialog 31): seven paragraphs,
// each beside a small dollar picture that does nothing and takes no focus,
// and OK (the Exit picture), in focus when it opens, so Enter closes it. It
// has no set-up of its own: it opens where its template puts it, relative to
// its parent (and inside the screen).
#pragma once

#include <array>
#include <memory>

#include "controls/help_but.h"
#include "platform/dialog.h"

namespace tb {

class maxhelp : public Dialog {
 public:
  static constexpr int kFirstDecoration = 107;
  static constexpr int kDecorations = 7;

  maxhelp(QWidget* parent, int resourceId);

 private:
  HelpBut ok_;
  std::array<std::unique_ptr<HelpBut>, kDecorations> decorations_;
};

}  // namespace tb
