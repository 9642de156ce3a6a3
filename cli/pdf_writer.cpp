// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "cli/pdf_writer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/auxv.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/command_line.h"

#ifndef TB_PDF_WRITER_FROM_BIN
#define TB_PDF_WRITER_FROM_BIN "../libexec/tallybrook"
#endif

extern char** environ;

namespace tb {
namespace {

using Clock = std::chrono::steady_clock;

// A PDF of the longest schedule with its chart is well under a megabyte: a
// writer that writes this much is stopped.
constexpr std::size_t kLargestPdf = std::size_t{128} << 20;
constexpr const char* kLargestPdfText = "128 MiB";
// What is kept of the writer's own messages.
constexpr std::size_t kLongestMessage = 2048;

// One end of a pipe or a socket, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  int Get() const { return fd_; }
  bool Open() const { return fd_ >= 0; }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// The program's own file: /proc/self/exe, or where no /proc is mounted (a
// bare chroot) the path that it was started by, its links resolved; empty
// where neither is known.
std::string OwnFile() {
  std::vector<char> self(4096);
  const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
  if (n > 0) return std::string(self.data(), static_cast<std::size_t>(n));
  const char* started = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
  if (started == nullptr) return "";
  char* resolved = realpath(started, nullptr);
  if (resolved == nullptr) return "";
  std::string file(resolved);
  std::free(resolved);
  return file;
}

// Beside the program (the build tree), then where `cmake --install` and the
// package put it relative to the program's folder (bin/../libexec/tallybrook).
std::string FindWriter() {
  std::string bin = OwnFile();
  if (bin.find('/') == std::string::npos) return "";
  bin.erase(bin.rfind('/'));
  for (const std::string& path :
       {bin + "/" + kPdfWriterFile, bin + "/" TB_PDF_WRITER_FROM_BIN "/" + kPdfWriterFile}) {
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0)
      return path;
  }
  return "";
}

std::string TodaysDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  return date;
}

// The writer's time: the environment's whole number of seconds where it
// gives one above zero, kPdfWriterSeconds otherwise.
int WriterSeconds() {
  const char* given = std::getenv(kPdfWriterSecondsVariable);
  if (!given) return kPdfWriterSeconds;
  const char* end = given + std::strlen(given);
  int seconds = 0;
  const std::from_chars_result read = std::from_chars(given, end, seconds);
  return read.ec == std::errc() && read.ptr == end && seconds > 0 ? seconds : kPdfWriterSeconds;
}

bool PdfBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0';
}

// Whether `pdf` is a whole PDF file: it starts with its header, and ends
// (white space aside) with "startxref", the offset of its cross-reference
// (a table or a stream object, inside the file) and "%%EOF". A writer that
// stopped half way, or wrote something else, fails it.
bool WholePdf(std::string_view pdf) {
  if (!pdf.starts_with("%PDF-")) return false;
  while (!pdf.empty() && PdfBlank(pdf.back())) pdf.remove_suffix(1);
  constexpr std::string_view kEnd = "%%EOF", kStartXref = "startxref";
  if (!pdf.ends_with(kEnd)) return false;
  pdf.remove_suffix(kEnd.size());
  const std::size_t at = pdf.rfind(kStartXref);
  if (at == std::string_view::npos) return false;
  std::string_view offset = pdf.substr(at + kStartXref.size());
  while (!offset.empty() && PdfBlank(offset.front())) offset.remove_prefix(1);
  while (!offset.empty() && PdfBlank(offset.back())) offset.remove_suffix(1);
  std::size_t xref = 0;
  const std::from_chars_result read =
      std::from_chars(offset.data(), offset.data() + offset.size(), xref);
  if (offset.empty() || read.ec != std::errc() || read.ptr != offset.data() + offset.size() ||
      xref >= at)
    return false;
  return pdf.substr(xref).starts_with("xref") ||
         std::isdigit(static_cast<unsigned char>(pdf[xref]));
}

