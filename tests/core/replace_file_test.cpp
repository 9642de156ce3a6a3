// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Writing a stored file or a report over whatever the working folder holds
// under its name: what stays, what is replaced, and what is said, for each
// kind of name a user's folder may hold. Each case runs in a child process
// with its own folder, as the user (nobody, when the tests run as root) or as
// root, so that a write that hangs fails its case instead of the run.
#include "storage/replace_file.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "core/file_faults.h"
#include "storage/input_form.h"

namespace tb {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr int kCaseSeconds = 10;
constexpr char kName[] = "report.txt";

enum class Fault {
  None,
  FileSizeLimit,   // writes past 16 KiB fail: the first part lands, the rest does not
  FullFileSystem,  // a 64 KiB file system of its own, nearly full
};

enum class Bytes { New, Old, None };

// What a case leaves: what the write said, and what the folder then holds.
struct Outcome {
  bool ok = false;
  std::string why;
  std::string nameKind;  // what the written name now is
  std::string bytes;     // of the file looked at
  unsigned mode = 0;     // its permission bits
  unsigned uid = 0, gid = 0;
  std::string listing;  // the folder's names, sorted, one a line
  bool reads = false;
  std::string readText;  // the first field after the reading
};

struct Case {
  const char* what;
  std::function<void()> prepare;  // in the case's folder, as the writer
  std::string name = kName;       // the name written
  Fault fault = Fault::None;
  // Expected:
  bool ok;
  const char* why;  // "" when written
  const char* nameKind;
  const char* look;  // the file whose bytes and mode are checked
  Bytes bytes;
  unsigned mode;
  std::string listing;
  bool reads;  // whether the name is then read as a stored file
};

const std::string kOld = "old figures\n";
const std::string kNew = "new figures\n";
const std::string kBigLine = "77777777777777";
constexpr int kBigLines = 3300;  // about 48 KiB: more than a fault lets through

// What a case writes, the same bytes by either route: a report's bytes, or a
// stored file of one text line per line of its form.
struct Writing {
  std::string text;
  int lines;
  std::string All() const {
    std::string bytes;
    for (int i = 0; i < lines; ++i) bytes += text + "\n";
    return bytes;
  }
};
Writing WritingFor(Fault fault) {
  if (fault == Fault::None) return {"new figures", 1};
  return {kBigLine, kBigLines};
}

std::string Describe(const std::string& bytes, const std::string& written) {
  if (bytes == written) return "the new bytes";
  if (bytes == kOld) return "the old bytes";
  if (bytes.empty()) return "no bytes";
  return "other bytes (" + std::to_string(bytes.size()) + ")";
}

void Put(const char* name, const std::string& bytes, mode_t mode) {
  std::ofstream(name, std::ios::binary) << bytes;
  chmod(name, mode);
}

std::string KindOf(const std::string& name) {
  struct stat st {};
  if (lstat(name.c_str(), &st) != 0) return "missing";
  if (S_ISLNK(st.st_mode)) return "link";
  if (S_ISDIR(st.st_mode)) return "folder";
  if (S_ISFIFO(st.st_mode)) return "fifo";
  if (S_ISREG(st.st_mode)) return "file";
  return "other";
}

// Reads a file whatever its mode says (an owner may lend itself the right).
std::string ReadAnyway(const char* name) {
  struct stat st {};
  if (lstat(name, &st) != 0 || !S_ISREG(st.st_mode)) return "";
  chmod(name, st.st_mode | S_IRUSR);
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  chmod(name, st.st_mode);
  return s.str();
}

void Send(int fd, const std::string& text) {
  std::string framed = std::to_string(text.size()) + "\n" + text;
  const char* p = framed.data();
  std::size_t left = framed.size();
  while (left > 0) {
    ssize_t n = write(fd, p, left);
    if (n <= 0) _exit(3);
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

bool Take(std::string& in, std::string& out) {
  std::size_t eol = in.find('\n');
  if (eol == std::string::npos) return false;
  std::size_t len = std::stoul(in.substr(0, eol));
  if (in.size() < eol + 1 + len) return false;
  out = in.substr(eol + 1, len);
  in.erase(0, eol + 1 + len);
  return true;
}

// The fault, made in the child before it drops its rights. False when it
// cannot be made here.
bool MakeFault(Fault fault, const std::string& here) {
  if (fault == Fault::FileSizeLimit) return test::LimitFileSize(16 * 1024);
  if (fault == Fault::FullFileSystem) return test::MountSmallFileSystem(here);
  return true;
}

// A form with one box and a text line for each line written.
InputForm StoredForm(const std::string& name, const Writing& writing) {
  InputForm form{name.c_str(), {{101, "Name:", "0-9A-Za-z", kLongLimit, "name"}}, {}, {}};
  form.lines.assign(static_cast<std::size_t>(writing.lines), {0, FigureKind::Text});
  return form;
}

enum class Writer { User, Root };
enum class Route { Report, StoredFile };

// Runs one case in a child: returns false (with a note in `skipped`) when the
// case's fault cannot be made here.
bool RunCase(const fs::path& dir, const Case& c, Writer writer, Route route, Outcome& out,
             std::string& skipped) {
  fs::create_directories(dir);
  const bool dropRights = writer == Writer::User && geteuid() == 0;
  if (dropRights) chown(dir.c_str(), kNobody, kNobody);
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    umask(022);
    if (chdir(dir.c_str()) != 0) _exit(2);
    if (!MakeFault(c.fault, dir.string())) {
      Send(pipeFds[1], "skip");
      _exit(0);
    }
    if (c.fault == Fault::FullFileSystem && dropRights) chown(".", kNobody, kNobody);
    // The effective ids only, so that the folder can be looked at afterwards
    // with every right.
    if (dropRights &&
        (setgroups(0, nullptr) != 0 || setegid(kNobody) != 0 || seteuid(kNobody) != 0))
      _exit(2);
    if (c.fault == Fault::FullFileSystem) test::FillFileSystem();
    c.prepare();
    const Writing writing = WritingFor(c.fault);
    std::string why;
    bool ok = false;
    if (route == Route::Report) {
      ok = ReplaceFile(c.name, writing.All(), &why);
    } else {
      ok = StoreInputs(StoredForm(c.name, writing), {writing.text});
    }
    // Read back, as the writer, as a stored file.
    std::vector<std::string> texts{"kept"};
    const bool reads = LoadStoredInputs(StoredForm(c.name, writing), texts);
    if (dropRights && seteuid(0) != 0) _exit(2);
    Send(pipeFds[1], "ran");
    Send(pipeFds[1], reads ? "1" : "0");
    Send(pipeFds[1], texts[0]);
    Send(pipeFds[1], ok ? "1" : "0");
    Send(pipeFds[1], why);
    Send(pipeFds[1], KindOf(c.name));
    Send(pipeFds[1], ReadAnyway(c.look));
    struct stat st {};
    lstat(c.look, &st);
    Send(pipeFds[1], std::to_string(st.st_mode & 07777));
    Send(pipeFds[1], std::to_string(st.st_uid) + " " + std::to_string(st.st_gid));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    std::string listing;
    for (const auto& n : names) listing += n + "\n";
    Send(pipeFds[1], listing);
    _exit(0);
  }
  close(pipeFds[1]);
  std::string got;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kCaseSeconds);
  for (;;) {
    pollfd p{pipeFds[0], POLLIN, 0};
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) {
      kill(child, SIGKILL);
      got = "hung";
      break;
    }
    char chunk[65536];
    ssize_t n = read(pipeFds[0], chunk, sizeof chunk);
    if (n <= 0) break;
    got.append(chunk, static_cast<std::size_t>(n));
  }
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  std::string field;
  if (!Take(got, field) || field == "hung") {
    ADD_FAILURE() << c.what << ": the write hangs or the case broke off";
    return false;
  }
  if (field == "skip") {
    skipped += std::string(c.what) + ": cannot be made here (needs root for a mount)\n";
    return false;
  }
  std::string text;
  Take(got, text);
  out.reads = text == "1";
  Take(got, out.readText);
  Take(got, text);
  out.ok = text == "1";
  Take(got, out.why);
  Take(got, out.nameKind);
  Take(got, out.bytes);
  Take(got, text);
  out.mode = static_cast<unsigned>(std::stoul(text));
  Take(got, text);
  std::istringstream ids(text);
  ids >> out.uid >> out.gid;
  Take(got, out.listing);
  return true;
}

class ReplacingAFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tb-replace-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    fs::permissions(dir_, fs::perms::all);  // the user's folders lie inside
  }
  void TearDown() override {
    // Read-only folders first get their rights back, so that they can go.
    for (const auto& e : fs::recursive_directory_iterator(dir_))
      if (e.symlink_status().type() == fs::file_type::directory)
        fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }

  void Run(const std::vector<Case>& cases, Writer writer) {
    std::string skipped;
    int n = 0;
    for (Route route : {Route::Report, Route::StoredFile}) {
      for (const auto& c : cases) {
        const char* routeName = route == Route::Report ? "report" : "stored file";
        SCOPED_TRACE(std::string(c.what) + " (" + routeName + ")");
        Outcome out;
        if (!RunCase(dir_ / std::to_string(n++), c, writer, route, out, skipped)) continue;
        EXPECT_EQ(out.ok, c.ok);
        if (route == Route::Report) {
          EXPECT_EQ(out.why, c.why);
        }
        EXPECT_EQ(out.nameKind, c.nameKind);
        const std::string written = WritingFor(c.fault).All();
        const std::string expected = c.bytes == Bytes::New   ? written
                                     : c.bytes == Bytes::Old ? kOld
                                                             : "";
        EXPECT_EQ(Describe(out.bytes, written), Describe(expected, written));
        EXPECT_EQ(out.mode, c.mode) << std::oct << out.mode;
        EXPECT_EQ(out.listing, c.listing) << "no temporary file is left behind";
        EXPECT_EQ(out.reads, c.reads);
        EXPECT_EQ(out.readText, !c.reads                ? "kept"
                                : c.bytes == Bytes::New ? WritingFor(c.fault).text
                                                        : "old figures");
        if (writer == Writer::User && geteuid() == 0 && out.nameKind == "file") {
          EXPECT_EQ(out.uid, kNobody);
        }
      }
    }
    if (!skipped.empty()) std::printf("Skipped here:\n%s", skipped.c_str());
  }

  fs::path dir_;
};

