#!/bin/sh
# The main window of ondamar.exe under Wine on a virtual X server, a few moves into a game, as a
# PNG: the fleet placed and a few shots each way, all by real mouse clicks at the cells' places
# on the screen, any notice answered with Enter. With no window manager Wine draws the window's
# frame and title bar itself (the prefix lets it manage its windows), so the picture is the
# whole window.
# Needs imagemagick for the grab. The program runs from a copy in a scratch folder, so its
# hall-of-fame file stays out of the build folder.
# Usage: scripts/screenshot-windows.sh [build folder] [output]   (default: build/windows,
# docs/form1-windows.png)
set -eu

if [ "${1:-}" = "--inside" ]; then
    # Inner call, made under xvfb-run below, with WINEPREFIX set.
    wine=$2 program=$3 output=$4
    "$wine" "$program" >/dev/null 2>&1 &
    started=$!
    main=""
    tries=0
    while [ -z "$main" ] && [ "$tries" -lt 200 ]; do
        sleep 0.1
        main=$(xdotool search --onlyvisible --name '^Ondamar 1\.8$' 2>/dev/null | head -n 1 || true)
        tries=$((tries + 1))
    done
    [ -n "$main" ] || { echo "the main window did not show" >&2; kill "$started"; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$main")"
    # The frame is as wide on every side; the menu bar lies between its top and the client area.
    border=$(((WIDTH - 710) / 2))
    left=$((X + border))
    top=$((Y + HEIGHT - border - 637))

    # Clicks at a point given in twips of the client area, 15 to the pixel at 96 DPI.
    click() {
        xdotool mousemove $((left + $1 / 15)) $((top + $2 / 15)) click 1
        sleep 0.3
    }
    # Enter answers whatever notice is open over the main window: any other visible window.
    answer_notices() {
        for notice in $(xdotool search --onlyvisible --name . 2>/dev/null || true); do
            [ "$notice" = "$main" ] && continue
            xdotool windowfocus "$notice" key Return
            sleep 0.5
        done
    }
    cell() {  # grid's left edge, cell index
        click $(($1 + 360 * ($2 % 10) + 187)) $((3480 + 360 * ($2 / 10) + 187))
    }
    player_grid=4680
    computer_grid=360

    click 8500 4027  # "Ver tamaño de los barcos tocados"
    # Horizontal ships, each size from its option button, with a row of water between them.
    for ship in "5 11" "4 35" "3 50" "2 76" "1 92"; do
        set -- $ship
        click 8500 $((5400 + 360 * ($1 - 1) + 127))
        cell $player_grid "$2"
    done
    sleep 1
    answer_notices
    # Waits the seconds given, answering notices as they come.
    play_on() {
        i=0
        while [ "$i" -lt $(($1 * 2)) ]; do
            sleep 0.5
            answer_notices
            i=$((i + 1))
        done
    }
    # The computer's turn takes four ticks of a second and pauses while a notice is open; the
    # last shot is taken with the turn begun, so the status lines show it.
    for shot in 44 45 63 27; do
        cell $computer_grid "$shot"
        play_on 5
    done
    cell $computer_grid 77
    play_on 2
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output"
    kill "$started"
    exit 0
fi

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build/windows}" && pwd)
output=$(realpath -m "${2:-$here/docs/form1-windows.png}")
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
for tool in xdotool import xvfb-run; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done
[ -f "$build/bin/ondamar.exe" ] || { echo "missing $build/bin/ondamar.exe: build the Windows preset first" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$build/bin/ondamar.exe" "$scratch/"

WINEPREFIX=$build/wine-prefix-screenshot
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
(unset DISPLAY; cmake -DWINE="$wine" -DWINESERVER="$wineserver" \
    -P "$here/tests/windows/wineprefix.cmake") >/dev/null 2>&1 ||
    { echo "making the Wine prefix failed" >&2; exit 1; }
xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside "$wine" "$scratch/ondamar.exe" "$output"
"$wineserver" -w
echo "saved $output"
