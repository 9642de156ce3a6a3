// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/resource.h"

#include <map>

namespace tb {
namespace {
// Keeps the templates by id in a map built at first use, so static initialisers can register in
// whatever order they run. Registering an id again replaces its template.
std::map<int, DialogTemplate>& Registry() {
  static std::map<int, DialogTemplate> registry;
  return registry;
}
}  // namespace

bool RegisterDialogTemplate(DialogTemplate tmpl) {
  int id = tmpl.id;
  Registry().insert_or_assign(id, std::move(tmpl));
  return true;
}

const DialogTemplate* FindDialogTemplate(int id) {
  auto it = Registry().find(id);
  return it == Registry().end() ? nullptr : &it->second;
}

}  // namespace tb
