// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The declaration of an input dialog's figures: its edit boxes (id, label,
// filter, limit, command-line flag), the bound checks of its OK, and the lines
// of its stored input file. The dialogs and the command line both read these
// tables; nothing here touches a window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/replace_file.h"
#include "storage/transfer_record.h"

namespace tb {

// How a check or a stored-file line reads an edit box.
enum class FigureKind {
  Money,           // text to double, stored as float ("%.2f" in a file)
  Double,          // text to double, kept as double ("%.2f" in a file)
  Count,           // text to int16_t ("%d" in a file)
  TruncatedCount,  // text to double, truncated toward zero to int16_t ("%d")
  Text,            // the box text itself ("%s" in a file, at most 14 characters)
};

inline constexpr int kLongLimit = 255;  // buffer size of most edit boxes
inline constexpr int kShortLimit = 25;  // buffer size of the short boxes
inline constexpr std::size_t kStoredTextChars = 14;

// What a box's figure is, for people and for a search over its values: an
// amount of money (a step of a cent), a percent (a hundredth), a fraction of
// one (a thousandth: the qualifier's ratio), a count (whole numbers: years,
// months, pay periods), a calendar month (1 to 12) or a calendar year.
enum class FieldKind { Money, Percent, Fraction, Count, Month, Year };

// The figures a box can hold, where its check says: from `low` to `high`.
struct FieldRange {
  double low = 0, high = 0;
};

struct FieldSpec {
  int id;              // edit control id
  const char* label;   // the label beside it in the dialog, as the template shows it
  const char* filter;  // admitted characters, e.g. "0-9."
  int limit;           // buffer size, terminating zero included
  const char* key;     // its name on the command line (the flag without dashes)
  FieldKind kind = FieldKind::Money;
  const char* about = nullptr;  // what the figure is, in the user's words ("monthly deposit")
  // The figures its check admits, where a rule of its own states them rather
  // than a bound of the form (the loan's and the qualifier's checks); none:
  // its kind's, up to its bound.
  std::optional<FieldRange> range = std::nullopt;
  // Its name in a document (a PDF, a saved grid, a comparison), in plain
  // words with its period where it has one ("Monthly payment", "IRA
  // contribution per year"), never the dialog's prompt. A count's unit ends
  // it in brackets ("Term (months)": "Term 360 months" in a list of inputs);
  // a month box and a year box of one name are one date ("First payment
  // January 1995"); a name that is another box's name and a word after a
  // comma ("Additional principal, monthly, from") is that box's detail,
  // written after its figure and left out with it.
  const char* document = nullptr;
};

// The characters that most boxes admit, and those of a box of whole numbers.
inline constexpr const char* kFigureFilter = "0-9.";
inline constexpr const char* kDigitsFilter = "0-9";

// The place of box `id` among `fields`, found when the program is built: a
// box that is not there stops the build, so no place is kept by hand.
template <std::size_t N>
consteval std::size_t FieldPosition(const FieldSpec (&fields)[N], int id) {
  for (std::size_t i = 0; i < N; ++i)
    if (fields[i].id == id) return i;
  throw "no box of that id";
}

// A figure that must not exceed `bound`; `message` is shown when it does.
struct BoundCheck {
  std::size_t field;  // index into InputForm::fields
  FigureKind kind;
  double bound;
  const char* message;
};

struct StoredLine {
  std::size_t field;  // index into InputForm::fields
  FigureKind kind;
};

struct InputForm {
  const char* storedFile;  // e.g. "savedat.dll", in the working directory
  std::vector<FieldSpec> fields;
  std::vector<BoundCheck> bounds;  // in the order the messages appear
  std::vector<StoredLine> lines;   // in file order

  std::vector<int> BufferSizes() const;
  int FieldIndex(int id) const;              // -1 when the form has no such box
  int KeyIndex(std::string_view key) const;  // -1 when the form has no such box
  // The bound check of box `field`, nullptr where OK checks no bound of it.
  const BoundCheck* BoundOf(std::size_t field) const;
};

// The messages of the bound checks whose figure (from the first 9 characters
// of its box) exceeds its bound, in the form's order.
std::vector<std::string> CheckBounds(const InputForm& form, const std::vector<std::string>& texts);

// The bytes of the stored input file for these box texts: each line formatted
// by its kind from the figure as a check parses it.
std::string StoredFileText(const InputForm& form, const std::vector<std::string>& texts);

// Writes the stored input file through ReplaceFile, so a failure leaves the
// old file whole and a file the user cannot write is left as it is. Returns
// false when it could not; the dialogs ignore that and show nothing.
bool StoreInputs(const InputForm& form, const std::vector<std::string>& texts);

// Reads the stored input file into `texts` (one entry per field): line i
// replaces the text of the field of the form's line i. Fields without a line
// in the file keep their texts. Only a regular file is read, never more of it
// than StoredFileBound; anything else under the file's name (a folder, a
// FIFO, a device) is passed over as a missing file. Returns false when there
// is no readable file.
bool LoadStoredInputs(const InputForm& form, std::vector<std::string>& texts);

// How much of a stored file the form can use: every line at its box's limit,
// with room for a carriage return and line end.
std::size_t StoredFileBound(const InputForm& form);

// The same reading from the bytes of a file (used by LoadStoredInputs).
void ApplyStoredFileText(const InputForm& form, const std::string& bytes,
                         std::vector<std::string>& texts);

}  // namespace tb
