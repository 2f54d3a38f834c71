#!/bin/sh
# Start-up of the Windows program under Wine against a minimal Win32 window and against the
# splash's content in plain Win32: on one virtual X server and one running wineserver, the
# launcher (bench/win32) starts ondamar.exe, the minimal window, the minimal window with the
# program's manifest and one label, and the same-content splash in turn, seven times each after
# one unmeasured round (the first program of a session also starts
# Wine's desktop process), and this prints every run and the medians: the first window's first
# pixels after the process was created (and their ratio), the main window's first pixels, and
# the resident memory of the program's own Wine process when its first window is painted and
# once nothing new has happened for 3 s, when the game's main window is up (and their ratios).
# The minimal window is the floor; the one with a label shows what common controls 6, which
# the program must use, cost under Wine by themselves; the same-content splash (the same frame,
# labels, faces, logo and manifest) is what the splash's first pixels are held to: 1.05x. All run stripped, as the zip ships the
# program. The minimal windows take the splash's size from its design (window_facts), and
# Wine is the one that the build's tests use.
# Usage: scripts/bench-windows.sh [build folder [rounds]]   (default: build/windows, 7 rounds)
set -eu

runs=${2:-7}
if [ "${1:-}" = "--runs" ]; then
    # Inner call, made under xvfb-run below, with WINEPREFIX set.
    wine=$2 wineserver=$3 launch=$4 program=$5 minimal=$6 label=$7 splash=$8 size="$9 ${10}"
    runs=${11}
    # One server for every run, so each start finds Wine as a second program would; it goes
    # with the virtual screen, whatever happens.
    "$wineserver" -p
    trap '"$wineserver" -k' EXIT
    "$wine" "$launch" warmup "$program" >/dev/null
    "$wine" "$launch" warmup "$minimal" $size >/dev/null
    "$wine" "$launch" warmup "$label" $size >/dev/null
    "$wine" "$launch" warmup "$splash" >/dev/null
    i=0
    while [ "$i" -lt "$runs" ]; do
        "$wine" "$launch" program "$program"
        "$wine" "$launch" minimal "$minimal" $size
        "$wine" "$launch" label "$label" $size
        "$wine" "$launch" splash "$splash"
        i=$((i + 1))
    done
    exit 0
fi

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build/windows}" && pwd)
[ -f "$build/wine.env" ] || { echo "missing $build/wine.env: configure the Windows preset first" >&2; exit 1; }
# The Wine that the build's tests use: wine, wineserver.
. "$build/wine.env"
facts=$build/bench/facts/window_facts.exe
launch=$build/bench/win32/bench_launch.exe
program=$build/bin/ondamar.exe
minimal=$build/bench/win32/bench_minimal_window.exe
label=$build/bench/win32/bench_minimal_label.exe
splash=$build/bench/win32/bench_same_content_splash.exe
for bin in "$wine" "$wineserver"; do
    [ -x "$bin" ] || { echo "missing $bin: run scripts/install-deps.sh" >&2; exit 1; }
done
command -v x86_64-w64-mingw32-strip >/dev/null ||
    { echo "missing x86_64-w64-mingw32-strip: run scripts/install-deps.sh" >&2; exit 1; }
for bin in "$facts" "$launch" "$program" "$minimal" "$label" "$splash"; do
    [ -f "$bin" ] || { echo "missing $bin: build the Windows preset first" >&2; exit 1; }
done

# A prefix of the benchmark's own, made once and kept in the build folder.
WINEPREFIX=$build/wine-prefix-bench
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
# Both run from copies stripped as the zip strips the program: under Wine a program's debug
# information counts in its resident memory (about 11 MiB of ondamar.exe's). In a folder of its
# own, the program's hall-of-fame file stays out of the build folder.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
x86_64-w64-mingw32-strip -o "$scratch/ondamar.exe" "$program"
x86_64-w64-mingw32-strip -o "$scratch/minimal_window.exe" "$minimal"
x86_64-w64-mingw32-strip -o "$scratch/minimal_label.exe" "$label"
x86_64-w64-mingw32-strip -o "$scratch/same_content_splash.exe" "$splash"
program=$scratch/ondamar.exe
minimal=$scratch/minimal_window.exe
label=$scratch/minimal_label.exe
splash=$scratch/same_content_splash.exe
out=$scratch/runs
(unset DISPLAY; cmake -DWINE="$wine" -DWINESERVER="$wineserver" \
    -P "$here/tests/windows/wineprefix.cmake") >/dev/null 2>&1 ||
    { echo "making the Wine prefix failed" >&2; exit 1; }
# The splash's client area, in pixels at 96 DPI (15 twips to the pixel). Read with no display,
# and waited for: the desktop takes the display of the first program of a running server.
set -- $( (unset DISPLAY; "$wine" "$facts") | tr -d '\r' | sed -n 's/^client frmSplash //p')
"$wineserver" -w
[ "$#" -eq 2 ] || { echo "reading the splash's size failed" >&2; exit 1; }
width=$(($1 / 15)) height=$(($2 / 15))

xvfb-run -a -s "-screen 0 1024x768x24" "$0" --runs "$wine" "$wineserver" "$launch" \
    "$program" "$minimal" "$label" "$splash" "$width" "$height" "$runs" >"$out" 2>/dev/null

echo "start-up under Wine, $runs runs each on Xvfb:"
cat "$out"
for name in program minimal label splash; do
    [ "$(grep -c "^$name " "$out")" -eq "$runs" ] || { echo "some runs failed" >&2; exit 1; }
done

median() {
    grep "^$1 " "$out" | grep -o " $2=[0-9.-]*" | cut -d= -f2 | sort -n | sed -n "$(((runs + 1) / 2))p"
}
ratio() { echo "$1 $2" | awk '{printf "%.2f", $1 / $2}'; }
# The fastest run, the one that other work on the machine held up the least.
lowest() {
    grep "^$1 " "$out" | grep -o " $2=[0-9.-]*" | cut -d= -f2 | sort -n | head -1
}
program_pixels=$(median program first_pixels_ms)
minimal_pixels=$(median minimal first_pixels_ms)
label_pixels=$(median label first_pixels_ms)
splash_pixels=$(median splash first_pixels_ms)
memory() {
    program_rss=$(median program "$1")
    minimal_rss=$(median minimal "$1")
    label_rss=$(median label "$1")
    splash_rss=$(median splash "$1")
    echo "median memory $2: program $program_rss KiB, minimal window $minimal_rss KiB" \
        "($(ratio "$program_rss" "$minimal_rss")×), with a label $label_rss KiB" \
        "($(ratio "$label_rss" "$minimal_rss")×), same-content splash $splash_rss KiB" \
        "(program $(ratio "$program_rss" "$splash_rss")×)"
}
echo "median first pixels: program $program_pixels ms, minimal window $minimal_pixels ms" \
    "($(ratio "$program_pixels" "$minimal_pixels")×), with a label $label_pixels ms" \
    "($(ratio "$label_pixels" "$minimal_pixels")×), same-content splash $splash_pixels ms" \
    "(program $(ratio "$program_pixels" "$splash_pixels")×); main window's first pixels" \
    "$(median program last_pixels_ms) ms"
echo "fastest first pixels: program $(lowest program first_pixels_ms) ms, same-content splash" \
    "$(lowest splash first_pixels_ms) ms" \
    "($(ratio "$(lowest program first_pixels_ms)" "$(lowest splash first_pixels_ms)")×)"
memory first_rss_kib "at the first window's first pixels"
memory rss_kib "3 s after the last window's"
