// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

/* The clock of bench/startup.sh: starts a program and watches the X server
 * for its windows being mapped, so that what is timed is the server's own
 * word that a window is shown rather than a poll.
 *
 * Usage: map_watch TITLE SETTLE_MS PROGRAM [ARGUMENT...]
 * Prints one line, the times in microseconds from just before the start:
 *   FIRST SHOWN GONE KIB FIRST_KIB
 * FIRST the first top-level window mapped, SHOWN the first one mapped with
 * the title TITLE, GONE the first window unmapped before that (0 when none
 * was), KIB the program's VmHWM SETTLE_MS after SHOWN and FIRST_KIB its
 * VmHWM as the first window was mapped. The program is then ended. Exit
 * status 1 when the program ends or 20 s pass first. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long long NowUs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000;
}

static int HasTitle(Display* d, Window w, const char* title) {
  char* name = NULL;
  int same = XFetchName(d, w, &name) && name && strcmp(name, title) == 0;
  if (name) XFree(name);
  return same;
}

static long PeakKib(pid_t pid) {
  char path[64], line[256];
  long kib = 0;
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  if (!f) return 0;
  while (fgets(line, sizeof line, f))
    if (sscanf(line, "VmHWM: %ld", &kib) == 1) break;
  fclose(f);
  return kib;
}

int main(int argc, char** argv) {
  if (argc < 4) {
    fputs("usage: map_watch TITLE SETTLE_MS PROGRAM [ARGUMENT...]\n", stderr);
    return 2;
  }
  const char* title = argv[1];
  const int settle_ms = atoi(argv[2]);
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fputs("map_watch: no display\n", stderr);
    return 2;
  }
  const Window root = DefaultRootWindow(d);
  XSelectInput(d, root, SubstructureNotifyMask);
  XSync(d, False);

  const long long start = NowUs();
  const pid_t pid = fork();
  if (pid == 0) {
    close(ConnectionNumber(d));
    execvp(argv[3], argv + 3);
    _exit(127);
  }
  long long first = 0, shown = 0, gone = 0;
  long firstKib = 0;
  Window firstWindow = 0;
  struct pollfd x = {ConnectionNumber(d), POLLIN, 0};
  while (!shown) {
    if (NowUs() - start > 20000000 || waitpid(pid, NULL, WNOHANG) == pid) {
      kill(pid, SIGTERM);
      return 1;
    }
    if (!XPending(d)) {
      poll(&x, 1, 50);
      continue;
    }
    XEvent e;
    XNextEvent(d, &e);
    const long long at = NowUs() - start;
    if (e.type == MapNotify && e.xmap.event == root) {
      if (!first) first = at, firstWindow = e.xmap.window, firstKib = PeakKib(pid);
      if (HasTitle(d, e.xmap.window, title)) shown = at;
    } else if (e.type == UnmapNotify && e.xunmap.event == root && firstWindow &&
               e.xunmap.window == firstWindow && !gone) {
      gone = at;
    }
  }
  const struct timespec settle = {settle_ms / 1000, (long)(settle_ms % 1000) * 1000000};
  nanosleep(&settle, NULL);
  const long kib = PeakKib(pid);
  kill(pid, SIGTERM);
  waitpid(pid, NULL, 0);
  printf("%lld %lld %lld %ld %ld\n", first, shown, gone, kib, firstKib);
  XCloseDisplay(d);
  return 0;
}
