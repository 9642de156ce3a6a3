// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "private_cups.h"

#include <cups/cups.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace tb::cups_test {

std::string ServerDir() {
  const char* server = std::getenv("CUPS_SERVER");
  // A value without a leading slash is a host name rather than a socket path, so there is no
  // folder to derive from it.
  if (!server || server[0] != '/') return "";
  struct stat st {};
  if (stat(server, &st) != 0 || !S_ISSOCK(st.st_mode)) return "";
  std::string path = server;
  // The slash check above guarantees that rfind finds one: /tmp/t/cups.sock gives /tmp/t.
  return path.substr(0, path.rfind('/'));
}

int ServerPid() {
  std::ifstream in(ServerDir() + "/cupsd.pid");
  // Stays 0 when the file is absent or holds no number. Callers must test for that before
  // signalling, since kill() with 0 reaches their own process group.
  int pid = 0;
  in >> pid;
  return pid;
}

std::string RunFailed(const std::string& command) {
  // lpadmin, cupsdisable and cupsreject live in sbin.
  const std::string line = "export PATH=\"$PATH:/usr/sbin:/sbin\"; " + command + " 2>&1";
  FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) return "cannot run: " + command;
  std::string output;
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // This is a wait status, not the bare exit code: on Linux a command that exits with 1 is
  // reported as 256.
  const int status = pclose(pipe);
  if (status == 0) return "";
  return command + " failed (" + std::to_string(status) + "): " + output;
}

std::string OutputPath(const std::string& queue) { return ServerDir() + "/out/" + queue + ".txt"; }

std::string AddQueue(const std::string& queue) {
  // -E has to follow -p: there it enables the queue and accepts jobs, while ahead of -p it asks
  // for encryption.
  return RunFailed("lpadmin -p " + queue + " -E -v file://" + OutputPath(queue) + " -P " +
                   ServerDir() + "/textfile.ppd");
}

int WaitForJob(int job_id, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  const std::string uri = "ipp://localhost/jobs/" + std::to_string(job_id);
  static const char* const kWanted[] = {"job-state"};
  int state = 0;
  for (;;) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr,
                  kWanted);
    // cupsDoRequest frees the request, so only the response is deleted here. Without an answer,
    // state keeps the value of the last round that had one.
    if (ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/")) {
      if (ipp_attribute_t* attr = ippFindAttribute(response, "job-state", IPP_TAG_ENUM)) {
        state = ippGetInteger(attr, 0);
      }
      ippDelete(response);
    }
    // The state values ascend from pending (3), held and processing to stopped (6), cancelled,
    // aborted and completed (9), so one comparison covers each ended state. Testing the deadline
    // last gives even a zero limit one request.
    if (state >= IPP_JSTATE_STOPPED || std::chrono::steady_clock::now() >= deadline) return state;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::vector<int> JobsNotEnded(const std::string& queue) {
  cups_job_t* jobs = nullptr;
  // The 0 asks for the jobs of all users, not just the caller's.
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ACTIVE);
  std::vector<int> ids;
  for (int i = 0; i < count; ++i) ids.push_back(jobs[i].id);
  cupsFreeJobs(count, jobs);
  return ids;
}

bool ReadFile(const std::string& path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  // An empty file sets the failbit of all, not of in; the result is then an empty string and still
  // true.
  all << in.rdbuf();
  *bytes = all.str();
  return true;
}

}  // namespace tb::cups_test
