// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "output/document_figures.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

namespace tb {
namespace {

// A plain figure taken apart: an optional sign, the digits before the
// point and those after it.
struct Plain {
  std::string sign, whole, fraction;
  bool point = false;
};

// True for an empty text too, so PlainOf tests separately that there is at least one digit. The
// cast to unsigned char is needed because std::isdigit is undefined for a negative char.
bool Digits(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Splits at the first point and accepts only digits on either side. "-1234.5" gives "-", "1234"
// and "5"; "5." and ".5" pass with one side empty. "1.2.3" fails because its fraction would be
// "2.3", and "." fails for want of a digit.
std::optional<Plain> PlainOf(const std::string& text) {
  Plain p;
  std::string rest = text;
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
    p.sign = rest.substr(0, 1);
    rest.erase(0, 1);
  }
  const std::size_t dot = rest.find('.');
  p.whole = rest.substr(0, dot);
  if (dot != std::string::npos) {
    p.point = true;
    p.fraction = rest.substr(dot + 1);
  }
  if (!Digits(p.whole) || !Digits(p.fraction) || p.whole.size() + p.fraction.size() == 0)
    return std::nullopt;
  return p;
}

// An empty or all-zero text becomes a single "0", which is how Money puts the zero before the
// point of ".5".
std::string WithoutLeadingZeros(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

std::string GroupedDigits(const std::string& digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when the digits from it to the end are a multiple of three: in
    // "1234567" six remain at index 1 and three at index 4, giving "1,234,567". The test on i
    // keeps "123" from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// "100000" and ".5" as money: "100,000.00", "0.50"; more places stay.
std::string Money(const Plain& p) {
  std::string fraction = p.fraction;
  if (fraction.size() < 2) fraction.append(2 - fraction.size(), '0');
  return p.sign + GroupedDigits(WithoutLeadingZeros(p.whole)) + "." + fraction;
}

// ".36" as a percent: the point two places to the right, "36".
std::string Hundredfold(const Plain& p) {
  std::string fraction = p.fraction;
  // Padding makes sure there are two places to move: "1.5" becomes "1" and "50", hence "150". For
  // ".0850" the places "08" move and lose their zero, and the remaining "50" loses its last one,
  // which gives "8.5".
  if (fraction.size() < 2) fraction.append(2 - fraction.size(), '0');
  std::string whole = WithoutLeadingZeros(p.whole + fraction.substr(0, 2));
  fraction.erase(0, 2);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return p.sign + GroupedDigits(whole) + (fraction.empty() ? "" : "." + fraction);
}

constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};

// A template's text as a name, where a box declares none: its words
// without the closing colon.
std::string LabelName(const FieldSpec& field) {
  std::istringstream words(field.label ? field.label : "");
  std::string out, word;
  while (words >> word) out += (out.empty() ? "" : " ") + word;
  while (!out.empty() && out.back() == ':') out.pop_back();
  return out;
}

std::string FullName(const FieldSpec& field) {
  return field.document && *field.document ? field.document : LabelName(field);
}

bool DatePart(const FieldSpec& field) {
  return field.kind == FieldKind::Month || field.kind == FieldKind::Year;
}

// "360 months", "1 month": the figure with its unit.
std::string WithUnit(const std::string& figure, const std::string& unit) {
  if (figure.empty() || unit.empty()) return figure;
  std::string word = unit;
  // Only the exact figure "1" takes the singular, made by dropping a final "s".
  if (figure == "1" && word.size() > 1 && word.back() == 's') word.pop_back();
  return figure + " " + word;
}

}  // namespace

std::string Grouped(const std::string& text) {
  const std::optional<Plain> p = PlainOf(text);
  // A figure such as ".5" has no whole digits to group and stays as it is; unlike Money, this pads
  // nothing and strips no zeros.
  if (!p || p->whole.empty()) return text;
  return p->sign + GroupedDigits(p->whole) + (p->point ? "." + p->fraction : "");
}

DocumentName DocumentNameOf(const FieldSpec& field) {
  const std::string full = FullName(field);
  const std::size_t open = full.rfind(" (");
  if (open == std::string::npos || full.back() != ')') return {full, ""};
  // In "Term (months)" the blank is at index 4 of 13 characters: the name is the first 4, and the
  // unit starts at 6 and runs 13 - 4 - 3 = 6 characters, which leaves out the blank and both
  // brackets.
  return {full.substr(0, open), full.substr(open + 2, full.size() - open - 3)};
}

std::string TableName(const FieldSpec& field) {
  const std::string full = FullName(field);
  if (field.kind == FieldKind::Month) return full + " (month)";
  if (field.kind == FieldKind::Year) return full + " (year)";
  return full;
}

std::string TableFigure(const FieldSpec& field, const std::string& text) {
  const std::optional<Plain> p = PlainOf(text);
  if (!p) return text;
  switch (field.kind) {
    case FieldKind::Money:
      return Money(*p);
    case FieldKind::Percent:
      return Money(*p) + " %";
    case FieldKind::Fraction:
      return Hundredfold(*p) + " %";
    case FieldKind::Month:
      if (!p->point && p->sign.empty()) {
        const std::string month = WithoutLeadingZeros(p->whole);
        // The length is tested first so that std::stoi never meets a number too long for an int.
        // "01" is "1" by now and names January; "0" and "13" fall through to the typed text.
        if (month.size() <= 2 && std::stoi(month) >= 1 && std::stoi(month) <= 12)
          return kMonths[std::stoi(month) - 1];
      }
      return text;
    case FieldKind::Count:
      return p->point || !p->sign.empty() ? text : WithoutLeadingZeros(p->whole);
    case FieldKind::Year:
      return text;
  }
  return text;
}

std::string OutcomeFigure(FieldKind kind, const std::string& text) {
  switch (kind) {
    case FieldKind::Money:
    case FieldKind::Fraction:
      // A fraction is only grouped here, not turned into a percent as TableFigure does.
      return Grouped(text);
    case FieldKind::Percent:
      return Grouped(text) + " %";
    default:
      return text;
  }
}

std::vector<DocumentInput> DocumentInputs(const Calculator& calculator,
                                          const std::vector<std::string>& texts,
                                          const std::vector<std::size_t>& shownElsewhere) {
  const std::vector<FieldSpec>& fields = calculator.form().fields;
  const std::vector<std::size_t> flags = calculator.FlagFields();
  const auto elsewhere = [&](std::size_t i) {
    return std::find(shownElsewhere.begin(), shownElsewhere.end(), i) != shownElsewhere.end();
  };
  // A field beyond the end of `texts` counts as an empty box.
  const auto text = [&](std::size_t i) { return i < texts.size() ? texts[i] : std::string(); };

  // Every box as a line, a date's two boxes as one; `whole` is the name a
  // detail refers to.
  struct Line {
    std::string whole;
    DocumentInput input;
  };
  std::vector<Line> lines;
  std::vector<bool> taken(fields.size(), false);
  for (std::size_t i : flags) {
    if (taken[i]) continue;
    taken[i] = true;
    const FieldSpec& field = fields[i];
    if (elsewhere(i)) {
      // The empty input name marks the line as shown elsewhere: the detail pass tests for it, and
      // the last loop drops the line.
      lines.push_back({FullName(field), {}});  // named for its details only
      continue;
    }
    std::optional<std::size_t> partner;
    if (DatePart(field))
      for (std::size_t j : flags)
        if (!taken[j] && DatePart(fields[j]) && fields[j].kind != field.kind &&
            FullName(fields[j]) == FullName(field))
          partner = j;
    // A partner shown elsewhere is not marked as taken, so it still gets a nameless line in its
    // own turn.
    if (partner && elsewhere(*partner)) partner.reset();
    if (partner) taken[*partner] = true;
    if (!partner && DatePart(field)) {
      // A date's month or year alone: the other is a grid's row or column.
      const bool paired = std::any_of(flags.begin(), flags.end(), [&](std::size_t j) {
        return j != i && DatePart(fields[j]) && FullName(fields[j]) == FullName(field);
      });
      lines.push_back({FullName(field),
                       {paired ? TableName(field) : FullName(field), TableFigure(field, text(i))}});
      continue;
    }
    if (partner) {
      const std::size_t month = field.kind == FieldKind::Month ? i : *partner;
      const std::size_t year = field.kind == FieldKind::Month ? *partner : i;
      std::string date = TableFigure(fields[month], text(month));
      const std::string y = TableFigure(fields[year], text(year));
      // The blank is added only between two filled halves, so a date with just a year typed reads
      // "1995".
      date += (date.empty() || y.empty() ? "" : " ") + y;
      lines.push_back({FullName(field), {FullName(field), date}});
      continue;
    }
    const DocumentName name = DocumentNameOf(field);
    lines.push_back(
        {FullName(field), {name.name, WithUnit(TableFigure(field, text(i)), name.unit)}});
  }

  // A detail ("Additional principal, monthly, from") goes after its box's
  // figure, and with it.
  std::vector<bool> gone(lines.size(), false);
  for (std::size_t d = 0; d < lines.size(); ++d) {
    for (std::size_t o = 0; o < lines.size(); ++o) {
      const std::string& owner = lines[o].whole;
      const std::string& detail = lines[d].whole;
      // The detail must be the owner's full name, then ", ", then at least one more character.
      // "Additional principal, monthly, from" belongs to "Additional principal, monthly"; the
      // rest, "from", joins the two figures, as in "100.00 from January 1996".
      if (o == d || detail.size() <= owner.size() + 2 || detail.compare(0, owner.size(), owner) ||
          detail.compare(owner.size(), 2, ", "))
        continue;
      const bool ownerElsewhere = lines[o].input.name.empty();
      if (ownerElsewhere) break;  // the detail stands by itself
      // The detail loses its own line even when its owner's box is empty, since a "from" date
      // without an amount would tell the reader nothing.
      gone[d] = true;
      if (!lines[o].input.figure.empty() && !lines[d].input.figure.empty())
        lines[o].input.figure +=
            " " + detail.substr(owner.size() + 2) + " " + lines[d].input.figure;
      break;
    }
  }
  std::vector<DocumentInput> out;
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (!gone[k] && !lines[k].input.name.empty() && !lines[k].input.figure.empty())
      out.push_back(lines[k].input);
  return out;
}

}  // namespace tb
