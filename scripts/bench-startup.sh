#!/bin/sh
# Start-up of the game against the same windows written plainly in Qt (bench_same_content: the
# same splash and main window, without any of the game's code) and against a minimal Qt
# window the size of the splash: on one virtual X server, runs the three in turn, seven times
# each, and prints every run and the medians, each with the lowest and highest of the runs and
# the game's ratio to the other two, median over median and run by run:
#   the first pixels of the splash after the process started (the minimal window's own), how
#     long the splash stayed, and the gap from its going to the main window's first pixels;
#   3 s after the main window was shown (the minimal window 3 s after it was shown):
#     heap and anonymous memory: Anonymous of /proc/PID/smaps_rollup, the pages the process
#       wrote itself (heap, stacks, anonymous mappings, copied pages of its libraries' data);
#     resident memory: VmRSS of /proc/PID/status;
#     proportional memory: Pss of /proc/PID/smaps_rollup, shared pages counted in part;
#     the program file's resident pages: the Rss of the mappings of the executable in
#       /proc/PID/smaps.
# The proportional figure moves with how many other processes share the libraries at the
# moment, so it is taken only over the rounds in which all three saw the fewest other Qt
# programs running; the others do not depend on other processes. The minimal window takes the
# splash's size from its design (window_facts).
# Usage: scripts/bench-startup.sh [build folder]   (default: build/default)
set -eu

runs=7
if [ "${1:-}" = "--runs" ]; then
    # Inner call, made under xvfb-run below.
    i=0
    while [ "$i" -lt "$runs" ]; do
        "$2"
        "$3"
        "$4" "$5" "$6"
        i=$((i + 1))
    done
    exit 0
fi

build=$(cd "${1:-build/default}" && pwd)
program=$build/bench/startup/bench_startup
same=$build/bench/startup/bench_same_content
minimal=$build/bench/startup/bench_minimal_window
facts=$build/bench/facts/window_facts
for bin in "$program" "$same" "$minimal" "$facts"; do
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
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" "$0" --runs "$program" "$same" \
    "$minimal" "$width" "$height" >"$out" 2>/dev/null

echo "start-up, $runs runs each on Xvfb:"
cat "$out"
for kind in program same minimal; do
    [ "$(grep -c "^$kind .*rss_kib=[0-9]" "$out")" -eq "$runs" ] ||
        { echo "some runs of $kind failed" >&2; exit 1; }
done

awk -v runs="$runs" '
function sorted(list, n,    i, j, t) {
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && list[j - 1] > list[j]; j--) {
            t = list[j]; list[j] = list[j - 1]; list[j - 1] = t
        }
}
# Field f of the chosen runs of kind k, sorted into list; returns how many.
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
# The game over another kind: median over median, and the lowest and highest run by run.
function ratio(k, f,    i, n, list) {
    n = 0
    for (i = 1; i <= runs; i++) if (chosen[i]) list[++n] = value["program", i, f] / value[k, i, f]
    sorted(list, n)
    return sprintf("%.2f× (run by run %.2f–%.2f×)", median("program", f) / median(k, f), list[1],
                   list[n])
}
function compare(name, f, fmt, unit) {
    printf "  %s: the game %s%s, same content %s%s, minimal window %s%s\n", name,
        figure("program", f, fmt), unit, figure("same", f, fmt), unit, figure("minimal", f, fmt),
        unit
    printf "    the game against the same content %s, against the minimal window %s\n",
        ratio("same", f), ratio("minimal", f)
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
    print "median (lowest–highest):"
    compare("splash'\''s first pixels", "first_pixels_ms", "%.1f", " ms")
    printf "  splash shown: the game %s ms, same content %s ms\n",
        figure("program", "splash_ms", "%.0f"), figure("same", "splash_ms", "%.0f")
    printf "  gap to the main window'\''s first pixels: the game %s ms, same content %s ms\n",
        figure("program", "gap_ms", "%.1f"), figure("same", "gap_ms", "%.1f")
    print "memory 3 s after the main window was shown, KiB:"
    compare("heap and anonymous (smaps_rollup Anonymous)", "anon_kib", "%d", "")
    compare("resident (status VmRSS)", "rss_kib", "%d", "")
    compare("program file'\''s resident pages (smaps Rss of the executable)", "exe_kib", "%d", "")
    fewest = -1
    for (i = 1; i <= runs; i++) {
        sharers[i] = value["program", i, "sharers"]
        if (value["same", i, "sharers"] > sharers[i]) sharers[i] = value["same", i, "sharers"]
        if (value["minimal", i, "sharers"] > sharers[i]) sharers[i] = value["minimal", i, "sharers"]
        if (fewest < 0 || sharers[i] < fewest) fewest = sharers[i]
    }
    quiet = 0
    for (i = 1; i <= runs; i++) quiet += chosen[i] = sharers[i] == fewest
    compare(sprintf("proportional (smaps_rollup Pss; the %d of %d rounds run with the fewest" \
        " other Qt programs about, %d)", quiet, runs, fewest), "pss_kib", "%d", "")
}' "$out"
