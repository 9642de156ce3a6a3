#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# Starts a private CUPS server for the printer tests. All of its state lives in
# DIR (made afresh, mode 0755 so that filters running as user lp can read the
# spool); it listens only on the unix socket DIR/cups.sock and touches no
# system path. Its one queue "tbprn" is the server default and writes every job
# unchanged into DIR/out/tbprn.txt (a file-backed queue needs a PPD with a
# filter: gziptoany copies text through). Clients reach it with
# CUPS_SERVER=DIR/cups.sock. Fails loudly when CUPS is not installed.
# Usage: start_cups_server.sh DIR
set -eu

dir=${1:?usage: start_cups_server.sh DIR}
case $dir in
  /tmp/tbcups-*) ;;
  *) echo "start_cups_server.sh: refusing to use $dir (not /tmp/tbcups-*)" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
PATH=$PATH:/usr/sbin:/sbin
umask 022

missing() {
  echo "start_cups_server.sh: $1 is missing; the printer tests need a CUPS server:" >&2
  echo "  apt-get install -y --no-install-recommends cups-daemon cups-client cups-core-drivers" >&2
  exit 1
}
command -v cupsd >/dev/null || missing cupsd
command -v lpadmin >/dev/null || missing lpadmin
command -v lpstat >/dev/null || missing lpstat
serverbin=$(cups-config --serverbin 2>/dev/null || echo /usr/lib/cups)
[ -x "$serverbin/filter/gziptoany" ] || missing "$serverbin/filter/gziptoany"

# The socket path must fit in sun_path (107 bytes), or cupsd has no listener.
if [ ${#dir} -gt 90 ]; then
  echo "start_cups_server.sh: $dir is too long for a unix socket path" >&2
  exit 2
fi

# A server left over from an interrupted run goes first.
sh "$here/stop_cups_server.sh" "$dir"
mkdir -p "$dir/etc/ppd" "$dir/etc/ssl" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" \
  "$dir/out"
chmod 755 "$dir"

{
  echo "ServerRoot $dir/etc"
  echo "RequestRoot $dir/spool"
  echo "TempDir $dir/spool/tmp"
  echo "CacheDir $dir/cache"
  echo "StateDir $dir/state"
  echo "ServerKeychain $dir/etc/ssl"
  echo "ErrorLog $dir/log/error_log"
  echo "AccessLog $dir/log/access_log"
  echo "PageLog $dir/log/page_log"
  echo "Printcap $dir/state/printcap"
  echo "FileDevice Yes"
  if [ "$(id -u)" = 0 ]; then
    echo "LogFileGroup root"
    echo "SystemGroup root"
  fi
} >"$dir/etc/cups-files.conf"

# Anyone who can reach the socket may administer this server: acceptable only
# because the socket lives in this test folder.
cat >"$dir/etc/cupsd.conf" <<CONF
LogLevel debug
Listen $dir/cups.sock
Browsing Off
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
MaxRequestSize 4m
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

cat >"$dir/textfile.ppd" <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TBTEXT.PPD"
*Manufacturer: "Test"
*Product: "(Text File)"
*ModelName: "Text File"
*ShortNickName: "Text File"
*NickName: "Text File"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsFilter: "text/plain 0 gziptoany"
*cupsFilter: "application/vnd.cups-raw 0 gziptoany"
*cupsFilter: "application/octet-stream 0 gziptoany"
*OpenUI *PageSize: PickOne
*DefaultPageSize: Letter
*PageSize Letter: ""
*CloseUI: *PageSize
*DefaultImageableArea: Letter
*ImageableArea Letter: "0 0 612 792"
*DefaultPaperDimension: Letter
*PaperDimension Letter: "612 792"
PPD

cupsd -t -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" >"$dir/log/check.out" 2>&1 || {
  cat "$dir/log/check.out" >&2
  exit 1
}
# -f keeps cupsd in the foreground, so $! is its PID. Its output goes to a
# file: CTest waits for the pipes of everything this script leaves running.
cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" </dev/null \
  >"$dir/log/cupsd.out" 2>&1 &
echo $! >"$dir/cupsd.pid"

export CUPS_SERVER="$dir/cups.sock"
unset LPDEST PRINTER
tries=0
# lpstat -r exits 0 either way; only its text tells.
until [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 250 ] || [ ! -e "/proc/$(cat "$dir/cupsd.pid")" ]; then
    echo "start_cups_server.sh: cupsd did not come up in $dir" >&2
    cat "$dir/log/cupsd.out" >&2
    tail -n 30 "$dir/log/error_log" >&2 2>/dev/null || true
    exit 1
  fi
  sleep 0.02
done

# lpadmin warns on stderr that PPD files are deprecated; show it only on failure.
add_queue() {
  if ! out=$(lpadmin -p "$1" -E -v "file://$dir/out/$1.txt" -P "$dir/textfile.ppd" 2>&1); then
    echo "start_cups_server.sh: lpadmin could not add the queue $1: $out" >&2
    exit 1
  fi
}
add_queue tbprn
lpadmin -d tbprn
[ "$(lpstat -d)" = "system default destination: tbprn" ] || {
  echo "start_cups_server.sh: tbprn did not become the server default: $(lpstat -d)" >&2
  exit 1
}
echo "private CUPS server ready: CUPS_SERVER=$dir/cups.sock"
