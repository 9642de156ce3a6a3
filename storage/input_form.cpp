// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "storage/input_form.h"

#include <cstdio>

#include "storage/bounded_read.h"
#include "storage/figures.h"

namespace tb {

// Applies a form's tables to a vector of box texts that runs parallel to its fields, giving bound
// messages and the stored file's bytes, and reading such bytes back. Bounds and lines name their
// boxes by index, and at() throws if texts is too short for one. Saving builds the bytes and
// passes them to ReplaceFile; loading reads at most a computed bound and then splits lines. The
// file carries no keys, so the order of form.lines is its whole format.
std::vector<int> InputForm::BufferSizes() const {
  std::vector<int> sizes;
  for (const auto& f : fields) sizes.push_back(f.limit);
  return sizes;
}

int InputForm::FieldIndex(int id) const {
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].id == id) return static_cast<int>(i);
  return -1;
}

// A box without a key is skipped before the comparison, which must not be given a null pointer.
int InputForm::KeyIndex(std::string_view key) const {
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].key && key == fields[i].key) return static_cast<int>(i);
  return -1;
}

const BoundCheck* InputForm::BoundOf(std::size_t field) const {
  for (const BoundCheck& check : bounds)
    if (check.field == field) return &check;
  return nullptr;
}

std::vector<std::string> CheckBounds(const InputForm& form, const std::vector<std::string>& texts) {
  std::vector<std::string> messages;
  for (const auto& check : form.bounds) {
    const std::string& text = texts.at(check.field);
    double value = 0;
    switch (check.kind) {
      case FigureKind::Money:
        // The figure is rounded to float before it meets the double bound: "16777217" becomes
        // 16777216 and passes a bound of 16777216.
        value = CheckFigure(text);
        break;
      case FigureKind::Double:
        value = CheckDouble(text);
        break;
      case FigureKind::Count:
        // Counts saturate at 32767, so a bound must be below that for its message to appear.
        value = CheckCount(text);
        break;
      case FigureKind::TruncatedCount:
        value = CheckTruncatedCount(text);
        break;
      case FigureKind::Text:
        // Text has no figure to compare, so this goes on to the next check.
        continue;
    }
    if (value > check.bound) messages.emplace_back(check.message);
  }
  return messages;
}

std::string StoredFileText(const InputForm& form, const std::vector<std::string>& texts) {
  std::string out;
  for (const auto& line : form.lines) {
    const std::string& text = texts.at(line.field);
    switch (line.kind) {
      case FigureKind::Money:
        // Nine characters and float precision both shape the line: "1234567.89" is read as
        // 1234567.8 and written as 1234567.75, where the Double kind writes 1234567.80.
        out += Format("%.2f\n", static_cast<double>(CheckFigure(text)));
        break;
      case FigureKind::Double:
        out += Format("%.2f\n", CheckDouble(text));
        break;
      case FigureKind::Count:
        out += Format("%d\n", CheckCount(text));
        break;
      case FigureKind::TruncatedCount:
        out += Format("%d\n", CheckTruncatedCount(text));
        break;
      case FigureKind::Text:
        out += std::string(Prefix(text, kStoredTextChars)) + "\n";
        break;
    }
  }
  return out;
}

bool StoreInputs(const InputForm& form, const std::vector<std::string>& texts) {
  return ReplaceFile(form.storedFile, StoredFileText(form, texts));
}

void ApplyStoredFileText(const InputForm& form, const std::string& bytes,
                         std::vector<std::string>& texts) {
  std::size_t pos = 0;
  for (const auto& line : form.lines) {
    if (pos >= bytes.size()) break;  // fewer lines: the rest keep their texts
    std::size_t end = bytes.find('\n', pos);
    // An empty line still counts and empties its box: "5\n\n7" gives "5", "" and "7", the last
    // taken to the end of the bytes.
    std::string text = bytes.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    pos = end == std::string::npos ? bytes.size() : end + 1;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    texts.at(line.field) = std::move(text);
  }
}

std::size_t StoredFileBound(const InputForm& form) {
  // Each line at its box's limit (the limit counts the terminating zero) and
  // a carriage return and line end after it.
  std::size_t bound = 0;
  // A limit of 255 means 254 characters, and two line-end bytes make 256, which is the limit plus
  // one.
  for (const auto& line : form.lines)
    bound += static_cast<std::size_t>(form.fields.at(line.field).limit) + 1;
  return bound;
}

bool LoadStoredInputs(const InputForm& form, std::vector<std::string>& texts) {
  std::string bytes;
  // The bytes go into a local string first, so a failed read leaves texts untouched.
  if (!ReadRegularFile(form.storedFile, StoredFileBound(form), bytes)) return false;
  ApplyStoredFileText(form, bytes, texts);
  return true;
}

}  // namespace tb