// What came of one run of the writer.
struct WriterRun {
  std::string pdf;        // its standard output
  std::string said;       // the start of its standard error
  bool whole = false;     // the whole document was sent
  bool overran = false;   // stopped at the end of its time
  bool tooLarge = false;  // stopped for writing more than kLargestPdf
  std::string fault;      // a fault of this side's (a poll that fails)
  int status = 0;         // as waitpid gives it
};

// Sends `document` to the writer `pid` on `in` and reads `out` and `err`,
// all at once, so that neither side waits for the other, until the writer has
// ended; kills it where its time is up first, where it writes too much or
// where this side cannot go on, and waits for it.
WriterRun Exchange(pid_t pid, const std::string& document, Descriptor& in, Descriptor& out,
                   Descriptor& err, Clock::time_point deadline) {
  WriterRun run;
  std::size_t sent = 0;
  // The whole document sent, its end is said by closing the socket.
  const auto ended = [&] {
    if (sent < document.size()) return;
    run.whole = true;
    in.Close();
  };
  ended();
  while (!run.tooLarge && run.fault.empty() && (in.Open() || out.Open() || err.Open())) {
    const Clock::duration left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) {
      run.overran = true;
      break;
    }
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    pollfd fds[3];
    nfds_t n = 0;
    if (in.Open()) fds[n++] = {in.Get(), POLLOUT, 0};
    if (out.Open()) fds[n++] = {out.Get(), POLLIN, 0};
    if (err.Open()) fds[n++] = {err.Get(), POLLIN, 0};
    const int ready = poll(fds, n, static_cast<int>(std::min<decltype(ms)>(ms, INT_MAX)));
    if (ready < 0 && errno != EINTR) run.fault = std::strerror(errno);
    for (nfds_t i = 0; ready > 0 && i < n && !run.tooLarge; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == in.Get()) {
        // A socket, so that a writer gone early fails the send, not the program.
        const ssize_t m =
            send(in.Get(), document.data() + sent,
                 std::min<std::size_t>(document.size() - sent, 65536), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (m > 0) {
          sent += static_cast<std::size_t>(m);
          ended();
        } else if (m < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
          in.Close();  // the writer takes no more of it
        }
        continue;
      }
      Descriptor& from = fds[i].fd == out.Get() ? out : err;
      char buffer[65536];
      const ssize_t m = read(from.Get(), buffer, sizeof buffer);
      if (m > 0 && &from == &out) {
        run.pdf.append(buffer, static_cast<std::size_t>(m));
        run.tooLarge = run.pdf.size() > kLargestPdf;
      } else if (m > 0) {
        const std::size_t room = kLongestMessage - std::min(kLongestMessage, run.said.size());
        run.said.append(buffer, std::min(static_cast<std::size_t>(m), room));
      } else if (m == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
        from.Close();
      }
    }
  }
  // Its output has ended; the writer itself may still be on its way out.
  while (!run.overran && !run.tooLarge && run.fault.empty()) {
    const pid_t gone = waitpid(pid, &run.status, WNOHANG);
    if (gone == pid) return run;
    if (gone < 0 && errno != EINTR) {
      run.fault = std::strerror(errno);
      return run;  // not a child of this program's (any more): nothing to kill
    }
    if (Clock::now() >= deadline)
      run.overran = true;
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  kill(pid, SIGKILL);
  while (waitpid(pid, &run.status, 0) < 0 && errno == EINTR) {
  }
  return run;
}

// The writer's messages as one line: its lines joined, blanks at either end dropped.
std::string OneLine(const std::string& said) {
  std::string line;
  std::size_t start = 0;
  while (start < said.size()) {
    std::size_t end = said.find('\n', start);
    if (end == std::string::npos) end = said.size();
    std::string part = said.substr(start, end - start);
    while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) part.pop_back();
    if (!part.empty()) line += (line.empty() ? "" : "; ") + part;
    start = end + 1;
  }
  return line;
}

