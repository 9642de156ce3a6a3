// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "app/launcher_commands.h"

#include <vector>

#include "calculators/calculators.h"
#include "platform/dialog_classes.h"
#include "shell/about_dialog.h"
#include "shell/helpbox_dialog.h"

namespace tb {
namespace {

// A null `make` means that the dialog is built from its resource number through MakeDialog.
struct Command {
  int control;
  int resource;
  DialogMaker make;
};

// Every calculator's launcher buttons, from the declarations, then Help and
// About.
const std::vector<Command>& Commands() {
  // Built once, on first use, and not changed afterwards, so the pointers that Find returns stay
  // valid.
  static const std::vector<Command> commands = [] {
    std::vector<Command> all;
    for (const Calculator* calculator : Calculators())
      for (const LauncherEntry& entry : {calculator->input, calculator->schedule})
        if (entry.control != 0) all.push_back({entry.control, entry.resource, nullptr});
    all.push_back({111, 4, MakeDialogOf<helpbox>});
    all.push_back({112, 14, MakeDialogOf<about>});
    return all;
  }();
  return commands;
}

// With a duplicate control number the earlier entry wins, so a calculator comes before Help and
// About.
const Command* Find(int control) {
  for (const Command& c : Commands())
    if (c.control == control) return &c;
  return nullptr;
}

}  // namespace

int LauncherDialogResource(int control) {
  const Command* c = Find(control);
  return c ? c->resource : 0;
}

// The array belongs to the static vector: the caller must not free it, and it stays valid until
// the program ends.
const int* LauncherCommands(int* count) {
  static const std::vector<int> controls = [] {
    std::vector<int> all;
    for (const Command& c : Commands()) all.push_back(c.control);
    return all;
  }();
  *count = static_cast<int>(controls.size());
  return controls.data();
}

std::unique_ptr<Dialog> MakeLauncherDialog(int control, QWidget* parent) {
  const Command* c = Find(control);
  if (!c) return nullptr;
  // The resource number goes along on both paths, so one maker can serve several resources.
  return c->make ? c->make(parent, c->resource) : MakeDialog(c->resource, parent);
}

}  // namespace tb
