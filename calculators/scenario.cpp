// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "calculators/scenario.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <sstream>
#include <tuple>

#include "calculators/calculators.h"
#include "storage/bounded_read.h"
#include "storage/char_filter.h"

// The TOML library is compiled into this file alone (header-only), so the
// static command line needs no shared library; it reports faults as values.
// Its nesting of values is held to the reader's bound (a value is one level,
// each array or inline table around it one more): the check before parsing
// says so first, and the parser's own recursion stays small either way.
#define TOML_HEADER_ONLY 1
#define TOML_EXCEPTIONS 0
#define TOML_MAX_NESTED_VALUES 9
#include <toml++/toml.h>

namespace tb {
namespace {

static_assert(TOML_MAX_NESTED_VALUES == kScenarioMostNesting + 1);

// A place in the file: its line and column, both counted from 1, columns in
// characters.
struct Place {
  std::uint32_t line = 1;
  std::uint32_t column = 1;
};

bool Before(const Place& a, const Place& b) {
  return std::tie(a.line, a.column) < std::tie(b.line, b.column);
}

std::string Shown(const Place& place) {
  return std::to_string(place.line) + ":" + std::to_string(place.column);
}

// What is wrong, and where.
struct Fault {
  std::uint32_t line = 1;
  std::uint32_t column = 1;
  std::string what;
};

Fault At(const Place& place, std::string what) {
  return {std::max<std::uint32_t>(place.line, 1), std::max<std::uint32_t>(place.column, 1),
          std::move(what)};
}

Fault At(const toml::source_position& where, std::string what) {
  return At(Place{where.line, where.column}, std::move(what));
}

Fault At(const toml::source_region& where, std::string what) {
  return At(where.begin, std::move(what));
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The parser's test for a blank beyond ASCII runs into code that it takes for
// unreachable on most characters from U+00A1 to U+FEFE (é, Ω, ぁ, ﭐ), and it
// asks that test wherever it looks for blanks or for the end of a value:
// between keys and values, through a number or a date up to the next blank
// (`x = 1="ä"`), after a backslash in a multi-line text, and on the first
// character after the line end that such a backslash ends (`notes = """a \`
// and `été"""` on the next line). So the parser is never given one: every
// character from U+0080 to U+FFFF reaches it as the character U+F0000 above
// it, in the private-use plane 15, which the test answers at once, and every
// text taken from the parser is shifted back. A scenario holds no character
// of that plane, written or escaped, so the way back is exact. Columns count
// characters, so the parser's places stay those of the file.
constexpr char32_t kShift = 0xF0000;

// The length of the character from U+0080 to U+FFFF that starts at `at` as
// the parser's strict decoder reads it (no overlong form, no surrogate), or
// 0: anything else is handed on as it is, and the decoder stops at a byte
// that starts no character.
std::size_t ShiftedLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t k) -> unsigned char {
    return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0;
  };
  const unsigned char lead = byte(0);
  if (lead >= 0xC2 && lead <= 0xDF) return Continuation(byte(1)) ? 2 : 0;
  if (lead < 0xE0 || lead > 0xEF) return 0;
  const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
  return byte(1) >= low && byte(1) <= high && Continuation(byte(2)) ? 3 : 0;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Shifted(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t n = ShiftedLength(bytes, i);
    if (n == 0) {
      out += bytes[i++];
      continue;
    }
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
    const char32_t c = n == 2 ? (char32_t{byte(0) & 0x1Fu} << 6) | (byte(1) & 0x3Fu)
                              : (char32_t{byte(0) & 0x0Fu} << 12) |
                                    (char32_t{byte(1) & 0x3Fu} << 6) | (byte(2) & 0x3Fu);
    AppendUtf8(out, kShift + c);
    i += n;
  }
  return out;
}

// The character of plane 15 whose UTF-8 starts at `at` (U+F0000 to
// U+FFFFF), or 0.
char32_t PlaneFifteen(std::string_view text, std::size_t at) {
  if (at + 3 >= text.size() || static_cast<unsigned char>(text[at]) != 0xF3) return 0;
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  if ((byte(1) & 0xF0) != 0xB0 || !Continuation(byte(2)) || !Continuation(byte(3))) return 0;
  return kShift +
         ((char32_t{byte(1) & 0x0Fu} << 12) | (char32_t{byte(2) & 0x3Fu} << 6) | (byte(3) & 0x3Fu));
}

// The character of plane 15 that the parser's message names at `at`
// ("\U000F00E9"), or 0.
char32_t NamedPlaneFifteen(std::string_view text, std::size_t at) {
  if (text.compare(at, 6, "\\U000F") != 0 || at + 10 > text.size()) return 0;
  char32_t c = 0;
  for (std::size_t k = at + 6; k < at + 10; ++k) {
    const char d = text[k];
    if (!std::isxdigit(static_cast<unsigned char>(d))) return 0;
    c = c * 16 + static_cast<char32_t>(d <= '9' ? d - '0' : (d | 0x20) - 'a' + 10);
  }
  return kShift + c;
}

// A text from the parser with its characters shifted back; in a message of
// the parser's, also those that it names by their code ("\U000F00E9").
std::string Unshifted(std::string_view text, bool message = false) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (const char32_t c = PlaneFifteen(text, i); c >= kShift + 0x80) {
      AppendUtf8(out, c - kShift);
      i += 4;
    } else if (const char32_t named = message ? NamedPlaneFifteen(text, i) : 0;
               named >= kShift + 0x80) {
      out += "\\u";
      out.append(text.substr(i + 6, 4));
      i += 10;
    } else {
      out += text[i++];
    }
  }
  return out;
}

