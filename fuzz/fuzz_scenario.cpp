// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Any bytes as a scenario file: reading either refuses them with a place and
// a reason, or gives a scenario whose every text its box would take and
// whose lender's terms are only those of a calculator that takes them;
// written again, that scenario reads back the same, terms and all, and is
// written the same.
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
  if (s.terms.given && !tb::TakesLenderTerms(s.calculator->key)) std::abort();
  const std::string written =
      tb::WriteScenario(*s.calculator, s.name, s.notes, s.texts, s.given, s.terms);
  const tb::ScenarioRead again = tb::ReadScenarioText(written, "again.toml");
  // Lists of terms written in braces take fewer bytes than their tables: a
  // file near the bound may be written beyond it, and is then refused for that.
  if (written.size() > tb::kScenarioMostBytes) {
    if (again.ok || again.error.find("at most") == std::string::npos) std::abort();
    return 0;
  }
  if (!again.ok || again.scenario.calculator != s.calculator || again.scenario.name != s.name ||
      again.scenario.notes != s.notes || again.scenario.texts != s.texts ||
      again.scenario.given != s.given || again.scenario.terms.given != s.terms.given)
    std::abort();
  for (const tb::TermSpec& term : tb::TermSpecs())
    if (tb::TermTexts(again.scenario.terms, term.key) != tb::TermTexts(s.terms, term.key))
      std::abort();
  if (tb::WriteScenario(*s.calculator, s.name, s.notes, s.texts, s.given, s.terms) != written)
    std::abort();
  return 0;
}
