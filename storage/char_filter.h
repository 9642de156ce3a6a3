// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The character set of a filter validator, written as "0-9." or "0-9A-Za-z.":
// single characters and ranges. Says which characters an edit box admits.
#pragma once

#include <string_view>

namespace tb {

bool FilterAdmits(std::string_view filter, char c);
bool FilterAdmitsAll(std::string_view filter, std::string_view text);

}  // namespace tb
