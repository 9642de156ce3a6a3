// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The working folder: which folder a start works in, and the per-user folder
// that a start from the menu creates and gives the installed help text, kept
// up to date unless the user changed it.
#include "app/working_folder.h"

#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "gui/test_support.h"

namespace tb {
namespace {

namespace fs = std::filesystem;
using test::FileText;
using test::WriteFile;

// An empty XDG_DATA_HOME or a relative one counts as unset and the home folder takes over. The
// folder comes back tidied: "/data/old/../new" gives "/data/new/tallybrook". With neither variable
// usable the result is "", not a relative path.
TEST(WorkingFolder, TheUserFolderFollowsXdgDataHomeOrTheHomeFolder) {
  const struct {
    const char* xdg;
    const char* home;
    std::string folder;
  } cases[] = {
      {"/data", "/home/ann", "/data/tallybrook"},
      {"/data/", "/home/ann", "/data/tallybrook"},
      {nullptr, "/home/ann", "/home/ann/.local/share/tallybrook"},
      {"", "/home/ann/", "/home/ann/.local/share/tallybrook"},
      {"relative/data", "/home/ann", "/home/ann/.local/share/tallybrook"},
      {"/data/./x//", "/home/ann", "/data/x/tallybrook"},
      {"/data/old/../new", "/home/ann", "/data/new/tallybrook"},
      {nullptr, "//home//ann/./", "/home/ann/.local/share/tallybrook"},
      {nullptr, nullptr, ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    // A null pointer stands for an unset variable and cannot go into a std::string, so the trace
    // spells it out.
    SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    EXPECT_EQ(UserWorkingFolder(c.xdg, c.home), c.folder);
  }
}

// The two paths are compared after tidying, so "/home/bob/../ann" matches "/home/ann". The root
// counts even when the home is unknown, while a folder above or below the home does not.
TEST(WorkingFolder, AStartInTheHomeOrRootFolderIsAStartFromTheMenu) {
  const struct {
    std::string current, home;
    bool menu;
  } cases[] = {
      {"/home/ann", "/home/ann", true},
      {"/home/ann/", "/home/ann", true},
      {"/home/./ann//", "/home/ann", true},
      {"/home/bob/../ann", "/home/ann", true},
      {"/", "/home/ann", true},
      {"/", "", true},
      {"/home/ann/accounts", "/home/ann", false},
      {"/home", "/home/ann", false},
      {"/tmp", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current + " in " + c.home);
    EXPECT_EQ(StartedFromMenu(c.current, c.home), c.menu);
  }
}

// Member order matters: `installed` and `folder` are initialised through Path(), which reads
// `dir`, so `dir` has to stay declared first. Each test gets a fresh temporary tree, removed with
// the fixture.
class UserFolder : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const {
    return (dir.path() + "/" + name.c_str()).toStdString();
  }
  // Calling this again overwrites the text, which is how a test plays the arrival of a newer
  // edition. The folders come first because an output stream does not create them.
  void Install(const std::string& text) {
    fs::create_directories(Path("prefix/share/tallybrook"));
    WriteFile(installed, text);
  }
  // A missing file reads as "", so comparing with a non-empty text also proves that the file
  // exists.
  std::string Help() const { return FileText(folder + "/readme.txt"); }

  QTemporaryDir dir;
  std::string installed = Path("prefix/share/tallybrook/readme.txt");
  // Neither this folder nor its parent "data" exists at first, so preparing it has to create both
  // levels.
  std::string folder = Path("data/tallybrook");
};

TEST_F(UserFolder, TheFirstStartCreatesTheFolderWithTheHelpText) {
  Install("help, first edition\n");
  ASSERT_FALSE(fs::exists(folder));
  EXPECT_TRUE(PrepareUserFolder(folder, installed));
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(Help(), "help, first edition\n");
}

TEST_F(UserFolder, ANewerInstalledHelpTextReplacesTheCopyTheUserLeftAlone) {
  Install("help, first edition\n");
  PrepareUserFolder(folder, installed);
  Install("help, second edition\n");
  PrepareUserFolder(folder, installed);
  EXPECT_EQ(Help(), "help, second edition\n");
  // The third edition shows that a copy replaced once still counts as untouched; remembering only
  // the first edition's text would pass the second step and fail here.
  Install("help, third edition\n");
  PrepareUserFolder(folder, installed);
  EXPECT_EQ(Help(), "help, third edition\n");
}

TEST_F(UserFolder, AHelpTextTheUserChangedIsKept) {
  Install("help, first edition\n");
  PrepareUserFolder(folder, installed);
  WriteFile(folder + "/readme.txt", "my own notes\n");
  Install("help, second edition\n");
  PrepareUserFolder(folder, installed);
  EXPECT_EQ(Help(), "my own notes\n");
}

// Unlike a changed copy, this text was there before any preparation had run.
TEST_F(UserFolder, AHelpTextThatWasThereBeforeIsKept) {
  fs::create_directories(folder);
  WriteFile(folder + "/readme.txt", "someone else's readme\n");
  Install("help\n");
  PrepareUserFolder(folder, installed);
  EXPECT_EQ(Help(), "someone else's readme\n");
}

TEST_F(UserFolder, ADeletedHelpTextComesBackAtTheNextStart) {
  Install("help\n");
  PrepareUserFolder(folder, installed);
  fs::remove(folder + "/readme.txt");
  PrepareUserFolder(folder, installed);
  EXPECT_EQ(Help(), "help\n");
}

// Opening a FIFO for reading blocks until a writer appears, and none does here, so a plain read
// would hang the test. For the same reason Help() must not be called in it.
TEST_F(UserFolder, AHelpFileThatIsAFifoIsNeitherWaitedOnNorReplaced) {
  Install("help\n");
  fs::create_directories(folder);
  ASSERT_EQ(::mkfifo((folder + "/readme.txt").c_str(), 0600), 0);
  EXPECT_TRUE(PrepareUserFolder(folder, installed));
  EXPECT_TRUE(fs::is_fifo(folder + "/readme.txt"));
}

// The result tells whether the folder is usable, not whether a help text was copied.
TEST_F(UserFolder, WithoutAnInstalledHelpTextTheFolderIsStillMade) {
  EXPECT_TRUE(PrepareUserFolder(folder, Path("nowhere/readme.txt")));
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_FALSE(fs::exists(folder + "/readme.txt"));
}

TEST_F(UserFolder, AFolderThatCannotBeMadeIsReported) {
  // A regular file named "data" makes creating "data/tallybrook" fail whatever the user's
  // permissions, so this holds for root too.
  WriteFile(Path("data"), "a file where the folder would go");
  Install("help\n");
  EXPECT_FALSE(PrepareUserFolder(folder, installed));
}

TEST_F(UserFolder, TheInstalledHelpTextIsFoundBesideTheProgramOrInItsPrefix) {
  fs::create_directories(Path("prefix/bin"));
  EXPECT_EQ(InstalledHelpText(Path("prefix/bin")), "");
  WriteFile(Path("prefix/bin/readme.txt"), "build tree\n");
  EXPECT_EQ(InstalledHelpText(Path("prefix/bin")), Path("prefix/bin/readme.txt"));
  // Now both candidates exist, and the one in the prefix wins over the one beside the program.
  Install("installed\n");
  EXPECT_EQ(InstalledHelpText(Path("prefix/bin")), installed);
}

// The whole start, with the process's own folder and environment.
class StartFolder : public UserFolder {
 protected:
  // The old values are saved before the variables are overwritten. With XDG_DATA_HOME at "data" in
  // the temporary tree, the user folder works out as "data/tallybrook", the same path as `folder`.
  void SetUp() override {
    Save("HOME", home_);
    Save("XDG_DATA_HOME", xdg_);
    previous_ = QDir::currentPath();
    fs::create_directories(Path("home"));
    fs::create_directories(Path("terminal"));
    setenv("HOME", Path("home").c_str(), 1);
    setenv("XDG_DATA_HOME", Path("data").c_str(), 1);
    Install("help\n");
  }
  // Runs before the fixture is destroyed, so the process has left the temporary tree by the time
  // `dir` removes it.
  void TearDown() override {
    QDir::setCurrent(previous_);
    Restore("HOME", home_);
    Restore("XDG_DATA_HOME", xdg_);
  }
  // An empty optional records that the variable was unset, as distinct from set to "", so Restore
  // can remove it again. The text is copied because a later setenv may invalidate the pointer.
  static void Save(const char* name, std::optional<std::string>& to) {
    if (const char* v = std::getenv(name)) to = v;
  }
  static void Restore(const char* name, const std::optional<std::string>& from) {
    if (from)
      setenv(name, from->c_str(), 1);
    else
      unsetenv(name);
  }
  static std::string Current() { return fs::current_path().string(); }

