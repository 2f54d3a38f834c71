#!/bin/sh
# Start-up against a minimal Qt window: on one virtual X server, runs the program's benchmark
# and the minimal window in turn, seven times each, and prints every run and the medians: the
# first pixels after the process started (and their ratio), how long the splash stayed, the gap
# from the splash's going to the main window's first pixels, the resident and the proportional
# memory (shared pages counted in part) 3 s after the window was shown. The minimal window takes
# the splash's size from its design (window_facts).
# Usage: scripts/bench-startup.sh [build folder]   (default: build/default)
set -eu

runs=7
if [ "${1:-}" = "--runs" ]; then
    # Inner call, made under xvfb-run below.
    i=0
    while [ "$i" -lt "$runs" ]; do
        "$2"
        "$3" "$4" "$5"
        i=$((i + 1))
    done
    exit 0
fi

build=$(cd "${1:-build/default}" && pwd)
program=$build/bench/startup/bench_startup
minimal=$build/bench/startup/bench_minimal_window
facts=$build/bench/facts/window_facts
for bin in "$program" "$minimal" "$facts"; do
    [ -x "$bin" ] || { echo "missing $bin: build the benchmarks first" >&2; exit 1; }
done
# The splash's client area, in pixels at 96 DPI (15 twips to the pixel).
set -- $("$facts" | sed -n 's/^client frmSplash //p')
width=$(($1 / 15)) height=$(($2 / 15))

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
fi

out=$(mktemp)
trap 'rm -f "$out"' EXIT
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" "$0" --runs "$program" "$minimal" \
    "$width" "$height" >"$out" 2>/dev/null

echo "start-up, $runs runs each on Xvfb:"
cat "$out"
[ "$(grep -c '^program ' "$out")" -eq "$runs" ] && [ "$(grep -c '^minimal ' "$out")" -eq "$runs" ] ||
    { echo "some runs failed" >&2; exit 1; }

median() {
    grep "^$1 " "$out" | grep -o "$2=[0-9.-]*" | cut -d= -f2 | sort -n | sed -n "$(((runs + 1) / 2))p"
}
program_pixels=$(median program first_pixels_ms)
minimal_pixels=$(median minimal first_pixels_ms)
echo "median: first pixels $program_pixels ms (minimal window $minimal_pixels ms," \
    "$(echo "$program_pixels $minimal_pixels" | awk '{printf "%.2f", $1 / $2}')×);" \
    "splash $(median program splash_ms) ms; gap to the main window $(median program gap_ms) ms;" \
    "resident memory $(median program rss_kib) KiB (minimal window $(median minimal rss_kib) KiB);" \
    "proportional memory $(median program pss_kib) KiB (minimal window" \
    "$(median minimal pss_kib) KiB, $(echo "$(median program pss_kib) $(median minimal pss_kib)" |
        awk '{printf "%.2f", $1 / $2}')×)"
