// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "cli/shown_text.h"

namespace tb {
namespace {

// The length of the whole UTF-8 character at `at` (2 to 4 bytes), or 0 where
// the bytes there are no such character: a lone or misplaced continuation
// byte, a sequence cut short, an overlong form, a surrogate, or a code point
// beyond U+10FFFF.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&text](std::size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
  };
  const unsigned lead = byte(at);
  std::size_t length = 0;
  unsigned low = 0x80, high = 0xbf;  // the bounds of the second byte
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;   // overlong
    if (lead == 0xed) high = 0x9f;  // surrogates
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;   // overlong
    if (lead == 0xf4) high = 0x8f;  // beyond U+10FFFF
  } else {
    return 0;
  }
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(at + i) < 0x80 || byte(at + i) > 0xbf) return 0;
  return length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xf];
}

}  // namespace

std::string Shown(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      if (byte < 0x20 || byte == 0x7f)
        AppendEscaped(out, byte);
      else if (byte == '\\')
        out += "\\\\";
      else
        out += static_cast<char>(byte);
      ++i;
      continue;
    }
    const std::size_t length = Utf8Length(text, i);
    // U+0080 to U+009F are C2 80 to C2 9F: a terminal may obey them (CSI is U+009B).
    const bool c1 = length == 2 && byte == 0xc2 && static_cast<unsigned char>(text[i + 1]) <= 0x9f;
    if (length == 0 || c1) {
      const std::size_t shown = length == 0 ? 1 : length;
      for (std::size_t k = 0; k < shown; ++k)
        AppendEscaped(out, static_cast<unsigned char>(text[i + k]));
      i += shown;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

std::string_view CharacterAt(std::string_view text, std::size_t at) {
  const std::size_t length = Utf8Length(text, at);
  return text.substr(at, length == 0 ? 1 : length);
}

}  // namespace tb
