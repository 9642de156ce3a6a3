// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "storage/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tb {

bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
  bytes.clear();
  // A look before the open keeps a device from being opened at all (opening
  // some has effects of its own); the look after it, on what was opened,
  // closes the gap in which the name could be swapped for a FIFO.
  struct stat before {};
  if (stat(path.c_str(), &before) != 0 || !S_ISREG(before.st_mode)) return false;
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat opened {};
  if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    close(fd);
    return false;
  }
  // The size is only a hint: a file may grow or shrink while it is read, and
  // some (under /proc) say 0 and still hold text.
  if (opened.st_size > 0)
    bytes.reserve(std::min(maxBytes, static_cast<std::size_t>(opened.st_size)));
  char chunk[8192];
  while (bytes.size() < maxBytes) {
    std::size_t want = std::min(sizeof chunk, maxBytes - bytes.size());
    ssize_t n = read(fd, chunk, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      close(fd);
      bytes.clear();
      return false;
    }
    if (n == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  close(fd);
  return true;
}

}  // namespace tb
