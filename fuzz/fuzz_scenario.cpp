// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Any bytes as a scenario file: reading either refuses them with a place and
// a reason, or gives a scenario whose every text its box would take; written
// again, that scenario reads back the same and is written the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calculators/scenario.h"
#include "storage/char_filter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const tb::ScenarioRead read = tb::ReadScenarioText(bytes, "plan.toml");
  if (!read.ok) {
    if (read.error.rfind("plan.toml:", 0) != 0) std::abort();
    return 0;
  }
  const tb::Scenario& s = read.scenario;
  const tb::InputForm& form = s.calculator->form();
  if (s.texts.size() != form.fields.size() || s.given.size() != form.fields.size()) std::abort();
  for (std::size_t i = 0; i < form.fields.size(); ++i) {
    const tb::FieldSpec& field = form.fields[i];
    if (!tb::FilterAdmitsAll(field.filter, s.texts[i])) std::abort();
    if (s.texts[i].size() >= static_cast<std::size_t>(field.limit)) std::abort();
  }
  const std::string written = tb::WriteScenario(*s.calculator, s.name, s.notes, s.texts, s.given);
  const tb::ScenarioRead again = tb::ReadScenarioText(written, "again.toml");
  if (!again.ok || again.scenario.calculator != s.calculator || again.scenario.name != s.name ||
      again.scenario.notes != s.notes || again.scenario.texts != s.texts ||
      again.scenario.given != s.given)
    std::abort();
  if (tb::WriteScenario(*s.calculator, s.name, s.notes, s.texts, s.given) != written) std::abort();
  return 0;
}