  std::optional<std::string> home_, xdg_;
  QString previous_;
};

TEST_F(StartFolder, FromTheMenuTheProgramWorksInItsOwnFolder) {
  // The first pass creates the folder; the second, from the root, finds it already prepared.
  for (const std::string& start : {Path("home"), std::string("/")}) {
    SCOPED_TRACE(start);
    fs::current_path(start);
    EXPECT_EQ(EnterWorkingFolder(installed), folder);
    EXPECT_EQ(Current(), folder);
    EXPECT_EQ(Help(), "help\n");
  }
}

TEST_F(StartFolder, FromATerminalInAnotherFolderTheProgramWorksThere) {
  fs::current_path(Path("terminal"));
  EXPECT_EQ(EnterWorkingFolder(installed), Path("terminal"));
  EXPECT_EQ(Current(), Path("terminal"));
  EXPECT_FALSE(fs::exists(folder)) << "no folder is made for a terminal's start";
  EXPECT_FALSE(fs::exists(Path("terminal/readme.txt"))) << "nor is the help text copied there";
}

// This folder is neither the home nor the root, yet it gets the help text, unlike any other folder
// a terminal starts in.
TEST_F(StartFolder, AStartInTheUserFolderItselfPreparesItThere) {
  fs::create_directories(folder);
  fs::current_path(folder);
  EXPECT_EQ(EnterWorkingFolder(installed), folder);
  EXPECT_EQ(Help(), "help\n");
}

TEST_F(StartFolder, WhereTheUserFolderCannotBeMadeTheProgramStaysWhereItStarted) {
  WriteFile(Path("data"), "a file where the folder would go");
  fs::current_path(Path("home"));
  // The returned path and the process's actual folder are checked separately, as both have to
  // remain the starting one when preparation fails.
  EXPECT_EQ(EnterWorkingFolder(installed), Path("home"));
  EXPECT_EQ(Current(), Path("home"));
}

}  // namespace
}  // namespace tb
