// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "cli/pdf_writer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#ifndef TB_PDF_WRITER_FROM_BIN
// This must stay a string literal, because FindWriter joins it to its neighbours at compile time.
// A build with another folder layout can define its own.
#define TB_PDF_WRITER_FROM_BIN "../lib/tallybrook"
#endif

extern char** environ;

namespace tb {
namespace {

// Beside the program (the build tree), then where `cmake --install` puts it
// relative to the program's folder.
std::string FindWriter() {
  std::vector<char> self(4096);
  const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
  if (n <= 0) return "";
  // readlink adds no terminating null, so the length it returns bounds the string.
  std::string bin(self.data(), static_cast<std::size_t>(n));
  // Cuts the program's own name: "/usr/bin/tallybrook-report" leaves "/usr/bin".
  bin.erase(bin.rfind('/'));
  for (const std::string& path :
       {bin + "/" + kPdfWriterFile, bin + "/" TB_PDF_WRITER_FROM_BIN "/" + kPdfWriterFile}) {
    struct stat st {};
    // A folder can pass the X_OK test as well, hence the check for a regular file.
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0)
      return path;
  }
  return "";
}

// A pipe may take only part of the bytes, so each round goes on from what is done. With SIGPIPE
// ignored in main, a writer that has quit shows up here as a failed write.
bool WriteAll(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string TodaysDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  return date;
}

// The PDF of `document`; nothing, with the reason in `why`, where the writer
// is not installed or fails.
std::optional<std::string> WriterPdf(const ReportDocument& document, std::string* why) {
  const std::string writer = FindWriter();
  if (writer.empty()) {
    *why = std::string(kPdfWriterFile) + " is not installed";
    return std::nullopt;
  }
  // Close-on-exec keeps the child from inheriting the pipe ends themselves; it gets only the
  // copies made as 0 and 1. Holding in[1] it would never see its input end.
  int in[2], out[2];
  if (pipe2(in, O_CLOEXEC) != 0) {
    *why = std::strerror(errno);
    return std::nullopt;
  }
  if (pipe2(out, O_CLOEXEC) != 0) {
    *why = std::strerror(errno);
    close(in[0]), close(in[1]);
    return std::nullopt;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  char* const argv[] = {const_cast<char*>(writer.c_str()), nullptr};
  pid_t pid = -1;
  // posix_spawn returns the error number itself, so errno is not consulted.
  const int spawned = posix_spawn(&pid, writer.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  // While this copy stayed open, the read loop below would never reach the end.
  close(out[1]);
  if (spawned != 0) {
    close(in[1]), close(out[0]);
    *why = writer + ": " + std::strerror(spawned);
    return std::nullopt;
  }
  // The writer reads the whole document before it writes a byte, so the
  // document goes first and the PDF is read after.
  const bool sent = WriteAll(in[1], DocumentText(document));
  // Closing the pipe tells the writer that the document is complete.
  close(in[1]);
  std::string pdf;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    pdf.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Output counts only if the document was fully sent, the writer exited with 0 and the bytes
  // begin with "%PDF"; rfind from position 0 tests just the start.
  if (!sent || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || pdf.rfind("%PDF", 0) != 0) {
    *why = writer + " failed";
    return std::nullopt;
  }
  return pdf;
}

}  // namespace

const char* PdfOutputFault(std::FILE* out) {
  return isatty(fileno(out))
             ? "--as pdf: a PDF is not written to a terminal; send it to a file or a pipe"
             : nullptr;
}

// The document is taken by value, so the date is set on a copy. `fault` is written only on
// failure.
std::optional<std::string> RunPdfWriter(ReportDocument document, std::string* fault) {
  document.date = TodaysDate();
  std::string why;
  std::optional<std::string> pdf = WriterPdf(document, &why);
  if (!pdf) *fault = "PDF is not available: " + why;
  return pdf;
}

}  // namespace tb
