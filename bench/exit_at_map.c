// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

/* A preload that ends a Qt program on X11 at its first request to map a
 * window, with exit status 0, so that a program's start up to its first
 * window can be measured as a whole process by the usual tools:
 *   LD_PRELOAD=build/bench/exit_at_map.so perf stat -r 20 build/tallybrook
 *   LD_PRELOAD=build/bench/exit_at_map.so valgrind --tool=callgrind build/tallybrook
 * (the instructions, the loader's included, do not move with the machine's
 * load). The X server's own work on the window is left out; bench/startup.sh
 * times the window as the server maps it. */
#include <unistd.h>
#include <xcb/xcb.h>

xcb_void_cookie_t xcb_map_window(xcb_connection_t* c, xcb_window_t window) {
  (void)c;
  (void)window;
  _exit(0);
}
