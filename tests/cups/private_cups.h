// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Helpers for tests against a private CUPS server that a fixture starts
// (start_cups_server.sh): where it lives and its process, queues of a test's
// own, the state of a job, the jobs still waiting and the bytes a queue wrote.
// They neither start nor stop the server.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace tb::cups_test {

// The server's folder: the directory of the socket that CUPS_SERVER names.
// Empty when CUPS_SERVER is unset or names no socket.
std::string ServerDir();

// The server's process (from DIR/cupsd.pid); 0 when unknown.
int ServerPid();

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

// The jobs of the queue that have not ended (pending, held, processing or
// stopped), as the server lists them.
std::vector<int> JobsNotEnded(const std::string& queue);

// Reads the whole file; false when it cannot be read.
bool ReadFile(const std::string& path, std::string* bytes);

}  // namespace tb::cups_test
