#!/bin/sh
# Start-up time and memory: runs bench_startup seven times on a virtual X server (offscreen
# when xvfb-run is missing) and prints each run and the median of every figure.
# Usage: scripts/bench-startup.sh [build folder]   (default: build/default)
set -eu

runs=7
if [ "${1:-}" = "--runs" ]; then
    # Inner call, made under xvfb-run below.
    bin=$2
    i=0
    while [ "$i" -lt "$runs" ]; do
        "$bin"
        i=$((i + 1))
    done
    exit 0
fi

build=${1:-build/default}
bin=$(cd "$build" && pwd)/bench/startup/bench_startup
if [ ! -x "$bin" ]; then
    echo "missing $bin: build the bench_startup target first" >&2
    exit 1
fi

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
fi

out=$(mktemp)
trap 'rm -f "$out"' EXIT
if command -v xvfb-run >/dev/null 2>&1; then
    where="Xvfb"
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" "$0" --runs "$bin" >"$out" 2>/dev/null
else
    where="offscreen"
    QT_QPA_PLATFORM=offscreen "$0" --runs "$bin" >"$out" 2>/dev/null
fi

echo "bench_startup, $runs runs on $where:"
cat "$out"
[ "$(grep -c 'splash_shown_ms=' "$out")" -eq "$runs" ] || { echo "some runs failed" >&2; exit 1; }

median() {
    grep -o "$1=[0-9.-]*" "$out" | cut -d= -f2 | sort -n | sed -n "$(((runs + 1) / 2))p"
}
echo "median: splash shown $(median splash_shown_ms) ms, painted $(median splash_painted_ms) ms" \
    "after the process started ($(median shown_from_main_ms) / $(median painted_from_main_ms) ms" \
    "after main); peak RSS $(median peak_rss_kib) KiB"
