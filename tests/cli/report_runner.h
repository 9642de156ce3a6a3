// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Runs tallybrook-report as a user would from a shell, in an empty working
// directory of its own that must stay empty (the command line reads and
// writes no stored input file), and keeps its exit status and the bytes it
// wrote to standard output and standard error.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tb::test {

using Args = std::vector<std::string>;

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

inline Args With(Args args, const Args& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

inline std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

class ReportRunner : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("tb-cli-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "work");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // Where the call's standard output goes: a file that the result keeps, or
  // one that takes nothing.
  enum class Stdout {
    File,
    Closed,      // descriptor 1 not open
    Full,        // /dev/full: every write fails with ENOSPC
    BrokenPipe,  // a pipe whose reader has gone
  };

  Result Run(const Args& args, Stdout to = Stdout::File) {
    return RunProgram(TB_REPORT_BINARY, args, to);
  }

  // Runs `binary` with `args`; the environment loses its display variables
  // when `noDisplay` is set.
  Result RunProgram(const char* binary, const Args& args, Stdout to = Stdout::File,
                    bool noDisplay = false) {
    const std::filesystem::path out = root_ / "out", err = root_ / "err", work = root_ / "work";
    int pipeEnds[2] = {-1, -1};
    if (to == Stdout::BrokenPipe) {
      EXPECT_EQ(pipe(pipeEnds), 0);
      close(pipeEnds[0]);
    }
    const pid_t pid = fork();
    if (pid == 0) {
      if (chdir(work.c_str()) != 0) _exit(127);
      const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(e, 2);
      switch (to) {
        case Stdout::File:
          dup2(o, 1);
          break;
        case Stdout::Closed:
          close(1);
          break;
        case Stdout::Full:
          dup2(open("/dev/full", O_WRONLY), 1);
          break;
        case Stdout::BrokenPipe:
          dup2(pipeEnds[1], 1);
          break;
      }
      // A broken pipe must end the call as the shell would leave it: with
      // SIGPIPE at its default, which kills a program that does not ignore it.
      signal(SIGPIPE, SIG_DFL);
      if (noDisplay)
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(name);
      std::vector<char*> argv{const_cast<char*>(binary)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(binary, argv.data());
      _exit(127);
    }
    if (pipeEnds[1] >= 0) close(pipeEnds[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    Result r;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadAll(out);
    r.err = ReadAll(err);
    EXPECT_TRUE(std::filesystem::is_empty(work)) << "the call left files in its working directory";
    return r;
  }

 private:
  static std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path root_;
};

}  // namespace tb::test
