// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
// The context menu of a table or a window, which the extensions fill entry
// by entry ("Chart…", "Save as PDF…"): it opens on a right click, on the
// Menu key and on Shift+F10 (which not every platform turns into a
// context-menu event), beside the current row of a list, and lists its
// entries in the order they were added. It shows no entry of its own.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace tb {

struct ContextMenuEntry {
  std::string text;
  std::function<bool()> enabled;  // asked each time the menu opens; empty: always
  std::function<void()> run;
};

// Adds `entry` to the context menu of `target` (made on the first entry).
void AddContextMenuEntry(QWidget& target, ContextMenuEntry entry);

}  // namespace tb