// The text of `node` shifted back, when it is a text.
std::optional<std::string> TextOf(const toml::node& node) {
  const std::optional<std::string> text = node.value_exact<std::string>();
  if (!node.is_string() || !text) return std::nullopt;
  return Unshifted(*text);
}

// The UTF-8 character at `at` (a lone byte where it starts none); "" at the
// end of the text.
std::string CharacterFrom(std::string_view text, std::size_t at) {
  if (at >= text.size()) return "";
  std::size_t end = at + 1;
  while (end < text.size() && Continuation(static_cast<unsigned char>(text[end]))) ++end;
  return std::string(text.substr(at, end - at));
}

// The byte at which the character at `place` starts: the line's end where
// the line is shorter, the text's end where the text is.
std::size_t OffsetOf(std::string_view text, const Place& place) {
  std::size_t i = 0;
  for (std::uint32_t line = 1; line < place.line; ++line) {
    const std::size_t end = text.find('\n', i);
    if (end == std::string_view::npos) return text.size();
    i = end + 1;
  }
  for (std::uint32_t column = 1; column < place.column && i < text.size() && text[i] != '\n';
       ++column) {
    ++i;
    while (i < text.size() && Continuation(static_cast<unsigned char>(text[i]))) ++i;
  }
  return i;
}

// The places of the bytes of the value of the text in quotes that opens at
// `place`, as the parser reads it: the bytes of an escape ("\u00e9") at its
// backslash, every other character's at its own place. The line end right
// after the quotes that open a text of several lines, and a backslash that
// ends a line with the blanks and line ends after it, give no byte.
std::vector<Place> TextPlaces(std::string_view text, Place place) {
  std::vector<Place> places;
  std::size_t i = OffsetOf(text, place);
  if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return places;
  const char quote = text[i];
  const bool basic = quote == '"';
  const bool triple = text.substr(i, 3) == std::string(3, quote);
  const auto step = [&] {  // past the character at i
    if (text[i] == '\n')
      ++place.line, place.column = 1;
    else
      ++place.column;
    ++i;
    while (i < text.size() && Continuation(static_cast<unsigned char>(text[i]))) ++i;
  };
  const auto blank = [&](std::size_t at) {
    return at < text.size() && std::string_view(" \t\r\n").find(text[at]) != std::string_view::npos;
  };
  for (int k = triple ? 3 : 1; k > 0; --k) step();
  if (triple && text.substr(i, 1) == "\n") step();
  if (triple && text.substr(i, 2) == "\r\n") step(), step();
  while (i < text.size()) {
    const Place at = place;
    const std::size_t start = i;
    if (text[i] == quote) {
      std::size_t run = 0;
      while (i + run < text.size() && text[i + run] == quote) ++run;
      if (!triple) break;
      // Up to two quotes before the closing three are the text's own.
      if (run >= 3) {
        for (std::size_t k = 0; k < std::min<std::size_t>(run - 3, 2); ++k)
          places.push_back(place), step();
        break;
      }
    }
    if (basic && text[i] == '\\' && i + 1 < text.size()) {
      const char escaped = text[i + 1];
      step();
      if (triple && blank(i)) {
        while (blank(i)) step();
        continue;
      }
      step();
      if (escaped == 'u' || escaped == 'U') {
        char32_t code = 0;
        for (int k = escaped == 'u' ? 4 : 8;
             k > 0 && i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i])); --k) {
          const char d = text[i];
          code = code * 16 + static_cast<char32_t>(d <= '9' ? d - '0' : (d | 0x20) - 'a' + 10);
          step();
        }
        places.insert(places.end(),
                      code < 0x80      ? 1
                      : code < 0x800   ? 2
                      : code < 0x10000 ? 3
                                       : 4,
                      at);
      } else {
        places.push_back(at);
      }
      continue;
    }
    if (triple && text.substr(i, 2) == "\r\n") {  // read as a line end alone
      places.push_back(at);
      step(), step();
      continue;
    }
    step();
    places.insert(places.end(), i - start, at);
  }
  return places;
}

// What the filter of a box admits, in words.
std::string Admitted(std::string_view filter) {
  if (filter == "0-9") return "digits";
  if (filter == "0-9.") return "digits and the point";
  if (filter == "0-9.-") return "digits, the point and the minus";
  return "the characters " + Quoted(filter);
}

// Why the box would refuse `text`, and the byte of `text` at fault; no
// message where the box takes it.
struct BoxRefusal {
  std::string what;
  std::size_t at = 0;
};

