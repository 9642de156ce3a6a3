// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Reading what the working folder holds under a stored file's name: only a
// regular file is read, only as far as asked, and nothing can make it wait.
#include "storage/bounded_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tb {
namespace {

namespace fs = std::filesystem;

class BoundedRead : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tb-bounded-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    alarm(10);  // a read that waits ends the run instead of hanging it
  }
  void TearDown() override {
    alarm(0);
    fs::remove_all(dir_);
  }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  void Write(const char* name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  fs::path dir_;
};

TEST_F(BoundedRead, ARegularFileIsReadUpToTheBound) {
  Write("text", "12345\n67890\n");
  Write("empty", "");
  fs::create_symlink(Path("text"), Path("link"));
  const struct {
    const char* name;
    std::size_t bound;
    std::string bytes;
  } cases[] = {
      {"text", 100, "12345\n67890\n"},
      {"text", 12, "12345\n67890\n"},
      {"text", 5, "12345"},
      {"text", 0, ""},
      {"empty", 100, ""},
      {"link", 7, "12345\n6"},
  };
  for (const auto& c : cases) {
    std::string bytes = "old";
    EXPECT_TRUE(ReadRegularFile(Path(c.name), c.bound, bytes)) << c.name << ' ' << c.bound;
    EXPECT_EQ(bytes, c.bytes) << c.name << ' ' << c.bound;
  }
}

TEST_F(BoundedRead, ABigFileCostsOnlyTheBound) {
  // Sparse, so the test writes nothing: 300 MB that would take seconds to read.
  { std::ofstream(Path("big"), std::ios::binary); }
  fs::resize_file(Path("big"), 300u << 20);
  std::string bytes;
  ASSERT_TRUE(ReadRegularFile(Path("big"), 4096, bytes));
  EXPECT_EQ(bytes, std::string(4096, '\0'));
  EXPECT_LE(bytes.capacity(), 8192u);
}

TEST_F(BoundedRead, AnythingButARegularFileIsNotRead) {
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  fs::create_directory(Path("folder"));
  fs::create_symlink("/dev/zero", Path("zero"));
  fs::create_symlink(Path("fifo"), Path("to-fifo"));
  fs::create_symlink(Path("nowhere"), Path("dangling"));
  const char* names[] = {"missing", "fifo", "folder", "zero", "to-fifo", "dangling"};
  for (const char* name : names) {
    std::string bytes = "old";
    EXPECT_FALSE(ReadRegularFile(Path(name), 1u << 20, bytes)) << name;
    EXPECT_EQ(bytes, "") << name;
  }
  std::string bytes;
  EXPECT_FALSE(ReadRegularFile("/dev/null", 100, bytes));
}

}  // namespace
}  // namespace tb
