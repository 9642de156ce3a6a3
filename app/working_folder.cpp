// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "app/working_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "shell/help_text.h"
#include "storage/bounded_read.h"
#include "storage/input_form.h"

namespace tb {
namespace {

constexpr const char* kInstalledSum = ".readme.txt.installed";
constexpr std::size_t kSumBytes = 64;  // SHA-256 in hexadecimal

std::string Sum(const std::string& bytes) {
  return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
      .toHex()
      .toStdString();
}

// A folder's path without a trailing separator, "/" kept, its "." and
// doubled separators dropped and each "name/.." taken away by the letters
// alone, symbolic links not followed. The start-up path works with plain
// system calls: the C++ library's file-system code would add its pages to
// every start.
std::string Plain(const std::string& path) {
  if (path.empty()) return path;
  const bool absolute = path[0] == '/';
  std::vector<std::string> parts;
  for (std::size_t at = 0; at <= path.size();) {
    std::size_t end = path.find('/', at);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(at, end - at);
    at = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == ".." && !parts.empty() && parts.back() != "..") {
      parts.pop_back();
    } else if (part == ".." && absolute) {
      // Above the root is the root.
    } else {
      parts.push_back(std::move(part));
    }
  }
  std::string p = absolute ? "/" : "";
  for (std::size_t i = 0; i < parts.size(); ++i) p += (i ? "/" : "") + parts[i];
  return p.empty() ? "." : p;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

bool SameFolder(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  if (Plain(a) == Plain(b)) return true;
  return SameFile(a, b);
}

bool IsKind(const std::string& path, mode_t kind) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

// Makes `folder` and every missing folder above it.
void MakeFolders(const std::string& folder) {
  for (std::size_t at = 1; at <= folder.size(); ++at) {
    if (at < folder.size() && folder[at] != '/') continue;
    const std::string prefix = folder.substr(0, at);
    if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return;
  }
}

// The process's current folder; "" when it cannot be told.
std::string CurrentFolder() {
  std::vector<char> buffer(256);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE || buffer.size() > (1u << 20)) return "";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

}  // namespace

std::string UserWorkingFolder(const char* xdgDataHome, const char* home) {
  // An XDG_DATA_HOME that is not an absolute path is ignored, as desktops do.
  if (xdgDataHome && xdgDataHome[0] == '/') return Plain(xdgDataHome) + "/tallybrook";
  if (home && home[0] == '/') return Plain(home) + "/.local/share/tallybrook";
  return "";
}

bool StartedFromMenu(const std::string& current, const std::string& home) {
  return SameFolder(current, "/") || SameFolder(current, home);
}

bool PrepareUserFolder(const std::string& folder, const std::string& installedHelp) {
  MakeFolders(folder);
  if (!IsKind(folder, S_IFDIR)) return false;

  std::string installed;
  if (installedHelp.empty() || !ReadRegularFile(installedHelp, kHelpTextBytes, installed))
    return true;
  const std::string help = folder + "/" + kHelpFile;
  const std::string sumFile = folder + "/" + kInstalledSum;

  bool replace = false;
  struct stat st;
  if (::lstat(help.c_str(), &st) != 0) {
    replace = true;
  } else {
    std::string current, sum;
    if (!ReadRegularFile(help, kHelpTextBytes, current)) return true;  // not ours to touch
    if (current == installed) {
      // Already the installed text: only make sure the checksum says so.
      if (!ReadRegularFile(sumFile, kSumBytes, sum) || sum != Sum(installed))
        ReplaceFile(sumFile, Sum(installed));
      return true;
    }
    // Replace only the copy this program put there, unchanged since.
    replace = ReadRegularFile(sumFile, kSumBytes, sum) && sum == Sum(current);
  }
  if (replace && ReplaceFile(help, installed)) ReplaceFile(sumFile, Sum(installed));
  return true;
}

std::string InstalledHelpText(const std::string& programDir) {
  const std::string candidates[] = {programDir + "/../share/tallybrook/" + kHelpFile,
                                    programDir + "/" + kHelpFile};
  for (const std::string& c : candidates)
    if (IsKind(c, S_IFREG)) return Plain(c);
  return "";
}

std::string EnterWorkingFolder(const std::string& installedHelp) {
  const std::string current = CurrentFolder();
  const char* home = std::getenv("HOME");
  if (current.empty()) return current;
  const std::string folder = UserWorkingFolder(std::getenv("XDG_DATA_HOME"), home);
  if (folder.empty()) return current;
  // Started in the per-user folder itself: it is prepared as well.
  if (SameFolder(current, folder)) {
    PrepareUserFolder(folder, installedHelp);
    return current;
  }
  if (!StartedFromMenu(current, home ? home : "") || !PrepareUserFolder(folder, installedHelp))
    return current;
  return ::chdir(folder.c_str()) == 0 ? folder : current;
}

}  // namespace tb