BoxRefusal BoxFault(const FieldSpec& field, const std::string& text) {
  const std::string box = std::string("the box ") + Quoted(field.label) + " (" + field.key + ")";
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!FilterAdmits(field.filter, text[i]))
      return {
          box + " takes only " + Admitted(field.filter) + ", not " + Quoted(CharacterFrom(text, i)),
          i};
  const std::size_t most = static_cast<std::size_t>(field.limit - 1);
  if (text.size() > most)
    return {box + " takes at most " + std::to_string(most) + " characters, not " +
                std::to_string(text.size()),
            most};
  return {};
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The number of single edits (a character put in, taken out or replaced,
// two neighbours swapped) that make `b` of `a`, capitals counting as their
// small letters; more than `most` where it is more.
std::size_t EditDistance(std::string_view typed, std::string_view key, std::size_t most) {
  const std::string a = Lower(typed), b = Lower(key);
  if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > most) return most + 1;
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min(
          {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

// "; did you mean "deposit"?" for the key of `keys` nearest to `typed`
// where it is close (at most two edits, and fewer than half the key's
// characters; the first of equals), else "".
std::string DidYouMean(std::string_view typed, const std::vector<std::string_view>& keys) {
  std::string_view nearest;
  std::size_t best = 3;
  for (std::string_view key : keys) {
    const std::size_t distance = EditDistance(typed, key, 2);
    if (distance < best && 2 * distance < key.size()) best = distance, nearest = key;
  }
  return nearest.empty() ? "" : "; did you mean " + Quoted(nearest) + "?";
}

// The first calculator whose scenario holds box `key`, nullptr for none.
const Calculator* CalculatorWithBox(std::string_view key) {
  for (const Calculator* calculator : Calculators()) {
    const InputForm& form = calculator->form();
    for (std::size_t i : calculator->FlagFields())
      if (key == form.fields[i].key) return calculator;
  }
  return nullptr;
}

// The [inputs] of `calculator` into `scenario`, their faults into `faults`;
// `text` is the file's.
void ReadInputs(std::string_view text, const toml::table& inputs, Scenario& scenario,
                std::vector<Fault>& faults) {
  const Calculator& calculator = *scenario.calculator;
  const InputForm& form = calculator.form();
  const std::vector<std::size_t> fields = calculator.FlagFields();
  std::vector<std::string_view> keys;
  for (std::size_t i : fields) keys.push_back(form.fields[i].key);
  for (auto&& [key, node] : inputs) {
    const std::string name = Unshifted(key.str());
    const auto field = std::find_if(fields.begin(), fields.end(),
                                    [&](std::size_t i) { return name == form.fields[i].key; });
    if (field == fields.end()) {
      const Calculator* other = CalculatorWithBox(name);
      faults.push_back(At(key.source(), other ? Quoted(name) + " is a box of " + other->key +
                                                    ", not of " + calculator.key
                                              : std::string(calculator.key) + " has no box " +
                                                    Quoted(name) + DidYouMean(name, keys)));
      continue;
    }
    const FieldSpec& fieldSpec = form.fields[*field];
    const std::optional<std::string> value = TextOf(node);
    if (!value) {
      faults.push_back(At(node.source(), "the box " + Quoted(fieldSpec.label) + " (" +
                                             fieldSpec.key +
                                             ") takes a text in quotes, as it would hold it"));
      continue;
    }
    const BoxRefusal fault = BoxFault(fieldSpec, *value);
    if (!fault.what.empty()) {
      // The character at fault, where the file holds it.
      const Place opens{node.source().begin.line, node.source().begin.column};
      const std::vector<Place> places = TextPlaces(text, opens);
      faults.push_back(At(fault.at < places.size() ? places[fault.at] : opens, fault.what));
      continue;
    }
    scenario.texts[*field] = *value;
    scenario.given[*field] = true;
  }
}

// The key of an entry of a list of terms beside its date: "rate" of a rate
// change, "amount" of a lump sum; none of a payment holiday.
const char* EntryValueKey(TermKey key) {
  return key == TermKey::RateChange ? "rate" : key == TermKey::Lump ? "amount" : nullptr;
}

std::string EntryName(TermKey key) {
  return key == TermKey::RateChange ? "a rate change"
         : key == TermKey::Lump     ? "a lump sum"
                                    : "a payment holiday";
}

// How an entry of the list `term` is written, for a message.
std::string EntryShape(const TermSpec& term) {
  std::string shape = std::string("[[terms.") + term.name + "]] with date = \"YYYY-MM-DD\"";
  if (const char* second = EntryValueKey(term.key))
    shape += std::string(" and ") + second + " = \"" +
             (term.key == TermKey::RateChange ? "7.25" : "5000") + "\"";
  return shape;
}

// One entry of the list `term` into the scenario's terms: its date and its
// rate or amount, each a text in quotes, read together as the flag reads
// "DATE=RATE".
void ReadTermEntry(const TermSpec& term, const toml::table& entry, Scenario& scenario,
                   std::vector<Fault>& faults) {
  const char* second = EntryValueKey(term.key);
  std::vector<std::string_view> keys{"date"};
  if (second) keys.push_back(second);
  const toml::node* date = nullptr;
  const toml::node* value = nullptr;
  bool texts = true, unknown = false;
  for (auto&& [key, node] : entry) {
    const std::string name = Unshifted(key.str());
    if (name == "date") {
      date = &node;
    } else if (second && name == second) {
      value = &node;
    } else {
      faults.push_back(At(key.source(), EntryName(term.key) + " holds date" +
                                            (second ? std::string(" and ") + second : "") +
                                            ", not " + Quoted(name) + DidYouMean(name, keys)));
      unknown = true;
      continue;
    }
    if (!TextOf(node)) {
      faults.push_back(At(node.source(), "the " + name + " of " + EntryName(term.key) +
                                             " takes a text in quotes, as in " + EntryShape(term)));
      texts = false;
    }
  }
  if (unknown) return;  // a key a slip away says more than the key it lacks
  if (!date || (second && !value)) {
    faults.push_back(At(entry.source(), EntryName(term.key) + " has no " +
                                            (date ? second : "date") + ": " + EntryShape(term)));
    return;
  }
  if (!texts) return;
  const std::string dateText = *TextOf(*date);
  // The date as every date term reads it, so that a fault of it is said there.
  LenderTerms dateOnly;
  std::string fault = TakeTerm(dateOnly, TermKey::Skip, dateText);
  if (!fault.empty()) {
    faults.push_back(At(date->source(), std::string(term.name) + ": " + fault));
    return;
  }
  fault = TakeTerm(scenario.terms, term.key, second ? dateText + "=" + *TextOf(*value) : dateText);
  if (!fault.empty())
    faults.push_back(At((value ? value : date)->source(), std::string(term.name) + ": " + fault));
}

// The [terms] of the scenario's calculator into `scenario`, their faults
// into `faults`: each term under its flag's name, read by TakeTerm as its
// flag is.
void ReadTerms(const toml::node& node, Scenario& scenario, std::vector<Fault>& faults) {
  const std::string_view calculator = scenario.calculator->key;
  if (!TakesLenderTerms(calculator)) {
    faults.push_back(At(node.source(), std::string(calculator) +
                                           " takes no lender's terms: [terms] is for loan, "
                                           "amortization and comparison"));
    return;
  }
  const toml::table* terms = node.as_table();
  if (!terms) {
    faults.push_back(
        At(node.source(), "the lender's terms are a table: [terms] and a line per term"));
    return;
  }
  scenario.terms.given = true;
  std::vector<std::string_view> names;
  for (const TermSpec& term : TermSpecs())
    if (TakesLenderTerm(calculator, term.key)) names.push_back(term.name);
  for (auto&& [key, value] : *terms) {
    const std::string name = Unshifted(key.str());
    const TermSpec* term = FindTerm(name);
    if (!term || !TakesLenderTerm(calculator, term->key)) {
      faults.push_back(
          At(key.source(),
             term ? name + " is a term of amortization alone, not of " + std::string(calculator)
                  : "there is no lender's term " + Quoted(name) + DidYouMean(name, names)));
      continue;
    }
    if (term->repeatable) {
      const toml::array* list = value.as_array();
      bool tables = list != nullptr;
      if (list)
        for (const toml::node& entry : *list) tables = tables && entry.is_table();
      if (!tables) {
        faults.push_back(
            At(value.source(), name + " is a list of tables, each " + EntryShape(*term)));
        continue;
      }
      for (const toml::node& entry : *list)
        ReadTermEntry(*term, *entry.as_table(), scenario, faults);
      continue;
    }
    const std::optional<std::string> text = TextOf(value);
    if (!text) {
      faults.push_back(At(value.source(),
                          name + " takes a text in quotes, as its flag --" + name + " takes it"));
      continue;
    }
    const std::string fault = TakeTerm(scenario.terms, term->key, *text);
    if (!fault.empty()) faults.push_back(At(value.source(), name + ": " + fault));
  }
}

ScenarioRead Refused(const std::string& source, const Fault& fault) {
  ScenarioRead read;
  read.error = source + ":" + std::to_string(fault.line) + ":" + std::to_string(fault.column) +
               ": " + fault.what;
  return read;
}

// A TOML text in quotes, every character outside the printable ones escaped.
std::string TomlString(const std::string& text) {
  std::ostringstream out;
  out << toml::toml_formatter(toml::value<std::string>(text),
                              toml::format_flags::allow_unicode_strings);
  return out.str();
}

constexpr const char* kNotToml = "not a TOML file: ";
constexpr const char* kNoEscape = " is no escape; a backslash itself is written \"\\\\\"";

// The first fault that the file shows before it is parsed, found in one pass
// that tells comments and texts in quotes from the rest as TOML does:
// - A character beyond ASCII anywhere but in a comment or in a text in quotes
//   after "=" (TOML takes it nowhere else), or right after a backslash.
// - A character of the private-use plane 15, or its escape (\U000F...),
//   which the shift above keeps for its own.
// - A key or a table's name of more than kScenarioMostKeyParts parts, or
//   arrays and tables nested more than kScenarioMostNesting deep: the parser
//   builds a table for every part and recurses into every level, and a
//   40 KB `[a.a.a.….b]` would take more stack than a thread has. Dots are
//   counted outside comments and texts from each of `\n=[]{},` to the next,
//   a stretch that holds every key whole (a number's dot adds one where it
//   stands); brackets and braces outside them count as a level each.
// Columns count characters, as the parser's do. Every text in quotes that a
// line end or the file's end leaves open goes into `open`, for the parser's
// message of it to say where the text starts.
struct OpenText {
  Place start;         // of its opening quotes
  Place end;           // the line end or the file's end where it is still open
  std::string quotes;  // that open it
};

std::optional<Fault> FaultBeforeParsing(const std::string& bytes, std::vector<OpenText>& open) {
  enum class In { Outside, Comment, Text, LongText, Literal, LongLiteral };
  In in = In::Outside;
  bool value = false;  // the text in quotes stands after "="
  char last = '\n';    // the last character outside texts and comments but blanks
  int parts = 1;       // of the key that the dots since the last of `\n=[]{},` would make
  int depth = 0;       // brackets and braces open outside texts and comments
  std::uint32_t line = 1, column = 0;
  Place opened;  // the quotes of the text in quotes that the pass is in
  auto run = [&bytes](std::size_t i, char quote) {
    std::size_t n = 0;
    while (i + n < bytes.size() && bytes[i + n] == quote) ++n;
    return n;
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (!Continuation(c)) ++column;
    const Place here{line, column};
    if (c == '\n') line += 1, column = 0, parts = 1;
    const bool wide = c >= 0x80;
    const std::string character = wide ? CharacterFrom(bytes, i) : std::string();
    if (PlaneFifteen(bytes, i) != 0)
      return Fault{
          line, column,
          Quoted(character) + " is a private-use character, which a scenario does not take"};
    const Fault stray{
        line, column,
        Quoted(character) +
            " stands where only a text in quotes after \"=\" or a comment may hold it"};
    switch (in) {
      case In::Outside:
        if (wide) return stray;
        if (c == '#') {
          in = In::Comment;
        } else if (c == '"' || c == '\'') {
          const bool triple = run(i, static_cast<char>(c)) >= 3;
          in = c == '"' ? (triple ? In::LongText : In::Text)
                        : (triple ? In::LongLiteral : In::Literal);
          value = last == '=';
          opened = here;
          if (triple) i += 2, column += 2;
        } else if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
          last = static_cast<char>(c);
          if (c == '.' && ++parts > kScenarioMostKeyParts)
            return Fault{line, column,
                         "a key or a table's name holds at most " +
                             std::to_string(kScenarioMostKeyParts) + " parts between its dots"};
          if (std::string_view("=[]{},").find(static_cast<char>(c)) != std::string_view::npos)
            parts = 1;
          if ((c == '[' || c == '{') && ++depth > kScenarioMostNesting)
            return Fault{
                line, column,
                "arrays and tables nest at most " + std::to_string(kScenarioMostNesting) + " deep"};
          if ((c == ']' || c == '}') && depth > 0) --depth;
        }
        break;
      case In::Comment:
        if (c == '\n') in = In::Outside;
        break;
      case In::Text:
      case In::LongText:
      case In::Literal:
      case In::LongLiteral: {
        const bool basic = in == In::Text || in == In::LongText;
        const bool long_ = in == In::LongText || in == In::LongLiteral;
        const char quote = basic ? '"' : '\'';
        if (wide && !value) return stray;
        if (basic && c == '\\' && i + 1 < bytes.size()) {
          if (static_cast<unsigned char>(bytes[i + 1]) >= 0x80) {
            ++i, ++column;
            return Fault{line, column, Quoted("\\" + CharacterFrom(bytes, i)) + kNoEscape};
          }
          if (bytes.compare(i + 1, 5, "U000F") == 0 || bytes.compare(i + 1, 5, "U000f") == 0)
            return Fault{line, column,
                         Quoted(bytes.substr(i, 10)) +
                             " is a private-use character, which a scenario does not take"};
          if (bytes[i + 1] != '\n') ++i, ++column;  // the escaped character
        } else if (c == static_cast<unsigned char>(quote)) {
          const std::size_t quotes = long_ ? run(i, quote) : 1;
          if (!long_ || quotes >= 3) {
            in = In::Outside;
            last = quote;
            if (long_) i += quotes - 1, column += static_cast<std::uint32_t>(quotes - 1);
          }
        } else if (c == '\n' && !long_) {
          in = In::Outside;  // the parser says what is wrong with it
          last = '\n';
          open.push_back({opened, here, basic ? "\"" : "'"});
        }
        break;
      }
    }
  }
  if (in != In::Outside && in != In::Comment) {
    const char* quotes = in == In::Text       ? "\""
                         : in == In::Literal  ? "'"
                         : in == In::LongText ? "\"\"\""
                                              : "'''";
    open.push_back({opened, {line, column + 1}, quotes});
  }
  return std::nullopt;
}

// A character as a message names it.
std::string Named(std::string_view character) {
  if (character.empty()) return "the end of the file";
  if (character == "\n") return "the end of the line";
  if (character == "\r") return "a carriage return";
  if (character == "\t") return "a tab";
  if (character == " ") return "a blank";
  return Quoted(character);
}

std::string CodeOf(unsigned char c, const char* prefix) {
  char out[16];
  std::snprintf(out, sizeof out, "%s%04X", prefix, c);
  return out;
}

// Line `line` of `text`, without its line end.
std::string_view LineOf(std::string_view text, std::uint32_t line) {
  const std::size_t start = OffsetOf(text, {line, 1});
  const std::size_t end = text.find('\n', start);
  return text.substr(start, end == std::string_view::npos ? end : end - start);
}

std::string_view TrimmedLeft(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t");
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// Where line `line` gives `key` (as the file writes it) a value, "key = ...",
// or names it a table, "[key]".
std::optional<Place> GivenOn(std::string_view text, std::string_view key, std::uint32_t line) {
  const std::string_view whole = LineOf(text, line);
  std::string_view rest = TrimmedLeft(whole);
  if (rest.empty()) return std::nullopt;
  const auto column = static_cast<std::uint32_t>(whole.size() - rest.size() + 1);
  const bool table = rest.front() == '[';
  if (table) rest = TrimmedLeft(rest.substr(1));
  if (rest.substr(0, key.size()) != key) return std::nullopt;
  rest = TrimmedLeft(rest.substr(key.size()));
  if (rest.empty() || rest.front() != (table ? ']' : '=')) return std::nullopt;
  return Place{line, column};
}

// The first line before `before` that gives `key` a value or names it a table.
std::optional<Place> FirstGiven(std::string_view text, std::string_view key, std::uint32_t before) {
  for (std::uint32_t line = 1; line < before; ++line)
    if (const std::optional<Place> place = GivenOn(text, key, line)) return place;
  return std::nullopt;
}

// The value between the "=" before `place` on its line and `place`, where
// it is short enough to name; "" otherwise.
std::string ValueBefore(std::string_view text, const Place& place) {
  const std::string_view line = LineOf(text, place.line);
  const std::size_t at = OffsetOf(text, place) - OffsetOf(text, {place.line, 1});
  const std::size_t equals = line.substr(0, at).rfind('=');
  if (equals == std::string_view::npos) return "";
  std::string_view value = TrimmedLeft(line.substr(equals + 1, at - equals - 1));
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
  return value.size() <= 24 ? std::string(value) : "";
}

// The word at `place`: up to a blank, a comma, a bracket, a brace, a comment
// or the line's end.
std::string WordAt(std::string_view text, const Place& place) {
  const std::string_view rest = text.substr(std::min(OffsetOf(text, place), text.size()));
  return std::string(rest.substr(0, rest.find_first_of(" \t\r\n,]}#")));
}

constexpr const char* kFigureInQuotes = "a box's figure is written in quotes, as in rate = \"6.5\"";

// The parser's fault in plain words, at the place of the character at fault.
// `open` holds the texts in quotes that the pass before parsing found open.
Fault PlainFault(const toml::parse_error& error, std::string_view text,
                 const std::vector<OpenText>& open) {
  const Place place{std::max<std::uint32_t>(error.source().begin.line, 1),
                    std::max<std::uint32_t>(error.source().begin.column, 1)};
  const std::string description = Unshifted(error.description(), true);
  // "Error while parsing key-value pair: expected '=', saw '\n'": what the
  // parser was reading, then what is wrong.
  constexpr std::string_view kWhile = "Error while parsing ";
  std::string scope;
  std::string_view what = description;
  if (what.substr(0, kWhile.size()) == kWhile && what.find(": ") != std::string_view::npos) {
    const std::size_t colon = what.find(": ");
    scope = std::string(what.substr(kWhile.size(), colon - kWhile.size()));
    what.remove_prefix(colon + 2);
  }
  const auto says = [&](std::string_view part) {
    return what.find(part) != std::string_view::npos;
  };
  // The key that the message names last in single quotes: "... 'rate'".
  const auto quotedKey = [&] {
    const std::size_t first = what.find('\''), last = what.rfind('\'');
    return first < last ? std::string(what.substr(first + 1, last - first - 1)) : std::string();
  };
  const std::size_t offset = OffsetOf(text, place);
  const std::string character = CharacterFrom(text, offset);
  // The end of the file or of the line, "\n" or "\r\n".
  const bool lineEnds =
      character.empty() || character == "\n" || text.substr(offset, 2) == std::string_view("\r\n");
  const std::string seen = lineEnds ? Named("\n") : Named(character);
  // The key before `place` on its line, "rate ", where it is short.
  const std::string_view line = LineOf(text, place.line);
  std::string keyBefore(TrimmedLeft(line.substr(0, offset - OffsetOf(text, {place.line, 1}))));
  while (!keyBefore.empty() && (keyBefore.back() == ' ' || keyBefore.back() == '\t'))
    keyBefore.pop_back();
  const std::string theKey =
      keyBefore.empty() || keyBefore.size() > 24 ? "the key" : "the key " + keyBefore;
  const unsigned char first = character.empty() ? 0 : static_cast<unsigned char>(character[0]);
  const bool inText = scope == "string" || scope == "literal string";

  if (inText && (says("end-of-file") || (says("control character") && lineEnds))) {
    const OpenText* left = nullptr;
    for (const OpenText& t : open)
      if (!Before(place, t.start)) left = &t;
    if (!left) return At(place, "a text in quotes has no closing quote");
    return At(says("end-of-file") ? left->end : place,
              "the text that starts at " + Shown(left->start) +
                  (left->quotes.size() == 1 ? " has no closing quote"
                                            : " has no closing quotes (" + left->quotes + ")"));
  }
  if (says("after '\\r'"))
    return At(place, "a carriage return stands here without the line end after it");
  if (says("control character"))
    return At(place, "the control character " + CodeOf(first, "U+") + " stands " +
                         (scope == "comment" ? "in a comment, where TOML takes none"
                          : inText           ? "in a text; in double quotes it is written \"" +
                                         CodeOf(first, "\\u") + "\""
                                   : "here, where TOML takes none"));
  if (says("unknown escape sequence")) return At(place, Quoted("\\" + character) + kNoEscape);
  if (says("line-ending backslash"))
    return At(place, "a backslash that ends a line in a text may have only blanks after it");
  if (says("surrogate") || says("greater than U+10FFFF"))
    return At(place, "the escape names no character");
  if (scope == "unicode scalar sequence")
    return At(
        place,
        "\"\\u\" is followed by 4 hexadecimal digits and \"\\U\" by 8 (\"\\u00e9\"), not by " +
            seen);
  if (says("multi-line strings are prohibited"))
    return At(place, "a key cannot be a text of several lines");
  if (says("invalid utf-8"))
    return At(place, "the bytes here are not UTF-8: a scenario is saved as UTF-8 text");
  if (says("vertical tabs")) return At(place, "a vertical tab or a form feed ends no line");

  if (says("cannot insert"))
    return At(place, "a table written in braces takes no more keys after its \"}\"");
  if (says("cannot redefine existing")) {
    const bool table = scope == "table header";
    if (says(" as ")) {  // a value that is given keys or made a table
      const std::string word = WordAt(text, place);
      const std::string key = table ? quotedKey() : word.substr(0, word.find('.'));
      return At(place, Quoted(key) + " is given a value already, and cannot " +
                           (table ? "be a table too" : "hold keys too"));
    }
    const std::string key = quotedKey();
    const std::optional<Place> second = GivenOn(text, key, place.line);
    const std::optional<Place> firstGiven = FirstGiven(text, key, place.line);
    return At(second.value_or(place),
              (table ? "the table [" + key + "]" : Quoted(key)) + " is given twice" +
                  (firstGiven ? "; the first is at " + Shown(*firstGiven) : std::string()));
  }
  if (says("expected '='"))
    return At(place, lineEnds ? theKey + " has no \"=\" and value after it"
                              : theKey + " is followed by \"=\" and its value, not by " + seen);
  if (says("expected value,"))
    return At(place,
              lineEnds || character == "#"
                  ? "\"=\" is followed by no value: name = \"Retire at 60\""
                  : "\"=\" is followed by " + seen + ", not by a value: name = \"Retire at 60\"");
  if (says("expected a comment or whitespace")) {
    if (scope == "table header")
      return At(place, "after the table's name only a comment may follow on its line, not " + seen);
    const std::string value = ValueBefore(text, place);
    return At(place, "after the value" + (value.empty() ? "" : " " + value) +
                         " only a comment may follow on its line, not " + seen);
  }
  if (says("expected bare key"))
    return At(place,
              "a key is a word of letters, digits, \"_\" and \"-\", or a text in quotes, "
              "not " +
                  seen);
  if (says("could not determine value type")) {
    const std::string word = WordAt(text, place);
    return At(place, word + " is not in quotes: a text is written " + Quoted(word));
  }
  if (scope == "table header") {
    if (says("blank bare keys"))
      return At(place, "\"[]\" names no table; the boxes stand under [inputs]");
    if (says("expected ']'"))
      return At(place, lineEnds ? "the table's name has no closing \"]\""
                                : "the table's name is followed by \"]\", not by " + seen);
  }
  if (scope == "array")
    return At(place, says("saw comma")
                         ? "a list has no item before this \",\""
                         : "the items of a list are parted by \",\" and it ends with \"]\", not "
                           "with " +
                               seen);
  if (scope == "inline table") {
    if (says("dangling comma")) return At(place, "no key follows the \",\" before \"}\"");
    if (says("saw comma")) return At(place, "no key stands before this \",\"");
    if (lineEnds) return At(place, "braces close with \"}\" on the line where they open");
    return At(place, "the keys in braces are parted by \",\" and end with \"}\", not with " + seen);
  }
  if (scope == "root table")
    return At(
        place,
        "a line starts with a key, a table's name in brackets or a comment, not with " + seen);
  if (scope == "value" || scope == "boolean" || scope == "floating-point" ||
      scope.find("integer") != std::string::npos || scope.rfind("date", 0) == 0 || scope == "time")
    return At(place, std::string("this is no number, date or true or false as TOML writes them; ") +
                         kFigureInQuotes);
  return At(place, kNotToml + description);
}

}  // namespace

ScenarioRead ReadScenarioText(const std::string& bytes, const std::string& source) {
  if (bytes.size() > kScenarioMostBytes)
    return Refused(
        source,
        {1, 1, "a scenario file holds at most " + std::to_string(kScenarioMostBytes) + " bytes"});
  // An editor may start a UTF-8 file with a byte-order mark: it is no part
  // of the scenario, and the columns of the first line count from after it.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const std::string file = bytes.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0
                               ? bytes.substr(kByteOrderMark.size())
                               : bytes;
  std::vector<OpenText> open;
  if (const std::optional<Fault> fault = FaultBeforeParsing(file, open))
    return Refused(source, *fault);
  const std::string shifted = Shifted(file);
  toml::parse_result parsed = toml::parse(std::string_view(shifted), std::string_view(source));
  if (!parsed) return Refused(source, PlainFault(parsed.error(), file, open));
  const toml::table& top = parsed.table();

  Scenario scenario;
  std::vector<Fault> faults;
  const toml::table* inputs = nullptr;
  const toml::node* terms = nullptr;
  bool named = false;
  // The keys of the scenario of the calculator named, for a key a slip away.
  const toml::node* calculator = top.get("calculator");
  const std::optional<std::string> calculatorKey =
      calculator ? TextOf(*calculator) : std::optional<std::string>();
  const bool termsTaken = calculatorKey && TakesLenderTerms(*calculatorKey);
  for (auto&& [key, node] : top) {
    const std::string name = Unshifted(key.str());
    const std::optional<std::string> text = TextOf(node);
    const bool isText = text.has_value();
    if (name == "calculator") {
      named = true;
      if (!isText) {
        faults.push_back(
            At(node.source(), "calculator takes a key in quotes: calculator = \"savings\""));
      } else if (!(scenario.calculator = FindCalculator(*text))) {
        std::vector<std::string_view> keys;
        for (const Calculator* calculator : Calculators()) keys.push_back(calculator->key);
        faults.push_back(
            At(node.source(), "there is no calculator " + Quoted(*text) + DidYouMean(*text, keys)));
      }
    } else if (name == "name" || name == "notes") {
      if (!isText)
        faults.push_back(At(node.source(), name + " takes a text in quotes"));
      else
        (name == "name" ? scenario.name : scenario.notes) = *text;
    } else if (name == "inputs") {
      inputs = node.as_table();
      if (!inputs)
        faults.push_back(At(node.source(), "inputs are a table: [inputs] and a line per box"));
    } else if (name == "terms") {
      terms = &node;
    } else {
      std::vector<std::string_view> keys = {"calculator", "name", "notes", "inputs"};
      if (termsTaken) keys.push_back("terms");
      faults.push_back(
          At(key.source(), std::string("a scenario holds calculator, name, notes") +
                               (termsTaken ? ", [inputs] and [terms]" : " and [inputs]") +
                               ", not " + Quoted(name) + DidYouMean(name, keys)));
    }
  }
  if (!named)
    faults.push_back({1, 1, "the scenario names no calculator (calculator = \"savings\")"});
  if (scenario.calculator) {
    const std::size_t boxes = scenario.calculator->form().fields.size();
    scenario.texts.assign(boxes, std::string());
    scenario.given.assign(boxes, false);
    if (inputs) ReadInputs(file, *inputs, scenario, faults);
    if (terms) ReadTerms(*terms, scenario, faults);
  }
  if (!faults.empty()) {
    // The first fault in the file's order: the table's own order is by key.
    return Refused(
        source, *std::min_element(faults.begin(), faults.end(), [](const Fault& a, const Fault& b) {
          return std::tie(a.line, a.column) < std::tie(b.line, b.column);
        }));
  }
  ScenarioRead read;
  read.ok = true;
  read.scenario = std::move(scenario);
  return read;
}

ScenarioRead ReadScenarioFile(const std::string& path) {
  std::string bytes;
  // One byte beyond the bound tells a file that is too long from one that fits.
  if (!ReadRegularFile(path, kScenarioMostBytes + 1, bytes)) {
    struct stat st {};
    const bool found = stat(path.c_str(), &st) == 0;
    const char* why = found && S_ISDIR(st.st_mode)          ? "it is a folder"
                      : found && !S_ISREG(st.st_mode)       ? "it is not a regular file"
                      : found                               ? "it cannot be read"
                      : errno == ELOOP                      ? "it is a loop of links"
                      : errno == ENOENT || errno == ENOTDIR ? "there is no such file"
                                                            : "it cannot be read";
    ScenarioRead read;
    read.error = path + ": the scenario cannot be read: " + why;
    return read;
  }
  return ReadScenarioText(bytes, path);
}

std::string WriteScenario(const Calculator& calculator, const std::string& name,
                          const std::string& notes, const std::vector<std::string>& texts,
                          const std::vector<bool>& given, const LenderTerms& terms) {
  std::string out = std::string("calculator = ") + TomlString(calculator.key) + "\n";
  out += "name = " + TomlString(name) + "\n";
  if (!notes.empty()) out += "notes = " + TomlString(notes) + "\n";
  out += "[inputs]\n";
  const InputForm& form = calculator.form();
  for (std::size_t i : calculator.FlagFields())
    if (i < given.size() && given[i] && i < texts.size())
      out += std::string(form.fields[i].key) + " = " + TomlString(texts[i]) + "\n";
  if (!terms.given || !TakesLenderTerms(calculator.key)) return out;
  // The single terms first: a key after a list's table would be the table's.
  out += "[terms]\n";
  for (const TermSpec& term : TermSpecs())
    if (!term.repeatable && TakesLenderTerm(calculator.key, term.key))
      for (const std::string& text : TermTexts(terms, term.key))
        out += std::string(term.name) + " = " + TomlString(text) + "\n";
  for (const TermSpec& term : TermSpecs())
    if (term.repeatable)
      for (const std::string& text : TermTexts(terms, term.key)) {
        // "DATE=RATE": a date holds no "=".
        const char* second = EntryValueKey(term.key);
        const std::size_t sign = second ? text.find('=') : std::string::npos;
        out += std::string("[[terms.") + term.name +
               "]]\ndate = " + TomlString(text.substr(0, sign)) + "\n";
        if (second) out += std::string(second) + " = " + TomlString(text.substr(sign + 1)) + "\n";
      }
  return out;
}

}  // namespace tb
