// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// A user's text as the command line's messages show it: a name, a flag or a
// box text typed on the command line reaches the terminal only as characters
// that it prints, never as a sequence that the terminal obeys.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tb {

// `text` with every byte that a terminal could take for a command written
// as "\x1b": the control characters (line ends and tabs among them), DEL,
// the C1 controls (U+0080 to U+009F, byte by byte) and every byte that is no
// part of a whole UTF-8 character. A backslash is shown as "\\", so that an
// escape cannot be told for a typed one. Other characters stay as they are.
std::string Shown(std::string_view text);

// The character of `text` that starts at byte `at`: its whole UTF-8
// sequence, or the one byte where there is none.
std::string_view CharacterAt(std::string_view text, std::size_t at);

}  // namespace tb
