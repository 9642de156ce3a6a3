// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/dialog_classes.h"

#include <map>

#include "platform/dialog.h"

namespace tb {
namespace {

// Built on first use, so that the registering files may run in any order.
std::map<int, DialogMaker>& Classes() {
  static std::map<int, DialogMaker> classes;
  return classes;
}

}  // namespace

bool RegisterDialogClass(int resource, DialogMaker make) {
  Classes()[resource] = make;
  return true;
}

std::unique_ptr<Dialog> MakeDialog(int resource, QWidget* parent) {
  const auto found = Classes().find(resource);
  return found == Classes().end() ? nullptr : found->second(parent, resource);
}

}  // namespace tb
