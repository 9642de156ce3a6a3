// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "storage/replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>

namespace tb {
namespace {

constexpr int kMaxLinks = 40;  // as many as the system follows in one name
constexpr char kTempPrefix[] = ".tb-";
constexpr int kTempLetters = 6;
static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool Fail(std::string* why, const char* what, const std::string& reason) {
  if (why) *why = std::string(what) + ": " + reason;
  return false;
}

bool Fail(std::string* why, const char* what, int err) {
  return Fail(why, what, std::strerror(err));
}

// A new file of a name of its own beside the target, as mkstemp makes one but
// with `mode`, so that the user's umask shapes a file made anew as it shapes
// one that mode "w" creates. Its name is short so that a long target name
// still fits.
int MakeTemporary(const std::string& folder, mode_t mode, std::string& temp) {
  std::random_device seed;
  std::mt19937 pick(seed());
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  for (int tries = 0; tries < 100; ++tries) {
    temp = folder + "/" + kTempPrefix;
    for (int i = 0; i < kTempLetters; ++i) temp += kLetters[letter(pick)];
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;  // errno is EEXIST
}

// Whether `name` is one that MakeTemporary gives: ".tb-" and six letters or
// digits, nothing more.
bool IsTemporaryName(const char* name) {
  const std::size_t prefix = sizeof kTempPrefix - 1;
  if (std::strncmp(name, kTempPrefix, prefix) != 0) return false;
  if (std::strlen(name) != prefix + kTempLetters) return false;
  for (const char* c = name + prefix; *c; ++c)
    if (std::strchr(kLetters, *c) == nullptr) return false;
  return true;
}

// The folder that a file is written in, held for the time of the write. A
// write holds the folder's lock shared, so that writes of several running
// programs go on side by side; a temporary file of the program's naming in
// a folder whose lock no one else holds belongs to a write that was killed
// (or lost its power) before its rename, and goes. The lock is the system's
// advisory lock on the open folder: it goes with the process that held it,
// however that process ended.
class Folder {
 public:
  explicit Folder(const std::string& path)
      : fd_(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    // Another write holds it alone only for as long as it takes to look
    // through the folder; a lock that stays taken longer is someone else's,
    // and the write goes on without it (and leaves the leftovers).
    for (int tries = 0; tries < 100; ++tries) {
      if (flock(fd_, LOCK_SH | LOCK_NB) == 0) {
        shared_ = true;
        return;
      }
      if (errno != EWOULDBLOCK && errno != EINTR) return;
      const timespec pause{0, 10 * 1000 * 1000};
      nanosleep(&pause, nullptr);
    }
  }
  ~Folder() {
    if (fd_ >= 0) close(fd_);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  // The folder's entries reach the disk, so that a rename just made is
  // still there after a power cut. Where the system cannot say (a folder it
  // cannot open), the rename stands as made: the new file is in place.
  void Flush() {
    if (fd_ >= 0) fsync(fd_);
  }

  // Removes the leftovers of killed writes: names of the program's own
  // temporary naming that are regular files of this user with no other
  // name, while no other write holds the folder.
  void RemoveLeftovers() {
    if (!shared_ || flock(fd_, LOCK_EX | LOCK_NB) != 0) return;
    const int listing = dup(fd_);
    DIR* dir = listing < 0 ? nullptr : fdopendir(listing);
    if (dir == nullptr) {
      if (listing >= 0) close(listing);
      return;
    }
    while (const dirent* e = readdir(dir)) {
      if (!IsTemporaryName(e->d_name)) continue;
      struct stat st {};
      if (fstatat(fd_, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
          st.st_uid == geteuid() && st.st_nlink == 1)
        unlinkat(fd_, e->d_name, 0);
    }
    closedir(dir);
  }

 private:
  int fd_;
  bool shared_ = false;
};

std::string FolderOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return path.substr(0, slash == 0 ? 1 : slash);
}

// The name that opening `path` would reach: links followed to their end, a
// missing end kept (opening for writing creates it). False after too many.
bool FollowLinks(std::string& path) {
  for (int hops = 0; hops < kMaxLinks; ++hops) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    char target[PATH_MAX];
    ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
    if (n < 0) return true;  // gone meanwhile: the name itself is written
    std::string to(target, static_cast<std::size_t>(n));
    path = to[0] == '/' ? to : FolderOf(path) + "/" + to;
  }
  return false;
}

bool WriteAll(int fd, const std::string& bytes, off_t at, int& err) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Mode "w" truncates and writes; the room is taken first where the file
// system can, so that a full disk refuses the write before the old bytes go.
bool WriteInPlace(int fd, off_t oldSize, const std::string& bytes, std::string* why) {
  if (!bytes.empty() && fallocate(fd, 0, 0, static_cast<off_t>(bytes.size())) != 0 &&
      errno != EOPNOTSUPP && errno != ENOSYS && errno != EINVAL && errno != EINTR) {
    int err = errno;
    // A refusal part way may have left the file longer; it gets its size back.
    if (ftruncate(fd, oldSize) != 0) err = errno;
    return Fail(why, "cannot write the file", err);
  }
  int err = 0;
  if (!WriteAll(fd, bytes, 0, err)) return Fail(why, "cannot write the file", err);
  if (ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || fdatasync(fd) != 0)
    return Fail(why, "cannot write the file", errno);
  return true;
}

// A folder that refuses a new entry for want of rights, as opposed to one
// that is full or broken, where writing in place would only lose the old file.
bool RefusedByRights(int err) { return err == EACCES || err == EPERM || err == EROFS; }

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* why) {
  std::string target = path;
  if (!FollowLinks(target)) return Fail(why, "cannot create the file", ELOOP);

  struct stat old {};
  const bool exists = lstat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return Fail(why, "cannot create the file", errno);
  if (exists && S_ISDIR(old.st_mode)) return Fail(why, "cannot create the file", "it is a folder");
  if (exists && !S_ISREG(old.st_mode))
    return Fail(why, "cannot create the file", "it is not a regular file");

  // The old file is opened for writing, not truncated, so that the system
  // decides as it would for mode "w" whether this user may write it (root
  // may write a file of mode 0444; nobody else may).
  int in_place = -1;
  if (exists) {
    in_place = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (in_place < 0) return Fail(why, "cannot write the file", errno);
    if (fstat(in_place, &old) != 0 || !S_ISREG(old.st_mode)) {
      close(in_place);
      return Fail(why, "cannot create the file", "it is not a regular file");
    }
  }
  auto finish_in_place = [&] {
    bool ok = WriteInPlace(in_place, old.st_size, bytes, why);
    if (close(in_place) != 0 && ok) ok = Fail(why, "cannot write the file", errno);
    return ok;
  };
  // A rename would part the file from its other names.
  if (exists && old.st_nlink > 1) return finish_in_place();

  // The temporary file stands beside the target, so the rename stays on one
  // file system. In place of an old file it starts private and takes the old
  // file's bits once it is the user's.
  Folder folder(FolderOf(target));
  std::string temp;
  int fd = MakeTemporary(FolderOf(target), exists ? 0600 : 0666, temp);
  if (fd < 0) {
    int err = errno;
    if (exists && RefusedByRights(err)) return finish_in_place();
    if (exists) close(in_place);
    return Fail(why, "cannot create the file", err);
  }
  auto discard = [&](const char* what, int err) {
    close(fd);
    unlink(temp.c_str());
    if (exists) close(in_place);
    return Fail(why, what, err);
  };
  if (exists) {
    struct stat made {};
    if (fstat(fd, &made) != 0) return discard("cannot create the file", errno);
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Another user's file stays that user's: as mode "w" would, write it.
      close(fd);
      unlink(temp.c_str());
      return finish_in_place();
    }
    if (fchmod(fd, old.st_mode & 0777) != 0) return discard("cannot create the file", errno);
  }
  int err = 0;
  if (!WriteAll(fd, bytes, 0, err)) return discard("cannot write the file", err);
  // The data reaches the disk before the name does, so that a crash after
  // the rename finds the whole new file.
  if (fdatasync(fd) != 0) return discard("cannot write the file", errno);
  if (close(fd) != 0) {
    err = errno;
    unlink(temp.c_str());
    if (exists) close(in_place);
    return Fail(why, "cannot write the file", err);
  }
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    err = errno;
    unlink(temp.c_str());
    if (exists) close(in_place);
    return Fail(why, "cannot replace the file", err);
  }
  if (exists) close(in_place);
  folder.Flush();
  folder.RemoveLeftovers();
  return true;
}

}  // namespace tb
