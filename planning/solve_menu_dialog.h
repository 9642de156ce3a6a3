// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// What the input dialogs' context menus offer for the questions people ask
// in reverse: each figure box's menu has "Solve for <its label>…" above its
// editing entries, and both the boxes' menus and the dialog's own menu have
// "What-if grid…". A dialog's calculators are the declarations of its form
// (the loan's input dialog serves the loan, its schedule and the comparison);
// their outcomes are offered, the first declared first. Solving fills the
// box as the user could have typed it and says what it found; nothing is
// stored until OK of the input dialog.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "calculators/solver.h"
#include "loans/lender_terms.h"
#include "storage/calculator.h"

namespace tb {

class InputFormDialog;

// The entries' texts, with their access letters (V and W: the editing
// entries below them take U, R, T, C and P).
inline constexpr const char* kWhatIfMenuText = "&What-if grid\u2026";

// The declarations whose input dialog has `form`, in the list's order.
std::vector<const Calculator*> CalculatorsOfForm(const InputForm& form);

// An outcome of one of a dialog's calculators.
struct OutcomeChoice {
  const Calculator* calculator;
  const Outcome* outcome;
  // Under the lender's terms: the evaluator that computes the outcome from
  // the lender's schedule, and the terms in the words of its title for a
  // grid's report. Empty for a calculator's own outcomes.
  OutcomeEvaluator evaluate = {};
  std::string terms = {};
};

// The outcomes that box `field` of `form` can be solved for: those of each
// calculator of the form that can solve for it. With `terms` given (the
// loan's, LenderTermsOf), the loan's calculators' outcomes under the terms
// (loans/lender_outcomes.h; the payoff only where the terms have its date).
std::vector<OutcomeChoice> SolveChoices(const InputForm& form, std::size_t field,
                                        const LenderTerms* terms = nullptr);
// Every outcome of the form's calculators, for a grid; under `terms` as above.
std::vector<OutcomeChoice> GridChoices(const InputForm& form, const LenderTerms* terms = nullptr);

// The lender's terms that `dialog`'s figures follow: the loan's input
// dialog's terms as its OK will keep them (those of the last accepted OK,
// or of "Lender's terms…" since), where any is given; none otherwise.
const LenderTerms* LenderTermsOf(InputFormDialog& dialog);

// A box's label as a menu names it: up to its colon, blanks run together
// ("Interest rate: (10 is 10%)" is "Interest rate"); the box's description
// up to its remark where the label names no figure (none, or what to press:
// the loan's payment box is "Monthly payment").
std::string BoxName(const FieldSpec& field);
// "Sol&ve for Interest rate…": the box's name, any "&" of it doubled.
std::string SolveMenuText(const FieldSpec& field);

// Puts `text` into box `id` of `dialog` as typing it over the box's whole
// text would: through its filter and limit, one step that Undo takes back.
void TypeIntoBox(InputFormDialog& dialog, int id, const std::string& text);

// Asks for the target (SolveTargetDialog) and solves box `field` of `dialog`
// for it: the answer in the box and its sentence in a message, or the
// sentence alone with the box as it was.
void SolveForBox(InputFormDialog& dialog, std::size_t field);

}  // namespace tb