void ReadOnlyFolder() { chmod(".", 0555); }

TEST_F(ReplacingAFile, EveryKindOfNameTheFolderMayHold) {
  const std::vector<Case> cases = {
      {"a new file", [] {}, kName, Fault::None, true, "", "file", kName, Bytes::New, 0644,
       "report.txt\n", true},
      {"a new file under a private umask", [] { umask(077); }, kName, Fault::None, true, "", "file",
       kName, Bytes::New, 0600, "report.txt\n", true},
      {"a 0600 file keeps 0600", [] { Put(kName, kOld, 0600); }, kName, Fault::None, true, "",
       "file", kName, Bytes::New, 0600, "report.txt\n", true},
      {"a 0664 file keeps 0664", [] { Put(kName, kOld, 0664); }, kName, Fault::None, true, "",
       "file", kName, Bytes::New, 0664, "report.txt\n", true},
      {"a 0444 file is kept", [] { Put(kName, kOld, 0444); }, kName, Fault::None, false,
       "cannot write the file: Permission denied", "file", kName, Bytes::Old, 0444, "report.txt\n",
       true},
      {"a 0000 file is kept", [] { Put(kName, kOld, 0000); }, kName, Fault::None, false,
       "cannot write the file: Permission denied", "file", kName, Bytes::Old, 0000, "report.txt\n",
       false},
      {"a read-only folder with a writable file is written in place",
       [] {
         Put(kName, kOld, 0640);
         ReadOnlyFolder();
       },
       kName, Fault::None, true, "", "file", kName, Bytes::New, 0640, "report.txt\n", true},
      {"a read-only folder with a 0444 file",
       [] {
         Put(kName, kOld, 0444);
         ReadOnlyFolder();
       },
       kName, Fault::None, false, "cannot write the file: Permission denied", "file", kName,
       Bytes::Old, 0444, "report.txt\n", true},
      {"a read-only folder without the file", ReadOnlyFolder, kName, Fault::None, false,
       "cannot create the file: Permission denied", "missing", kName, Bytes::None, 0, "", false},
      {"a file with a second name is written in place, under both",
       [] {
         Put("other.txt", kOld, 0600);
         link("other.txt", kName);
       },
       kName, Fault::None, true, "", "file", "other.txt", Bytes::New, 0600,
       "other.txt\nreport.txt\n", true},
      {"a link to a file replaces the file and keeps the link",
       [] {
         Put("real.txt", kOld, 0640);
         symlink("real.txt", kName);
       },
       kName, Fault::None, true, "", "link", "real.txt", Bytes::New, 0640, "real.txt\nreport.txt\n",
       true},
      {"a link to no file makes the file it names", [] { symlink("made.txt", kName); }, kName,
       Fault::None, true, "", "link", "made.txt", Bytes::New, 0644, "made.txt\nreport.txt\n", true},
      // Names that are no regular file are left as they are.
      {"a folder", [] { mkdir(kName, 0755); }, kName, Fault::None, false,
       "cannot create the file: it is a folder", "folder", kName, Bytes::None, 0755, "report.txt\n",
       false},
      {"the folder itself", [] {}, ".", Fault::None, false,
       "cannot create the file: it is a folder", "folder", kName, Bytes::None, 0, "", false},
      {"the folder above", [] {}, "..", Fault::None, false,
       "cannot create the file: it is a folder", "folder", kName, Bytes::None, 0, "", false},
      {"a FIFO", [] { mkfifo(kName, 0644); }, kName, Fault::None, false,
       "cannot create the file: it is not a regular file", "fifo", kName, Bytes::None, 0644,
       "report.txt\n", false},
      {"a link to /dev/zero", [] { symlink("/dev/zero", kName); }, kName, Fault::None, false,
       "cannot create the file: it is not a regular file", "link", kName, Bytes::None, 0777,
       "report.txt\n", false},
      {"a link to a FIFO",
       [] {
         mkfifo("fifo", 0600);
         symlink("fifo", kName);
       },
       kName, Fault::None, false, "cannot create the file: it is not a regular file", "link",
       "fifo", Bytes::None, 0600, "fifo\nreport.txt\n", false},
      {"a link to itself", [] { symlink(kName, kName); }, kName, Fault::None, false,
       "cannot create the file: Too many levels of symbolic links", "link", kName, Bytes::None,
       0777, "report.txt\n", false},
      // A write that fails part way keeps the old file whole.
      {"the file size limit", [] { Put(kName, kOld, 0600); }, kName, Fault::FileSizeLimit, false,
       "cannot write the file: File too large", "file", kName, Bytes::Old, 0600, "report.txt\n",
       true},
      {"the file size limit, no old file", [] {}, kName, Fault::FileSizeLimit, false,
       "cannot write the file: File too large", "missing", kName, Bytes::None, 0, "", false},
      {"the file size limit, in place",
       [] {
         Put(kName, kOld, 0600);
         ReadOnlyFolder();
       },
       kName, Fault::FileSizeLimit, false, "cannot write the file: File too large", "file", kName,
       Bytes::Old, 0600, "report.txt\n", true},
      {"a full file system", [] { Put(kName, kOld, 0600); }, kName, Fault::FullFileSystem, false,
       "cannot write the file: No space left on device", "file", kName, Bytes::Old, 0600,
       "filler\nreport.txt\n", true},
      {"a full file system, in place",
       [] {
         Put(kName, kOld, 0600);
         ReadOnlyFolder();
       },
       kName, Fault::FullFileSystem, false, "cannot write the file: No space left on device",
       "file", kName, Bytes::Old, 0600, "filler\nreport.txt\n", true},
  };
  Run(cases, Writer::User);
}

