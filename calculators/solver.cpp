// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "calculators/solver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "loans/loan_input.h"
#include "loans/loan_qualifier.h"
#include "storage/figures.h"

namespace tb {
namespace {

// The ranges of the boxes whose figures OK checks by a rule of its own
// rather than by a bound of the form: the loan's Calculate and close check,
// and the qualifier's Calculate. Each high end is the figure its check still
// admits; a year is searched over the years a person plans for.
struct KeyedRange {
  const InputForm& (*form)();
  const char* key;
  FieldRange range;
};

constexpr KeyedRange kCheckedRanges[] = {
    {LoanAmortForm, "rate", {0, 20}},
    {LoanAmortForm, "amount", {0, 10000000}},
    {LoanAmortForm, "month", {1, 12}},
    {LoanAmortForm, "term", {1, 360}},
    {LoanAmortForm, "year", {1900, 2100}},
    {LoanAmortForm, "days", {0, 366}},
    {LoanAmortForm, "monthly", {0, 100000}},
    {LoanAmortForm, "one-time", {0, 1000000}},
    {LoanAmortForm, "annual", {0, 500000}},
    {LoanAmortForm, "annual-month", {1, 12}},
    {LoanAmortForm, "monthly-month", {1, 12}},
    {LoanAmortForm, "one-time-month", {1, 12}},
    {LoanAmortForm, "annual-year", {1900, 2100}},
    {LoanAmortForm, "monthly-year", {1900, 2100}},
    {LoanAmortForm, "one-time-year", {1900, 2100}},
    {LoanAmortForm, "payment", {0, 10000000}},
    {loanqualForm, "income", {0, 750000}},
    {loanqualForm,
     "debt",
     {0, 62500}},  // the whole allowance of the highest income at a ratio of 1
    {loanqualForm, "ratio", {0, 1}},
    {loanqualForm, "rate", {0, 20}},
    {loanqualForm, "term", {10, 30}},
};

FieldRange KindRange(FieldKind kind) {
  switch (kind) {
    case FieldKind::Money:
      return {0, 10000000};
    case FieldKind::Percent:
      return {0, 100};
    case FieldKind::Fraction:
      return {0, 1};
    case FieldKind::Count:
      return {0, 1000};
    case FieldKind::Month:
      return {1, 12};
    case FieldKind::Year:
      return {1900, 2100};
  }
  return {0, 0};
}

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

// A figure for people: money and percents with two places and grouped,
// counts whole; a count without end ("50++" in the pay-out's box) as such.
std::string Shown(FieldKind kind, double value) {
  if (std::isinf(value)) return "50++";
  switch (kind) {
    case FieldKind::Money:
      return Grouped(Format("%.2f", value));
    case FieldKind::Percent:
      return Format("%.2f", value);
    case FieldKind::Fraction:
      return Format("%.3f", value);
    case FieldKind::Count:
    case FieldKind::Month:
    case FieldKind::Year:
      if (value == std::floor(value) && std::fabs(value) < 1e15) return Format("%.0f", value);
      return Format("%g", value);
  }
  return Format("%g", value);
}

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

// How many values of the range are tried before the halving.
constexpr int kSamples = 17;

// The outcome of the figures with box `field` at grid point `index`.
struct Probe {
  const SolveRequest& request;
  const FieldSpec& fieldSpec;
  long long lowUnits;
  bool parallel = false;  // runs that take long enough to be worth a thread each

