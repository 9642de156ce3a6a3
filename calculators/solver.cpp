// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "calculators/solver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>

#include "calculators/parallel.h"
#include "storage/figures.h"

namespace tb {
namespace {

// What the search and the texts know of each kind of figure: its places
// (a step of a cent, a thousandth or one), the range searched where a box
// declares none (a month is 1 to 12, a year one a person plans for, a count
// up to 1000, a percent up to 100, money up to 10 million), and the largest
// target an outcome of the kind can reach (no loan, balance or total of the
// program comes near a hundred billion).
struct KindFacts {
  FieldKind kind;
  int places;
  FieldRange range;
  double outcomeLimit;
};

constexpr KindFacts kKindFacts[] = {
    {FieldKind::Money, 2, {0, 10000000}, 1e11}, {FieldKind::Percent, 2, {0, 100}, 1e6},
    {FieldKind::Fraction, 3, {0, 1}, 1e6},      {FieldKind::Count, 0, {0, 1000}, 1e6},
    {FieldKind::Month, 0, {1, 12}, 1e6},        {FieldKind::Year, 0, {1900, 2100}, 1e6},
};

constexpr const KindFacts& FactsOf(FieldKind kind) {
  for (const KindFacts& facts : kKindFacts)
    if (facts.kind == kind) return facts;
  throw "a kind without its facts";
}
static_assert(FactsOf(FieldKind::Year).range.high == 2100, "every kind has its facts");

// Grid units of a value: cents for money, whole numbers for counts.
long long Units(FieldKind kind, double value) { return std::llround(value / GridStep(kind)); }

// "1234567.89" as "1,234,567.89".
std::string Grouped(const std::string& text) {
  const std::size_t dot = std::min(text.find('.'), text.size());
  std::string out;
  for (std::size_t i = 0; i < dot; ++i) {
    if (i > 0 && (dot - i) % 3 == 0) out += ',';
    out += text[i];
  }
  return out + text.substr(dot);
}

// A figure as a box shows it, in the C format: money and percents to their
// cents, fractions to thousandths, counts whole; a count without end (the
// pay-out whose balance never falls) as its years box shows it, "50++".
std::string FigureText(FieldKind kind, double value) {
  if (std::isinf(value)) return "50++";
  return Format("%.*f", FactsOf(kind).places, value);
}

// A figure for people: as its box shows it, money grouped ("1,234.50"); a
// count that is not whole (a target of 2.5 years) as it was given.
std::string Shown(FieldKind kind, double value) {
  if (kind == FieldKind::Money && std::isfinite(value)) return Grouped(FigureText(kind, value));
  const bool fractional = FactsOf(kind).places > 0;
  if (fractional || !std::isfinite(value) ||
      (value == std::floor(value) && std::fabs(value) < 1e15))
    return FigureText(kind, value);
  return Format("%g", value);
}

double OutcomeLimit(FieldKind kind) { return FactsOf(kind).outcomeLimit; }

// The box's figure in the user's words, without the hints in brackets:
// "monthly deposit", "yearly interest rate in percent".
std::string About(const FieldSpec& field) {
  std::string about = field.about ? field.about : field.label;
  if (const std::size_t bracket = about.find(" ("); bracket != std::string::npos)
    about.erase(bracket);
  while (!about.empty() && (about.back() == ':' || about.back() == ' ')) about.pop_back();
  return about;
}

// "the monthly deposit", "your contribution per pay period".
std::string TheAbout(const FieldSpec& field) {
  const std::string about = About(field);
  if (about.rfind("your ", 0) == 0) return about;
  return "the " + about;
}

// "monthly deposit", "contribution per pay period": after "No".
std::string NoAbout(const FieldSpec& field) {
  const std::string about = About(field);
  if (about.rfind("your ", 0) == 0) return about.substr(5);
  return about;
}

const char* GoalWords(OutcomeGoal goal) {
  return goal == OutcomeGoal::AtLeast ? "at least" : "at most";
}

// "up to 1,000,000.00" from 0, "from 1 to 360" otherwise.
std::string RangeWords(const FieldSpec& field, FieldRange range) {
  if (range.low == 0) return "up to " + Shown(field.kind, range.high);
  return "from " + Shown(field.kind, range.low) + " to " + Shown(field.kind, range.high);
}

// How many values of the range are tried before the narrowing: enough that
// an outcome which turns (meets the target, fails it and meets it again)
// shows it, few enough that a slow outcome (the qualifier's search) is quick.
constexpr int kSamples = 17;

// An outcome's value as its box shows it: to its cents, its whole months or
// years. The text is read back in the C format whatever the locale.
double ShownValue(FieldKind kind, double value) {
  if (!std::isfinite(value)) return value;
  const std::string text = FigureText(kind, value);
  double shown = value;
  std::from_chars(text.data(), text.data() + text.size(), shown);
  return shown;
}

// How far the outcome as shown lies on the side that meets the target: zero
// or above where it meets it, below zero where it does not.
double Margin(const Outcome& outcome, double value, double target) {
  const double shown = ShownValue(outcome.kind, value);
  return outcome.goal == OutcomeGoal::AtLeast ? shown - target : target - shown;
}

// The outcome of the figures with box `field` at grid point `index`. Every
// point tried is kept, so none is computed twice and each becomes a sample;
// several points can be computed at once on threads, which changes only how
// soon they are known, never which are tried.
struct Probe {
  const SolveRequest& request;
  const FieldSpec& fieldSpec;
  long long lowUnits;
  std::map<long long, std::optional<double>> tried;

