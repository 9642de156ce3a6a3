// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/resource.h"

#include <map>

namespace tb {
namespace {

// The templates built so far; a template's address stays as long as the run.
std::map<int, DialogTemplate>& Built() {
  static std::map<int, DialogTemplate> built;
  return built;
}

// The makers of the templates not built yet.
std::map<int, DialogTemplateMaker>& Makers() {
  static std::map<int, DialogTemplateMaker> makers;
  return makers;
}

}  // namespace

bool RegisterDialogTemplate(DialogTemplate tmpl) {
  int id = tmpl.id;
  Makers().erase(id);
  Built().insert_or_assign(id, std::move(tmpl));
  return true;
}

bool RegisterDialogTemplate(int id, DialogTemplateMaker make) {
  Makers()[id] = make;
  return true;
}

const DialogTemplate* FindDialogTemplate(int id) {
  if (auto it = Built().find(id); it != Built().end()) return &it->second;
  const auto maker = Makers().find(id);
  if (maker == Makers().end()) return nullptr;
  const DialogTemplateMaker make = maker->second;
  Makers().erase(maker);
  return &Built().emplace(id, make()).first->second;
}

bool DialogTemplateBuilt(int id) { return Built().count(id) != 0; }

}  // namespace tb
