// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "planning/solve_menu_dialog.h"

#include <QAction>
#include <QMenu>
#include <cctype>
#include <sstream>

#include "calculators/calculators.h"
#include "calculators/solver.h"
#include "controls/input_form_dialog.h"
#include "loans/lender_outcomes.h"
#include "loans/lender_terms_dialog.h"
#include "loans/loan_amort_dialog.h"
#include "planning/solve_target_dialog.h"
#include "planning/what_if_dialog.h"
#include "platform/edit.h"

namespace tb {
namespace {

// "Solve for <box>…" above a box's editing entries, "What-if grid…" in every
// menu of a dialog that has a calculator.
void OfferSolving(InputFormDialog& dialog, QMenu& menu, QAction* before, int box) {
  const InputForm& form = dialog.Form();
  if (CalculatorsOfForm(form).empty()) return;
  QList<QAction*> entries;
  // A box of 0 skips the lookup and gives -1. A negative index drops the solve entry but still
  // goes to OpenWhatIfGrid, so the grid is offered with no box named.
  const int field = box ? form.FieldIndex(box) : -1;
  if (field >= 0 &&
      !SolveChoices(form, static_cast<std::size_t>(field), LenderTermsOf(dialog)).empty()) {
    const auto index = static_cast<std::size_t>(field);
    auto* solve = new QAction(QString::fromStdString(SolveMenuText(form.fields[index])), &menu);
    // The slots run after this function has returned, so the index is captured by value. The
    // dialog is captured by reference; as the connection's context object it ends the connection
    // when it is destroyed.
    QObject::connect(solve, &QAction::triggered, &dialog,
                     [&dialog, index] { SolveForBox(dialog, index); });
    entries.push_back(solve);
  }
  auto* grid = new QAction(QString::fromUtf8(kWhatIfMenuText), &menu);
  QObject::connect(grid, &QAction::triggered, &dialog,
                   [&dialog, field] { OpenWhatIfGrid(dialog, field); });
  entries.push_back(grid);
  // A null `before` appends the entries at the menu's end, where no separator has to follow them.
  menu.insertActions(before, entries);
  if (before) menu.insertSeparator(before);
}

// The constant exists for its initializer, which registers OfferSolving during static
// initialization.
const bool offered = RegisterInputMenuEntries(OfferSolving);

}  // namespace

// Forms are matched by address, not by content, so a calculator counts only if it returns the very
// object that the dialog holds. The result keeps the order of Calculators().
std::vector<const Calculator*> CalculatorsOfForm(const InputForm& form) {
  std::vector<const Calculator*> out;
  for (const Calculator* c : Calculators())
    if (c->form && &c->form() == &form) out.push_back(c);
  return out;
}

namespace {

// The outcomes of `classic`, or of its declaration under `terms` where it
// has one, each with its evaluator; the box `field` where one is named.
void AddChoices(std::vector<OutcomeChoice>& out, const Calculator& classic,
                const LenderTerms* terms, std::optional<std::size_t> field) {
  // Stays null without terms, and also where the calculator has no lender declaration; its classic
  // outcomes are then listed without an evaluator, even though terms were given.
  const Calculator* lender = terms ? LenderSolveCalculator(classic.key) : nullptr;
  const Calculator& c = lender ? *lender : classic;
  // Tested on the declaration chosen above, since that is the one the solver will be handed.
  if (field && !Solvable(c, *field)) return;
  for (const Outcome& o : c.outcomes) {
    if (!lender) {
      out.push_back({&c, &o});
      continue;
    }
    if (std::string_view(o.key) == "payoff" && !terms->payoffOn) continue;
    out.push_back({&c, &o, LenderEvaluator(o, *terms, std::nullopt), LenderTermsWords(*terms)});
  }
}

}  // namespace

std::vector<OutcomeChoice> SolveChoices(const InputForm& form, std::size_t field,
                                        const LenderTerms* terms) {
  std::vector<OutcomeChoice> out;
  for (const Calculator* c : CalculatorsOfForm(form)) AddChoices(out, *c, terms, field);
  return out;
}

// No box is named, so the Solvable test is skipped and outcomes stay in the list whichever boxes
// can be solved for.
std::vector<OutcomeChoice> GridChoices(const InputForm& form, const LenderTerms* terms) {
  std::vector<OutcomeChoice> out;
  for (const Calculator* c : CalculatorsOfForm(form)) AddChoices(out, *c, terms, std::nullopt);
  return out;
}

// A non-null result has `given` set. It points at terms owned by the dialog or by the loan module,
// so it must not be kept beyond them.
const LenderTerms* LenderTermsOf(InputFormDialog& dialog) {
  if (&dialog.Form() != &LoanAmortForm()) return nullptr;
  if (const auto* loan = dynamic_cast<const LoanAmort*>(&dialog))
    return loan->Terms().given ? &loan->Terms() : nullptr;
  return LoanLenderTerms().given ? &LoanLenderTerms() : nullptr;
}

// Cuts the label at its first colon and joins its words with single blanks: "Amount  of loan: "
// gives "Amount of loan". Without a colon, find returns npos and the whole label is used.
std::string BoxName(const FieldSpec& field) {
  std::string label = field.label ? field.label : "";
  label = label.substr(0, label.find(':'));
  std::istringstream words(label);
  std::string name, word;
  while (words >> word) name += (name.empty() ? "" : " ") + word;
  // A label that tells what to press ("Press here to calculate payment:")
  // names no figure: the box's description does, up to its remark.
  if ((name.empty() || name.rfind("Press ", 0) == 0) && field.about) {
    name = field.about;
    name = name.substr(0, name.find(" ("));
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    if (!name.empty())
      name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  }
  return name;
}

// An "&" in the name is doubled so that the menu shows it: "Tax & fees" becomes "Sol&ve for Tax &&
// fees…", with v as the only access key.
std::string SolveMenuText(const FieldSpec& field) {
  std::string name;
  for (char c : BoxName(field)) name += c == '&' ? std::string("&&") : std::string(1, c);
  return "Sol&ve for " + name + "\u2026";
}

// Inserting over the full selection replaces the old text. Each byte becomes one Latin-1
// character.
void TypeIntoBox(InputFormDialog& dialog, int id, const std::string& text) {
  Edit* box = dialog.EditControl(id);
  if (!box) return;
  box->selectAll();
  box->insert(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void SolveForBox(InputFormDialog& dialog, std::size_t field) {
  const InputForm& form = dialog.Form();
  std::vector<OutcomeChoice> choices = SolveChoices(form, field, LenderTermsOf(dialog));
  if (choices.empty()) return;
  // Taken once, so that the target dialog and the solver work from the same figures.
  const std::vector<std::string> texts = dialog.EditTexts();
  const FieldSpec& fieldSpec = form.fields[field];
  SolveTargetDialog target(&dialog, BoxName(fieldSpec), std::move(choices), texts);
  if (target.exec() != QDialog::Accepted || !target.Target()) return;
  SolveRequest request;
  request.calculator = target.Choice().calculator;
  request.texts = texts;
  request.field = field;
  request.outcome = target.Choice().outcome;
  request.target = *target.Target();
  request.evaluate = target.Choice().evaluate;
  const SolveResult result = Solve(request);
  // The box changes only when a solution was found; the sentence is shown either way.
  if (result.found) TypeIntoBox(dialog, fieldSpec.id, result.text);
  dialog.ShowMessage(result.sentence);
}

}  // namespace tb