  int Evaluations() const { return static_cast<int>(tried.size()); }
  std::string Text(long long index) const {
    return FieldText(fieldSpec, static_cast<double>(lowUnits + index) * GridStep(fieldSpec.kind));
  }
  std::optional<double> Compute(long long index) const {
    std::vector<std::string> texts = request.texts;
    texts[request.field] = Text(index);
    return EvaluateOutcome(*request.outcome, request.evaluate, texts);
  }
  std::optional<double> At(long long index) {
    const auto known = tried.find(index);
    if (known != tried.end()) return known->second;
    return tried[index] = Compute(index);
  }
  void At(const std::vector<long long>& indexes) {
    std::vector<std::optional<double>> values(indexes.size());
    RunInParallel(indexes.size(), request.threads,
                  [&](std::size_t k) { values[k] = Compute(indexes[k]); });
    for (std::size_t k = 0; k < indexes.size(); ++k) tried[indexes[k]] = values[k];
  }
  bool Meets(double value) const { return Margin(*request.outcome, value, request.target) >= 0; }
};

// From admitted point `keep` toward refused point `drop`, halves until the
// first point that the check refuses is found, or an admitted one whose
// outcome meets the target where `keep`'s does not, or the other way round
// (the target is then bracketed, and the edge need not be known).
void HuntEdge(Probe& probe, long long keep, long long drop) {
  const bool keepMeets = probe.Meets(*probe.At(keep));
  while (std::llabs(keep - drop) > 1) {
    const long long middle = keep + (drop - keep) / 2;
    const std::optional<double> value = probe.At(middle);
    if (!value) {
      drop = middle;
    } else {
      if (probe.Meets(*value) != keepMeets) return;
      keep = middle;
    }
  }
}

// The step in which an outcome's shown value moves: a cent, a thousandth,
// one month or year (the step of its kind's grid).
double ShownStep(FieldKind kind) { return GridStep(kind); }

// Two ends whose outcomes lie fewer shown steps apart than this are narrowed
// by halving: a line through figures that move in whole steps (months, the
// cents of a rounded payment) says little about where the step falls.
constexpr double kSecantSteps = 4;

// One end of a bracket around the target: a point and its outcome.
struct End {
  long long index;
  double value;
};

// Narrows the bracket from `yes` (meets the target as shown) to `no` (does
// not) until they are one step apart, by a safeguarded secant step (the
// Illinois method): the point where the line through the two ends' outcomes
// crosses the level at which the shown figure turns (the target and half a
// shown step toward the side that fails it), kept strictly inside the
// bracket. A step that does not halve the bracket is followed by a halving,
// and so is a line that says nothing (ends only a few shown steps apart, as
// figures that move in whole steps are, or on the wrong sides of the
// level), so that the bracket narrows at least as fast as halving alone
// every second step. Returns false where a figure in between is refused.
bool Narrow(Probe& probe, End& yes, End& no) {
  const Outcome& outcome = *probe.request.outcome;
  const double sense = outcome.goal == OutcomeGoal::AtLeast ? 1 : -1;
  const double step = ShownStep(outcome.kind);
  const double level = probe.request.target - sense * step / 2;
  auto margin = [&](double value) { return sense * (value - level); };
  double yesWeight = 1, noWeight = 1;  // the Illinois method's damping of a stale end
  bool halveNext = false;
  int keptYes = 0, keptNo = 0;
  while (std::llabs(no.index - yes.index) > 1) {
    const long long width = std::llabs(no.index - yes.index);
    const long long direction = no.index > yes.index ? 1 : -1;
    long long offset = width / 2;
    const double a = margin(yes.value) * yesWeight, b = margin(no.value) * noWeight;
    if (!halveNext && a >= 0 && b < 0 && a - b >= kSecantSteps * step) {
      const long long secant = std::llround(a / (a - b) * static_cast<double>(width));
      offset = std::clamp<long long>(secant, 1, width - 1);
    }
    const long long point = yes.index + direction * offset;
    const std::optional<double> value = probe.At(point);
    if (!value) return false;
    if (probe.Meets(*value)) {
      yes = {point, *value};
      yesWeight = 1;
      keptYes = 0;
      if (++keptNo >= 2) noWeight /= 2;
    } else {
      no = {point, *value};
      noWeight = 1;
      keptNo = 0;
      if (++keptYes >= 2) yesWeight /= 2;
    }
    halveNext = std::llabs(no.index - yes.index) * 2 > width;
  }
  return true;
}

SolveResult Found(const Probe& probe, long long index, double value) {
  const Outcome& outcome = *probe.request.outcome;
  SolveResult result;
  result.found = true;
  result.text = probe.Text(index);
  result.value = value;
  std::string sentence =
      "With " + TheAbout(probe.fieldSpec) + " at " +
      Shown(probe.fieldSpec.kind,
            static_cast<double>(probe.lowUnits + index) * GridStep(probe.fieldSpec.kind)) +
      ", the " + outcome.title + " is " + Shown(outcome.kind, value) + " (" +
      GoalWords(outcome.goal) + " " + Shown(outcome.kind, probe.request.target) + ").";
  result.sentence = std::move(sentence);
  return result;
}

SolveResult NotFound(std::string sentence) {
  SolveResult result;
  result.sentence = std::move(sentence);
  return result;
}

}  // namespace

double GridStep(FieldKind kind) { return std::pow(10.0, -FactsOf(kind).places); }

std::string FieldText(const FieldSpec& field, double value) {
  const int places = FactsOf(field.kind).places;
  const long long units = Units(field.kind, value);
  if (places == 0) return Format("%lld", units);
  long long scale = 1;
  for (int k = 0; k < places; ++k) scale *= 10;
  return Format("%lld.%0*lld", units / scale, places, units % scale);
}

std::string OutcomeText(const Outcome& outcome, double value) {
  return FigureText(outcome.kind, value);
}

bool MeetsTarget(const Outcome& outcome, double value, double target) {
  return Margin(outcome, value, target) >= 0;
}

FieldRange RangeOf(const Calculator& calculator, std::size_t field) {
  const InputForm& form = calculator.form();
  const FieldSpec& fieldSpec = form.fields.at(field);
  if (fieldSpec.range) return *fieldSpec.range;
  FieldRange range = FactsOf(fieldSpec.kind).range;
  if (const BoundCheck* bound = form.BoundOf(field)) range.high = bound->bound;
  return range;
}

bool Solvable(const Calculator& calculator, std::size_t field) {
  const InputForm& form = calculator.form();
  if (field >= form.fields.size() || !form.fields[field].key) return false;
  if (calculator.flags.empty()) return true;
  return std::find(calculator.flags.begin(), calculator.flags.end(), field) !=
         calculator.flags.end();
}

SolveResult Solve(const SolveRequest& request) { return SolveCounted(request).result; }

CountedSolve SolveCounted(const SolveRequest& request) {
  const Calculator& calculator = *request.calculator;
  const FieldSpec& fieldSpec = calculator.form().fields.at(request.field);
  const Outcome& outcome = *request.outcome;
  const FieldRange range = RangeOf(calculator, request.field);
  Probe probe{request, fieldSpec, Units(fieldSpec.kind, range.low), {}};
  auto done = [&probe](SolveResult result) {
    return CountedSolve{std::move(result), probe.Evaluations()};
  };
  const long long lo = 0;
  const long long hi = Units(fieldSpec.kind, range.high) - probe.lowUnits;
  const std::string target = Shown(outcome.kind, request.target);
  const std::string goal = std::string(GoalWords(outcome.goal)) + " " + target;
  if (!std::isfinite(request.target) || std::fabs(request.target) > OutcomeLimit(outcome.kind))
    return done(NotFound("No " + NoAbout(fieldSpec) + " can make the " + outcome.title + " " +
                         GoalWords(outcome.goal) + " " + Format("%g", request.target) +
                         ": the calculator's figures stay within " +
                         Shown(outcome.kind, OutcomeLimit(outcome.kind)) + "."));

  // Samples across the range tell where the target is met: nowhere,
  // everywhere, or from one point on. An outcome need not move in one
  // direction for that (a balance limit that ends the table caps the
  // balance but keeps it above the target); where the samples meet the
  // target, fail it and meet it again, no one answer can be told.
  std::vector<long long> spread;
  for (int k = 0; k < kSamples; ++k) {
    const long long index = lo + (hi - lo) * k / (kSamples - 1);
    if (spread.empty() || spread.back() != index) spread.push_back(index);
  }
  probe.At(spread);

  struct Sample {
    long long index;
    double value;
    bool meets;
  };
  std::vector<Sample> samples;
  std::size_t changes = 0, change = 0;
  auto takeSamples = [&] {
    samples.clear();
    for (const auto& [index, value] : probe.tried)
      if (value)  // a figure refused here and there is passed over
        samples.push_back({index, *value, probe.Meets(*value)});
    changes = 0;
    for (std::size_t k = 1; k < samples.size(); ++k)
      if (samples[k].meets != samples[k - 1].meets) ++changes, change = k;
  };
  takeSamples();
  if (samples.empty())
    return done(NotFound("The figures are refused for every " + NoAbout(fieldSpec) + " " +
                         RangeWords(fieldSpec, range) + " that was tried, so none can be found."));

  // A check that refuses the figures toward an end of the range (a loan of
  // 15 years or more under $10,000, a debt above the allowance) leaves the
  // figures it admits in between. Where the samples do not bracket the
  // target, the answer may lie between the outermost admitted sample and the
  // refused one beyond it: the edge is hunted from there, until it is found
  // or a point on the other side of the target is.
  if (changes == 0) {
    const long long first = samples.front().index, last = samples.back().index;
    const auto refusedBefore = probe.tried.find(first);
    if (refusedBefore != probe.tried.begin())
      HuntEdge(probe, first, std::prev(refusedBefore)->first);
    takeSamples();
    const auto refusedAfter = std::next(probe.tried.find(last));
    if (changes == 0 && refusedAfter != probe.tried.end())
      HuntEdge(probe, last, refusedAfter->first);
    takeSamples();
  }

  const std::string notOneWay =
      "The " + std::string(outcome.title) + " does not move in one direction with " +
      TheAbout(fieldSpec) + " " + RangeWords(fieldSpec, range) + ", so no one answer can be told.";
  if (changes > 1) return done(NotFound(notOneWay));
  if (changes == 0) {
    const bool same = std::all_of(samples.begin(), samples.end(),
                                  [&](const Sample& x) { return x.value == samples[0].value; });
    if (!samples[0].meets) {
      if (same)
        return done(NotFound("The " + std::string(outcome.title) + " stays " +
                             Shown(outcome.kind, samples[0].value) + " with every " +
                             NoAbout(fieldSpec) + " " + RangeWords(fieldSpec, range) + ", never " +
                             goal + "."));
      return done(NotFound("No " + NoAbout(fieldSpec) + " " + RangeWords(fieldSpec, range) +
                           " makes the " + outcome.title + " " + goal + "."));
    }
    // Every value meets the target: the end whose outcome lies nearest to it.
    const Sample& low = samples.front();
    const Sample& high = samples.back();
    const bool lowNearer =
        outcome.goal == OutcomeGoal::AtLeast ? low.value <= high.value : low.value >= high.value;
    return done(lowNearer ? Found(probe, low.index, low.value)
                          : Found(probe, high.index, high.value));
  }

  // Narrowing between the two samples on either side of the change: the
  // one that meets the target and the one that does not, until they are one
  // step apart. A figure refused in between ends the search.
  const Sample& before = samples[change - 1];
  const Sample& after = samples[change];
  const Sample& meets = before.meets ? before : after;
  const Sample& fails = before.meets ? after : before;
  End yes{meets.index, meets.value};
  End no{fails.index, fails.value};
  for (auto point = probe.tried.upper_bound(before.index);
       point != probe.tried.end() && point->first < after.index; ++point)
    if (!point->second)  // refused between the two
      return done(NotFound("The figures are refused for some " + NoAbout(fieldSpec) + " " +
                           RangeWords(fieldSpec, range) + ", so no answer can be told."));
  if (!Narrow(probe, yes, no))
    return done(NotFound("The figures are refused for some " + NoAbout(fieldSpec) + " " +
                         RangeWords(fieldSpec, range) + ", so no answer can be told."));
  return done(Found(probe, yes.index, yes.value));
}

}  // namespace tb