TEST_F(ReplacingAFile, RootWritesWhatModeWWouldLetItWrite) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may write a 0444 file; the tests run as a user";
  const std::vector<Case> cases = {
      {"a 0444 file is replaced and stays 0444", [] { Put(kName, kOld, 0444); }, kName, Fault::None,
       true, "", "file", kName, Bytes::New, 0444, "report.txt\n", true},
      {"a 0000 file is replaced and stays 0000", [] { Put(kName, kOld, 0000); }, kName, Fault::None,
       true, "", "file", kName, Bytes::New, 0000, "report.txt\n", true},
      {"a read-only folder",
       [] {
         Put(kName, kOld, 0600);
         ReadOnlyFolder();
       },
       kName, Fault::None, true, "", "file", kName, Bytes::New, 0600, "report.txt\n", true},
  };
  Run(cases, Writer::Root);
}

TEST_F(ReplacingAFile, AnotherUsersFileStaysThatUsers) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may write another user's file";
  const Case nobodys{"nobody's file",
                     [] {
                       Put(kName, kOld, 0640);
                       chown(kName, kNobody, kNobody);
                     },
                     kName,
                     Fault::None,
                     true,
                     "",
                     "file",
                     kName,
                     Bytes::New,
                     0640,
                     "report.txt\n",
                     true};
  Outcome out;
  std::string skipped;
  ASSERT_TRUE(RunCase(dir_ / "0", nobodys, Writer::Root, Route::Report, out, skipped));
  EXPECT_TRUE(out.ok) << out.why;
  EXPECT_EQ(out.bytes, kNew);
  EXPECT_EQ(out.mode, 0640u);
  EXPECT_EQ(out.uid, kNobody);
  EXPECT_EQ(out.gid, kNobody);
}

// A save stopped at its rename, as a save is between its write and its
// rename when it is killed: the rename traps (SIGSYS), and the save waits
// there, its temporary file written, until it is killed.
int g_stoppedPipe = -1;

