// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The template of the question "Show in today's money…" asks (61): the
// yearly inflation, in the shape of the file-name dialogs.
#include "platform/resource.h"
#include "resources/one_box_question.h"

namespace tb {
namespace {

const bool todaysMoney = RegisterDialogTemplate(61, [] {
  return OneBoxQuestionTemplate({
      61,
      "Show in Today's Money",
      "Inflation a year (%):",
      88,
      125,
      40,
      "NOTE:  A balance at the end of year t is shown divided by (1 + inflation/100) to "
      "the power t, to the cent. Leave the box empty to show the figures as they are.",
  });
});

}  // namespace
}  // namespace tb