  std::string Text(long long index) const {
    return FieldText(fieldSpec, static_cast<double>(lowUnits + index) * GridStep(fieldSpec.kind));
  }
  std::optional<double> At(long long index) const {
    std::vector<std::string> texts = request.texts;
    texts[request.field] = Text(index);
    return request.outcome->value(texts);
  }
  // The outcomes at several points at once, one thread each (the first on
  // the caller's): a run of the loan searches its payment, and a solve
  // takes a few dozen runs.
  std::vector<std::optional<double>> At(
      const std::vector<long long>& indexes,
      std::chrono::steady_clock::duration* slowest = nullptr) const {
    std::vector<std::optional<double>> values(indexes.size());
    std::vector<std::chrono::steady_clock::duration> took(indexes.size());
    auto run = [&](std::size_t k) {
      const auto started = std::chrono::steady_clock::now();
      values[k] = At(indexes[k]);
      took[k] = std::chrono::steady_clock::now() - started;
    };
    if (parallel) {
      std::vector<std::thread> threads;
      for (std::size_t k = 1; k < indexes.size(); ++k) threads.emplace_back(run, k);
      if (!indexes.empty()) run(0);
      for (std::thread& thread : threads) thread.join();
    } else {
      for (std::size_t k = 0; k < indexes.size(); ++k) run(k);
    }
    if (slowest)
      for (const auto& t : took) *slowest = std::max(*slowest, t);
    return values;
  }
};

// How many points a round of the search tries between its two ends: one
// (halving) where a run is quick, one for each core where it is not.
std::size_t PointsPerRound(const Probe& probe) {
  if (!probe.parallel) return 1;
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
}

// A run that takes longer than this is searched on several threads at once.
constexpr auto kQuickRun = std::chrono::microseconds(100);

// The points strictly between `from` and `to`, evenly spread, in the
// order from `from` toward `to`; at most `most` of them.
std::vector<long long> Between(long long from, long long to, std::size_t most) {
  const long long gap = std::llabs(to - from);
  const long long count = std::min<long long>(gap - 1, static_cast<long long>(most));
  std::vector<long long> points;
  for (long long k = 1; k <= count; ++k) points.push_back(from + (to - from) * k / (count + 1));
  return points;
}

// Closes in on the last point from `keep` toward `drop` for which `holds`
// is true, `keep` holding and `drop` not: each round tries the points
// between them, keeps the last that holds before the first that does not.
template <typename Holds>
void CloseIn(const Probe& probe, long long& keep, long long& drop, Holds holds) {
  while (std::llabs(keep - drop) > 1) {
    const std::vector<long long> points = Between(keep, drop, PointsPerRound(probe));
    const std::vector<std::optional<double>> values = probe.At(points);
    std::size_t k = 0;
    while (k < points.size() && holds(values[k])) ++k;
    if (k > 0) keep = points[k - 1];
    if (k < points.size()) drop = points[k];
  }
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

double GridStep(FieldKind kind) {
  switch (kind) {
    case FieldKind::Money:
    case FieldKind::Percent:
      return 0.01;
    case FieldKind::Fraction:
      return 0.001;
    case FieldKind::Count:
    case FieldKind::Month:
    case FieldKind::Year:
      return 1;
  }
  return 1;
}

std::string FieldText(const FieldSpec& field, double value) {
  const long long units = Units(field.kind, value);
  switch (field.kind) {
    case FieldKind::Money:
    case FieldKind::Percent:
      return Format("%lld.%02lld", units / 100, units % 100);
    case FieldKind::Fraction:
      return Format("%lld.%03lld", units / 1000, units % 1000);
    case FieldKind::Count:
    case FieldKind::Month:
    case FieldKind::Year:
      return Format("%lld", units);
  }
  return {};
}

std::string OutcomeText(const Outcome& outcome, double value) {
  if (std::isinf(value)) return "50++";
  switch (outcome.kind) {
    case FieldKind::Money:
    case FieldKind::Percent:
      return Format("%.2f", value);
    case FieldKind::Fraction:
      return Format("%.3f", value);
    case FieldKind::Count:
    case FieldKind::Month:
    case FieldKind::Year:
      return Format("%.0f", value);
  }
  return Format("%g", value);
}

bool MeetsTarget(const Outcome& outcome, double value, double target) {
  return outcome.goal == OutcomeGoal::AtLeast ? value >= target : value <= target;
}

FieldRange RangeOf(const Calculator& calculator, std::size_t field) {
  const InputForm& form = calculator.form();
  const FieldSpec& fieldSpec = form.fields.at(field);
  for (const KeyedRange& keyed : kCheckedRanges)
    if (&keyed.form() == &form && fieldSpec.key && std::strcmp(fieldSpec.key, keyed.key) == 0)
      return keyed.range;
  FieldRange range = KindRange(fieldSpec.kind);
  if (const BoundCheck* bound = form.BoundOf(field)) range.high = bound->bound;
  return range;
}

bool Solvable(const Calculator& calculator, std::size_t field) {
  const InputForm& form = calculator.form();
  if (field >= form.fields.size() || !form.fields[field].key) return false;
  if (calculator.flagIds.empty()) return true;
  return std::find(calculator.flagIds.begin(), calculator.flagIds.end(), form.fields[field].id) !=
         calculator.flagIds.end();
}

SolveResult Solve(const SolveRequest& request) {
  const Calculator& calculator = *request.calculator;
  const FieldSpec& fieldSpec = calculator.form().fields.at(request.field);
  const Outcome& outcome = *request.outcome;
  const FieldRange range = RangeOf(calculator, request.field);
  Probe probe{request, fieldSpec, Units(fieldSpec.kind, range.low)};
  long long lo = 0;
  long long hi = Units(fieldSpec.kind, range.high) - probe.lowUnits;
  const std::string target = Shown(outcome.kind, request.target);
  const std::string goal = std::string(GoalWords(outcome.goal)) + " " + target;
  auto admitted = [](const std::optional<double>& value) { return value.has_value(); };

  // Samples across the range tell where the target is met: nowhere,
  // everywhere, or from one point on. An outcome need not move in one
  // direction for that (a balance limit that ends the table caps the
  // balance but keeps it above the target); where the samples meet the
  // target, fail it and meet it again, no one answer can be told.
  std::vector<long long> indexes;
  for (int k = 0; k < kSamples; ++k) {
    const long long index = lo + (hi - lo) * k / (kSamples - 1);
    if (indexes.empty() || indexes.back() != index) indexes.push_back(index);
  }
  // The samples one by one up to the first that the check admits (a
  // refused figure is quick): how long that run took tells whether the
  // rest, and the closing in, are worth a thread for each point.
  std::vector<std::optional<double>> values;
  while (values.size() < indexes.size() && (values.empty() || !values.back())) {
    std::chrono::steady_clock::duration took{};
    values.push_back(probe.At({indexes[values.size()]}, &took).front());
    probe.parallel = took > kQuickRun;
  }
  const std::vector<std::optional<double>> rest = probe.At(
      std::vector<long long>(indexes.begin() + static_cast<long>(values.size()), indexes.end()));
  values.insert(values.end(), rest.begin(), rest.end());

  // A check that refuses the figures toward an end of the range (a loan of
  // 15 years or more under $10,000, a debt above the allowance) leaves the
  // figures it admits in between: the first and last admitted values are
  // found by closing in from the admitted samples.
  std::size_t first = 0, last = indexes.size();
  while (first < indexes.size() && !values[first]) ++first;
  while (last > first && !values[last - 1]) --last;
  if (first == last)
    return NotFound("The figures are refused for every " + NoAbout(fieldSpec) + " " +
                    RangeWords(fieldSpec, range) + " that was tried, so none can be found.");
  if (first > 0) {
    long long keep = indexes[first], drop = indexes[first - 1];
    CloseIn(probe, keep, drop, admitted);
    indexes.insert(indexes.begin() + static_cast<long>(first), keep);
    values.insert(values.begin() + static_cast<long>(first), probe.At(keep));
    ++last;
  }
  if (last < indexes.size()) {
    long long keep = indexes[last - 1], drop = indexes[last];
    CloseIn(probe, keep, drop, admitted);
    indexes.insert(indexes.begin() + static_cast<long>(last), keep);
    values.insert(values.begin() + static_cast<long>(last), probe.At(keep));
  }

  struct Sample {
    long long index;
    double value;
    bool meets;
  };
  std::vector<Sample> samples;
  for (std::size_t k = 0; k < indexes.size(); ++k)
    if (values[k])  // a figure refused here and there is passed over
      samples.push_back({indexes[k], *values[k], MeetsTarget(outcome, *values[k], request.target)});
  const std::string notOneWay =
      "The " + std::string(outcome.title) + " does not move in one direction with " +
      TheAbout(fieldSpec) + " " + RangeWords(fieldSpec, range) + ", so no one answer can be told.";
  std::size_t changes = 0, change = 0;
  for (std::size_t k = 1; k < samples.size(); ++k)
    if (samples[k].meets != samples[k - 1].meets) ++changes, change = k;
  if (changes > 1) return NotFound(notOneWay);
  if (changes == 0) {
    const bool same = std::all_of(samples.begin(), samples.end(),
                                  [&](const Sample& x) { return x.value == samples[0].value; });
    if (!samples[0].meets) {
      if (same)
        return NotFound("The " + std::string(outcome.title) + " stays " +
                        Shown(outcome.kind, samples[0].value) + " with every " +
                        NoAbout(fieldSpec) + " " + RangeWords(fieldSpec, range) + ", never " +
                        goal + ".");
      return NotFound("No " + NoAbout(fieldSpec) + " " + RangeWords(fieldSpec, range) +
                      " makes the " + outcome.title + " " + goal + ".");
    }
    // Every value meets the target: the end whose outcome lies nearest to it.
    const Sample& low = samples.front();
    const Sample& high = samples.back();
    const bool lowNearer =
        outcome.goal == OutcomeGoal::AtLeast ? low.value <= high.value : low.value >= high.value;
    return lowNearer ? Found(probe, low.index, low.value) : Found(probe, high.index, high.value);
  }

  // Closing in between the two samples on either side of the change: the
  // one that meets the target and the one that does not, until they are one
  // step apart. A figure refused in between ends the search.
  const Sample& before = samples[change - 1];
  const Sample& after = samples[change];
  long long yes = before.meets ? before.index : after.index;
  long long no = before.meets ? after.index : before.index;
  bool refused = false;
  CloseIn(probe, yes, no, [&](const std::optional<double>& value) {
    if (!value) refused = true;
    return value && MeetsTarget(outcome, *value, request.target);
  });
  const std::optional<double> answer = probe.At(yes);
  if (refused || !answer)
    return NotFound("The figures are refused for some " + NoAbout(fieldSpec) + " " +
                    RangeWords(fieldSpec, range) + ", so no answer can be told.");
  return Found(probe, yes, *answer);
}

}  // namespace tb
