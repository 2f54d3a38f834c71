#!/bin/sh
# Start-up against a minimal Qt window: on one virtual X server, runs the program's benchmark
# and the minimal window in turn, seven times each, and prints every run and the medians: the
# first pixels after the process started (and their ratio), how long the splash stayed, the gap
# from the splash's going to the main window's first pixels, and the resident, the proportional
# (shared pages counted in part) and the private memory 3 s after the window was shown, each
# with the lowest and highest of the runs. The proportional figure moves with how many other
# processes share the libraries at the moment; the private one does not. The minimal window
# takes the splash's size from its design (window_facts).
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

# Medians with the lowest and highest of the runs. Resident memory is the process's own, but
# the proportional figure of a page shared with n processes is 1/n of it: that one is taken
# only over the pairs of runs in which both saw the fewest other Qt programs running.
awk -v runs="$runs" '
function sorted(list, n,    i, j, t) {
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && list[j - 1] > list[j]; j--) {
            t = list[j]; list[j] = list[j - 1]; list[j - 1] = t
        }
}
# Field f of the runs of kind k in the chosen pairs, sorted into list; returns how many.
function collect(k, f, list,    i, n) {
    n = 0
    for (i = 1; i <= runs; i++) if (chosen[i]) list[++n] = value[k, i, f]
    sorted(list, n)
    return n
}
function median(k, f,    list, n) {
    n = collect(k, f, list)
    return list[int((n + 1) / 2)]
}
# "median (lowest–highest)"
function figure(k, f, fmt,    list, n) {
    n = collect(k, f, list)
    return sprintf(fmt " (" fmt "–" fmt ")", list[int((n + 1) / 2)], list[1], list[n])
}
# The program over the minimal window, pair by pair.
function paired(f,    i, n, list) {
    n = 0
    for (i = 1; i <= runs; i++) if (chosen[i]) list[++n] = value["program", i, f] / value["minimal", i, f]
    sorted(list, n)
    return sprintf("%.2f× (%.2f–%.2f×)", list[int((n + 1) / 2)], list[1], list[n])
}
function memory(name, f) {
    printf "  %s: %s KiB, minimal window %s KiB; %.2f×, pair by pair %s\n", name,
        figure("program", f, "%d"), figure("minimal", f, "%d"),
        median("program", f) / median("minimal", f), paired(f)
}
{
    seen[$1]++
    for (i = 2; i <= NF; i++) {
        split($i, kv, "=")
        value[$1, seen[$1], kv[1]] = kv[2] + 0
    }
}
END {
    for (i = 1; i <= runs; i++) chosen[i] = 1
    printf "median (lowest–highest): first pixels %s ms, minimal window %s ms, %.2f×; splash %s ms;" \
        " gap to the main window %s ms\n", figure("program", "first_pixels_ms", "%.1f"),
        figure("minimal", "first_pixels_ms", "%.1f"),
        median("program", "first_pixels_ms") / median("minimal", "first_pixels_ms"),
        median("program", "splash_ms"), median("program", "gap_ms")
    print "memory 3 s after the window was shown:"
    memory("resident", "rss_kib")
    fewest = -1
    for (i = 1; i <= runs; i++) {
        pair = value["program", i, "sharers"] > value["minimal", i, "sharers"] ? \
            value["program", i, "sharers"] : value["minimal", i, "sharers"]
        sharers[i] = pair
        if (fewest < 0 || pair < fewest) fewest = pair
    }
    quiet = 0
    for (i = 1; i <= runs; i++) quiet += chosen[i] = sharers[i] == fewest
    memory(sprintf("proportional (shared pages counted in part; the %d of %d pairs run with the" \
        " fewest other Qt programs about, %d)", quiet, runs, fewest), "pss_kib")
}' "$out"
