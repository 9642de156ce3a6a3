// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Faults of the disk that the tests of writing make on purpose: a file size
// limit, under which a write fails part way, and a small file system of the
// process's own that is nearly full. Shared by the tests of replacing a file
// and the tests of every calculator's dialogs.
#pragma once

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace tb::test {

// Writes past `bytes` fail with "File too large" from now on, without the
// signal that would end the process; false when the limit cannot be set.
inline bool LimitFileSize(rlim_t bytes) {
  signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
  limit.rlim_cur = bytes;
  return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Lifts the limit again, as far as the hard limit allows.
inline void LiftFileSizeLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, SIG_DFL);
}

// Mounts a 64 KiB file system over the folder `here`, in a mount namespace
// of this process's own (gone with it), and enters it. False when it cannot
// be made here (it needs root).
inline bool MountSmallFileSystem(const std::string& here) {
  return unshare(CLONE_NEWNS) == 0 &&
         mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("tmpfs", here.c_str(), "tmpfs", 0, "size=64k,mode=0777") == 0 &&
         chdir(here.c_str()) == 0;
}

// Fills the working folder's file system but for a few KiB.
inline void FillFileSystem() {
  std::ofstream filler("filler", std::ios::binary);
  const std::string block(4096, 'f');
  for (int i = 0; i < 13; ++i) filler << block;
}

// Fills the working folder's file system to the last byte.
inline void FillFileSystemUp() {
  std::FILE* filler = std::fopen("filler", "wb");
  if (filler == nullptr) return;
  const std::string block(512, 'f');
  while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
         std::fflush(filler) == 0) {
  }
  while (std::fputc('f', filler) != EOF && std::fflush(filler) == 0) {
  }
  std::fclose(filler);
}

}  // namespace tb::test