// Why the writer's run gave no PDF; empty where it did.
std::string Failure(const WriterRun& run, int seconds) {
  const std::string writer = kPdfWriterFile;
  if (!run.fault.empty()) return run.fault;
  if (run.overran)
    return writer + " did not finish within " + std::to_string(seconds) +
           (seconds == 1 ? " second" : " seconds") + " and was stopped";
  if (run.tooLarge) return writer + " wrote more than " + kLargestPdfText + " and was stopped";
  if (WIFSIGNALED(run.status)) {
    const int signal = WTERMSIG(run.status);
    // What it said on its way down, where it said anything, is the why.
    const std::string said = OneLine(run.said);
    return writer + " was ended by signal " + std::to_string(signal) + " (" + strsignal(signal) +
           ")" + (said.empty() ? "" : ": " + said);
  }
  const std::string said = OneLine(run.said);
  const int status = WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1;
  if (status != 0)
    return said.empty() ? writer + " ended with exit status " + std::to_string(status) : said;
  if (!WholePdf(run.pdf)) return writer + " wrote no whole PDF";
  if (!run.whole) return writer + " did not read the whole document";
  return "";
}

// The PDF of `document`; nothing, with the reason in `why` and the exit
// status in `status`, where the writer is not installed or fails.
std::optional<std::string> WriterPdf(const ReportDocument& document, std::string* why,
                                     int* status) {
  const std::string writer = FindWriter();
  if (writer.empty()) {
    *status = kExitUsage;
    *why = std::string("PDF is not available: ") + kPdfWriterFile + " is not installed";
    return std::nullopt;
  }
  *status = kExitUnwritten;
  const std::string unwritten = "cannot write the report: ";
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    *why = unwritten + std::strerror(errno);
    return std::nullopt;
  }
  Descriptor in(ends[0]), writersIn(ends[1]);
  if (pipe2(ends, O_CLOEXEC) != 0) {
    *why = unwritten + std::strerror(errno);
    return std::nullopt;
  }
  Descriptor out(ends[0]), writersOut(ends[1]);
  if (pipe2(ends, O_CLOEXEC) != 0) {
    *why = unwritten + std::strerror(errno);
    return std::nullopt;
  }
  Descriptor err(ends[0]), writersErr(ends[1]);
  for (const Descriptor* ours : {&in, &out, &err})
    fcntl(ours->Get(), F_SETFL, fcntl(ours->Get(), F_GETFL) | O_NONBLOCK);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, writersIn.Get(), 0);
  posix_spawn_file_actions_adddup2(&actions, writersOut.Get(), 1);
  posix_spawn_file_actions_adddup2(&actions, writersErr.Get(), 2);
  char* const argv[] = {const_cast<char*>(writer.c_str()), nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, writer.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  writersIn.Close(), writersOut.Close(), writersErr.Close();
  if (spawned != 0) {
    *why = unwritten + writer + ": " + std::strerror(spawned);
    return std::nullopt;
  }
  const int seconds = WriterSeconds();
  const WriterRun run = Exchange(pid, DocumentText(document), in, out, err,
                                 Clock::now() + std::chrono::seconds(seconds));
  const std::string failure = Failure(run, seconds);
  if (!failure.empty()) {
    *why = unwritten + failure;
    return std::nullopt;
  }
  return run.pdf;
}

}  // namespace

const char* PdfOutputFault(std::FILE* out) {
  return isatty(fileno(out))
             ? "--as pdf: a PDF is not written to a terminal; send it to a file or a pipe"
             : nullptr;
}

std::optional<std::string> RunPdfWriter(ReportDocument document, std::string* fault, int* status) {
  document.date = TodaysDate();
  int unused = 0;
  return WriterPdf(document, fault, status ? status : &unused);
}

}  // namespace tb
