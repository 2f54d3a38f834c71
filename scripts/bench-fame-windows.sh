#!/bin/sh
# A large hall of fame in the Windows program under Wine, beside build/default/bench/fame/
# bench_fame's Qt figures: on a virtual X server, bench_fame_win32 reads 100,000, 1,000,000 and
# 10,000,000 records and a 10 MB name, times frmFame from its construction to the first paint
# of both lists, and gives the working set's peak while the window opens and what stays once
# it is closed, each case in a process of its own.
# Usage: scripts/bench-fame-windows.sh [build folder] [cases...]   (default: build/windows)
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build/windows}" && pwd)
[ $# -gt 0 ] && shift
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
bench=$build/bench/win32/bench_fame_win32.exe
[ -x "$wine" ] || { echo "missing $wine: run scripts/install-deps.sh" >&2; exit 1; }
[ -f "$bench" ] || { echo "missing $bench: build the Windows preset first" >&2; exit 1; }

WINEPREFIX=$build/wine-prefix-bench
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
(unset DISPLAY; cmake -DWINE="$wine" -DWINESERVER="$wineserver" \
    -P "$here/tests/windows/wineprefix.cmake") >/dev/null 2>&1 ||
    { echo "making the Wine prefix failed" >&2; exit 1; }
xvfb-run -a -s "-screen 0 1024x768x24" "$wine" "$bench" "$@" | tr -d '\r'
