// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "calculators/scenario.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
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

// What is wrong, and where.
struct Fault {
  std::uint32_t line = 1;
  std::uint32_t column = 1;
  std::string what;
};

Fault At(const toml::source_region& where, std::string what) {
  return {std::max<std::uint32_t>(where.begin.line, 1),
          std::max<std::uint32_t>(where.begin.column, 1), std::move(what)};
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

// The UTF-8 character at `at` (a lone byte where it starts none).
std::string CharacterFrom(const std::string& text, std::size_t at) {
  std::size_t end = at + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return text.substr(at, end - at);
}

// Why the box would refuse `text`, or "".
std::string BoxFault(const FieldSpec& field, const std::string& text) {
  const std::string box = std::string("the box ") + Quoted(field.label) + " (" + field.key + ")";
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!FilterAdmits(field.filter, text[i]))
      return box + " takes only the characters " + Quoted(field.filter) + ", not " +
             Quoted(CharacterFrom(text, i));
  const std::size_t most = static_cast<std::size_t>(field.limit - 1);
  if (text.size() > most)
    return box + " takes at most " + std::to_string(most) + " characters, not " +
           std::to_string(text.size());
  return "";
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

// The [inputs] of `calculator` into `scenario`, their faults into `faults`.
void ReadInputs(const toml::table& inputs, Scenario& scenario, std::vector<Fault>& faults) {
  const Calculator& calculator = *scenario.calculator;
  const InputForm& form = calculator.form();
  const std::vector<std::size_t> fields = calculator.FlagFields();
  for (auto&& [key, node] : inputs) {
    const std::string name = Unshifted(key.str());
    const auto field = std::find_if(fields.begin(), fields.end(),
                                    [&](std::size_t i) { return name == form.fields[i].key; });
    if (field == fields.end()) {
      const Calculator* other = CalculatorWithBox(name);
      faults.push_back(
          At(key.source(),
             other ? Quoted(name) + " is a box of " + other->key + ", not of " + calculator.key
                   : std::string(calculator.key) + " has no box " + Quoted(name)));
      continue;
    }
    const FieldSpec& fieldSpec = form.fields[*field];
    const std::optional<std::string> text = TextOf(node);
    if (!text) {
      faults.push_back(At(node.source(), "the box " + Quoted(fieldSpec.label) + " (" +
                                             fieldSpec.key +
                                             ") takes a text in quotes, as it would hold it"));
      continue;
    }
    const std::string fault = BoxFault(fieldSpec, *text);
    if (!fault.empty()) {
      faults.push_back(At(node.source(), fault));
      continue;
    }
    scenario.texts[*field] = *text;
    scenario.given[*field] = true;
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
// Columns count characters, as the parser's do.
std::optional<Fault> FaultBeforeParsing(const std::string& bytes) {
  enum class In { Outside, Comment, Text, LongText, Literal, LongLiteral };
  In in = In::Outside;
  bool value = false;  // the text in quotes stands after "="
  char last = '\n';    // the last character outside texts and comments but blanks
  int parts = 1;       // of the key that the dots since the last of `\n=[]{},` would make
  int depth = 0;       // brackets and braces open outside texts and comments
  std::uint32_t line = 1, column = 0;
  auto run = [&bytes](std::size_t i, char quote) {
    std::size_t n = 0;
    while (i + n < bytes.size() && bytes[i + n] == quote) ++n;
    return n;
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (!Continuation(c)) ++column;
    if (c == '\n') line += 1, column = 0, parts = 1;
    const bool wide = c >= 0x80;
    const std::string character = wide ? CharacterFrom(bytes, i) : std::string();
    if (PlaneFifteen(bytes, i) != 0)
      return Fault{
          line, column,
          Quoted(character) + " is a private-use character, which a scenario does not take"};
    const Fault stray{
        line, column,
        kNotToml + Quoted(character) +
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
            return Fault{line, column,
                         kNotToml + Quoted(CharacterFrom(bytes, i)) + " follows a backslash"};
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
        }
        break;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

ScenarioRead ReadScenarioText(const std::string& bytes, const std::string& source) {
  if (bytes.size() > kScenarioMostBytes)
    return Refused(
        source,
        {1, 1, "a scenario file holds at most " + std::to_string(kScenarioMostBytes) + " bytes"});
  if (const std::optional<Fault> fault = FaultBeforeParsing(bytes)) return Refused(source, *fault);
  const std::string shifted = Shifted(bytes);
  toml::parse_result parsed = toml::parse(std::string_view(shifted), std::string_view(source));
  if (!parsed) {
    const toml::parse_error& error = parsed.error();
    return Refused(source, At(error.source(), kNotToml + Unshifted(error.description(), true)));
  }
  const toml::table& top = parsed.table();

  Scenario scenario;
  std::vector<Fault> faults;
  const toml::table* inputs = nullptr;
  bool named = false;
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
        faults.push_back(At(node.source(), "there is no calculator " + Quoted(*text)));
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
    } else {
      faults.push_back(
          At(key.source(),
             "a scenario holds calculator, name, notes and [inputs], not " + Quoted(name)));
    }
  }
  if (!named)
    faults.push_back({1, 1, "the scenario names no calculator (calculator = \"savings\")"});
  if (scenario.calculator) {
    const std::size_t boxes = scenario.calculator->form().fields.size();
    scenario.texts.assign(boxes, std::string());
    scenario.given.assign(boxes, false);
    if (inputs) ReadInputs(*inputs, scenario, faults);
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
                          const std::vector<bool>& given) {
  std::string out = std::string("calculator = ") + TomlString(calculator.key) + "\n";
  out += "name = " + TomlString(name) + "\n";
  if (!notes.empty()) out += "notes = " + TomlString(notes) + "\n";
  out += "[inputs]\n";
  const InputForm& form = calculator.form();
  for (std::size_t i : calculator.FlagFields())
    if (i < given.size() && given[i] && i < texts.size())
      out += std::string(form.fields[i].key) + " = " + TomlString(texts[i]) + "\n";
  return out;
}

}  // namespace tb