void StopAtRename(int) {
  const char said = 's';
  if (write(g_stoppedPipe, &said, 1) != 1) _exit(3);
  for (;;) pause();
}

bool TrapRenames() {
  std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
  for (long call : {
#ifdef __NR_rename
           static_cast<long>(__NR_rename),
#endif
           static_cast<long>(__NR_renameat), static_cast<long>(__NR_renameat2)}) {
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(call), 0, 1));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Starts a save of `bytes` to `name` in `dir` that stops at its rename;
// returns its process once its temporary file is written (0 when it broke).
pid_t StartSaveStoppedAtRename(const fs::path& dir, const std::string& name,
                               const std::string& bytes) {
  int said[2];
  if (pipe(said) != 0) return 0;
  const pid_t save = fork();
  if (save == 0) {
    close(said[0]);
    g_stoppedPipe = said[1];
    signal(SIGSYS, StopAtRename);
    if (chdir(dir.c_str()) != 0 || !TrapRenames()) _exit(2);
    ReplaceFile(name, bytes);
    _exit(4);  // the rename went through
  }
  close(said[1]);
  pollfd p{said[0], POLLIN, 0};
  char got = 0;
  const bool stopped = poll(&p, 1, kCaseSeconds * 1000) == 1 && read(said[0], &got, 1) == 1;
  close(said[0]);
  if (!stopped) {
    kill(save, SIGKILL);
    waitpid(save, nullptr, 0);
    return 0;
  }
  return save;
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A save killed between its write and its rename leaves its temporary file,
// with the whole new report in it; the next write in that folder removes it,
// and only it: not a name that merely looks like one, not a folder, a link,
// a file with a second name or another user's file, and not the temporary
// file of a save that is running at that moment.
TEST_F(ReplacingAFile, ALeftoverOfAKilledSaveGoesAtTheNextWrite) {
  const fs::path dir = dir_ / "folder";
  fs::create_directories(dir);
  std::ofstream(dir / kName) << kOld;
  const std::vector<std::string> lookalikes = {".tb-ABC", ".tb-ABCDEFG", ".tb-AB_DEF",
                                               "x.tb-ABCDEF", ".tb-ABCDEF.txt"};
  for (const std::string& n : lookalikes) std::ofstream(dir / n) << "kept";
  fs::create_directory(dir / ".tb-Folder");
  fs::create_symlink(kName, dir / ".tb-Linked");
  std::ofstream(dir / ".tb-second") << "two names";
  fs::create_hard_link(dir / ".tb-second", dir / ".tb-Second");
  std::vector<std::string> kept = Names(dir);
  if (geteuid() == 0) {
    std::ofstream(dir / ".tb-Nobody") << "nobody's";
    chown((dir / ".tb-Nobody").c_str(), kNobody, kNobody);
    kept = Names(dir);
  }

  const std::string report(20000, 'r');
  // Killed however the test ends.
  struct Save {
    pid_t pid;
    ~Save() {
      if (pid > 0 && kill(pid, SIGKILL) == 0) waitpid(pid, nullptr, 0);
    }
  } save{StartSaveStoppedAtRename(dir, kName, report)};
  ASSERT_NE(save.pid, 0) << "the save did not reach its rename";
  std::vector<std::string> made;
  const std::vector<std::string> now = Names(dir);
  std::set_difference(now.begin(), now.end(), kept.begin(), kept.end(), std::back_inserter(made));
  ASSERT_EQ(made.size(), 1u) << "the save has written its temporary file";
  const std::string temporary = made[0];

  // Another write while that save runs: its temporary file stays.
  ASSERT_TRUE(ReplaceFile((dir / "other.txt").string(), kNew));
  EXPECT_TRUE(fs::exists(dir / temporary)) << "the running save's file was taken from it";

  // Killed, the save leaves its temporary file, the new report whole.
  ASSERT_EQ(kill(save.pid, SIGKILL), 0);
  int status = 0;
  waitpid(save.pid, &status, 0);
  save.pid = 0;
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_TRUE(ReadAnyway((dir / temporary).c_str()) == report) << "it holds the new report whole";
  EXPECT_EQ(ReadAnyway((dir / kName).c_str()), kOld);

  // The next write in that folder removes it, and nothing else.
  ASSERT_TRUE(ReplaceFile((dir / "other.txt").string(), kNew));
  kept.push_back("other.txt");
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Names(dir), kept);
}

}  // namespace
}  // namespace tb
