// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Reading a file that the user's working folder may hold under any name: only
// a regular file is read, opened so that nothing can make the open wait (a
// FIFO, a device), and only as far as the caller can use. It knows nothing of
// what the bytes mean.
#pragma once

#include <cstddef>
#include <string>

namespace tb {

// Reads at most `maxBytes` of the regular file `path` into `bytes`, opened without
// blocking; false for a missing file, a folder, a FIFO, a device, a link to one, or a
// read error (nothing is read from anything but a regular file).
bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes);

}  // namespace tb
