// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Figure parsing: how the text of an edit box becomes a money figure, a rate
// or a count. It knows nothing of dialogs or files.
//
// Checks and calculation buttons look at the first 9 characters of a box
// (kCheckChars); getters look at the whole text. Conversion takes the leading
// numeric part of the text and gives 0 for empty or non-numeric text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tb {

// How many characters of an edit box a close check or a calculation reads.
inline constexpr std::size_t kCheckChars = 9;

// The leading decimal number of `text` (blanks, sign, digits, point, exponent)
// as a double; 0 when there is none. Only decimal notation is taken: "inf",
// "nan" and hexadecimal forms give 0.
double TextToDouble(std::string_view text);

// The leading decimal integer of `text` (blanks, sign, digits), saturated at
// the int16_t range instead of wrapping, so 65546 stays a large count.
int16_t TextToCount(std::string_view text);

// A double truncated toward zero to a count, saturated at the int16_t range
// (NaN gives 0).
int16_t SaturatedCount(double value);

// Text to double, then truncation toward zero to a count, saturated likewise.
int16_t TextToTruncatedCount(std::string_view text);

// A money, rate or percentage figure: text to double, stored as float.
inline float TextToFigure(std::string_view text) { return static_cast<float>(TextToDouble(text)); }

// The first `n` characters of `text` (all of it when shorter).
inline std::string_view Prefix(std::string_view text, std::size_t n = kCheckChars) {
  return text.substr(0, n < text.size() ? n : text.size());
}

// Figures as a close check reads them: from the first 9 characters.
inline float CheckFigure(std::string_view text) { return TextToFigure(Prefix(text)); }
inline double CheckDouble(std::string_view text) { return TextToDouble(Prefix(text)); }
inline int16_t CheckCount(std::string_view text) { return TextToCount(Prefix(text)); }
inline int16_t CheckTruncatedCount(std::string_view text) {
  return TextToTruncatedCount(Prefix(text));
}

// Round to cents: format with "%.2f" and read the text back as a float.
float RoundToCents(float value);

// printf into a std::string (the report and list-box lines are made this way).
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace tb
