// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Writing a whole file so that it keeps what opening it for writing (mode
// "w") would keep: its permission bits, its owner, its other names and the
// link that leads to it, while a failure part way (a full disk, a file size
// limit) leaves the old file whole and no temporary file behind. A write
// killed between its bytes and its rename leaves its temporary file
// (".tb-" and six letters); the next write that renames in that folder
// removes it. It writes only regular files; it knows nothing of what the
// bytes mean.
#pragma once

#include <string>

namespace tb {

// Replaces the file `path` with `bytes`: through a temporary file beside it,
// flushed to disk and renamed over it (then the folder flushed, and the
// leftovers of killed writes in it removed), or, where the folder takes no
// new file (or the file has other names, or an owner the temporary file
// cannot be given), written in place. A link is followed, as opening would follow it.
// A file the user cannot write, a folder and anything but a regular file are
// left as they are. On failure returns false and, when `why` is given, says
// why ("cannot create the file: it is a folder").
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* why = nullptr);

}  // namespace tb
