// Helpers for tests against the private CUPS server that the cups_server
// fixture starts (start_cups_server.sh): where it lives, queues of a test's
// own, the state of a job and the bytes a queue wrote. They neither start nor
// stop the server.
#pragma once

#include <chrono>
#include <string>

namespace tb::cups_test {

// The server's folder: the directory of the socket that CUPS_SERVER names.
// Empty when CUPS_SERVER is unset or names no socket.
std::string ServerDir();

// Runs a shell command; returns its output when it failed, empty otherwise.
std::string RunFailed(const std::string& command);

// Adds a file-backed queue that writes into OutputPath(queue), enabled and
// accepting jobs (again, if it existed). Returns the error output or "".
std::string AddQueue(const std::string& queue);

// The file that the queue writes each job into.
std::string OutputPath(const std::string& queue);

// Polls the job until it has ended (stopped, cancelled, aborted or completed)
// or the limit has passed; returns the last state seen (0 when none).
int WaitForJob(int job_id, std::chrono::milliseconds limit);

// Reads the whole file; false when it cannot be read.
bool ReadFile(const std::string& path, std::string* bytes);

}  // namespace tb::cups_test
