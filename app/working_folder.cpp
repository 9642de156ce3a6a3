#include "app/working_folder.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "shell/help_text.h"
#include "storage/bounded_read.h"
#include "storage/input_form.h"

namespace tb {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInstalledSum = ".readme.txt.installed";
constexpr std::size_t kSumBytes = 64;  // SHA-256 in hexadecimal

std::string Sum(const std::string& bytes) {
  return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
      .toHex()
      .toStdString();
}

// A folder's path without a trailing separator, "/" kept.
std::string Plain(const std::string& path) {
  std::string p = fs::path(path).lexically_normal().string();
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

bool SameFolder(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  if (Plain(a) == Plain(b)) return true;
  std::error_code ec;
  return fs::equivalent(a, b, ec);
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
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) return false;

  std::string installed;
  if (installedHelp.empty() || !ReadRegularFile(installedHelp, kHelpTextBytes, installed))
    return true;
  const std::string help = folder + "/" + kHelpFile;
  const std::string sumFile = folder + "/" + kInstalledSum;

  bool replace = false;
  if (!fs::exists(fs::symlink_status(help, ec))) {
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
  std::error_code ec;
  for (const std::string& c : candidates)
    if (fs::is_regular_file(c, ec)) return Plain(c);
  return "";
}

std::string EnterWorkingFolder(const std::string& installedHelp) {
  std::error_code ec;
  const std::string current = fs::current_path(ec).string();
  const char* home = std::getenv("HOME");
  if (ec) return current;
  const std::string folder = UserWorkingFolder(std::getenv("XDG_DATA_HOME"), home);
  if (folder.empty()) return current;
  // Started in the per-user folder itself: it is prepared as well.
  if (SameFolder(current, folder)) {
    PrepareUserFolder(folder, installedHelp);
    return current;
  }
  if (!StartedFromMenu(current, home ? home : "") || !PrepareUserFolder(folder, installedHelp))
    return current;
  fs::current_path(folder, ec);
  return ec ? current : folder;
}

}  // namespace tb
