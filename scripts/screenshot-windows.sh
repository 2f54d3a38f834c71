#!/bin/sh
# The main window of ondamar.exe under Wine on a virtual X server, a few moves into a game, as a
# PNG: the fleet placed and a few shots each way, all by real mouse clicks at the controls'
# places on the screen, any notice answered with Enter. The window's title, size and places
# come from the build (window_facts), and so does the path to Wine. With no window manager Wine draws the window's
# frame and title bar itself (the prefix lets it manage its windows), so the picture is the
# whole window.
# Needs imagemagick for the grab. The program runs from a copy in a scratch folder, so its
# hall-of-fame file stays out of the build folder.
# At another DPI than 96 (120, 144) the prefix is one of that DPI's own, as Wine's display settings
# would make it, and the screen is larger.
# Usage: scripts/screenshot-windows.sh [build folder] [output] [DPI]   (default: build/windows,
# docs/form1-windows.png, 96)
set -eu

if [ "${1:-}" = "--inside" ]; then
    # Inner call, made under xvfb-run below, with WINEPREFIX set.
    wine=$2 program=$3 output=$4 facts=$5 dpi=$6
    # Twips to pixels at the DPI, as the program places its controls.
    pixels() { echo $((($1 * dpi + 720) / 1440)); }
    # The main window's title, size and places, from its design (window_facts).
    fact() { sed -n "s/^$1 //p" "$facts"; }
    place() {  # name, index: left, top and height in twips
        awk -v name="$1" -v at="$2" \
            '$1 == "control" && $2 == "Form1" && $3 == name && $4 == at { print $5, $6, $8 }' \
            "$facts"
    }
    title=$(fact "title Form1" | sed 's/[].[^$*\\]/\\&/g')
    set -- $(fact "client Form1")
    client_width=$(pixels "$1") client_height=$(pixels "$2")

    "$wine" "$program" >/dev/null 2>&1 &
    started=$!
    main=""
    tries=0
    while [ -z "$main" ] && [ "$tries" -lt 200 ]; do
        sleep 0.1
        main=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1 || true)
        tries=$((tries + 1))
    done
    [ -n "$main" ] || { echo "the main window did not show" >&2; kill "$started"; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$main")"
    # The frame is as wide on every side; the menu bar lies between its top and the client area.
    border=$(((WIDTH - client_width) / 2))
    left=$((X + border))
    top=$((Y + HEIGHT - border - client_height))

    # Clicks at a point given in twips of the client area.
    click() {
        xdotool mousemove $((left + $(pixels "$1"))) $((top + $(pixels "$2"))) click 1
        sleep 0.3
    }
    # Clicks a control half its height in from its left end and top: a cell's middle, a check
    # box's or an option button's box.
    click_control() {
        set -- $(place "$1" "${2:--1}")
        click $(($1 + $3 / 2)) $(($2 + $3 / 2))
    }
    # Enter answers whatever notice is open over the main window: any other visible window.
    answer_notices() {
        for notice in $(xdotool search --onlyvisible --name . 2>/dev/null || true); do
            [ "$notice" = "$main" ] && continue
            xdotool windowfocus "$notice" key Return
            sleep 0.5
        done
    }
    computer_grid=Label1
    player_grid=Label2

    click_control Check2  # "Ver tamaño de los barcos tocados"
    # Horizontal ships, each size from its option button, with a row of water between them.
    for ship in "5 11" "4 35" "3 50" "2 76" "1 92"; do
        set -- $ship
        click_control "Option$1"
        click_control $player_grid "$2"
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
        click_control $computer_grid "$shot"
        play_on 5
    done
    click_control $computer_grid 77
    play_on 2
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output"
    kill "$started"
    exit 0
fi

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build/windows}" && pwd)
output=$(realpath -m "${2:-$here/docs/form1-windows.png}")
dpi=${3:-96}
case $dpi in *[!0-9]* | "") echo "the DPI is a number: $dpi" >&2; exit 1 ;; esac
for tool in xdotool import xvfb-run; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done
for file in bin/ondamar.exe bench/facts/window_facts.exe wine.env; do
    [ -f "$build/$file" ] || { echo "missing $build/$file: build the Windows preset first" >&2; exit 1; }
done
# The Wine that the build's tests use: wine, wineserver.
. "$build/wine.env"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$build/bin/ondamar.exe" "$scratch/"

WINEPREFIX=$build/wine-prefix-screenshot
[ "$dpi" -eq 96 ] || WINEPREFIX=$WINEPREFIX-$dpi
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
(unset DISPLAY; cmake -DWINE="$wine" -DWINESERVER="$wineserver" \
    -P "$here/tests/windows/wineprefix.cmake") >/dev/null 2>&1 ||
    { echo "making the Wine prefix failed" >&2; exit 1; }
if [ "$dpi" -ne 96 ]; then
    (unset DISPLAY; "$wine" reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD \
        /d "$dpi" /f) >/dev/null 2>&1 || { echo "setting the DPI failed" >&2; exit 1; }
    "$wineserver" -w
fi
# Read with no display, and waited for: the program's desktop takes the display of the first
# program of a running server.
(unset DISPLAY; "$wine" "$build/bench/facts/window_facts.exe") | tr -d '\r' >"$scratch/facts"
"$wineserver" -w
screen=1024x768
[ "$dpi" -le 96 ] || screen=1600x1200
xvfb-run -a -s "-screen 0 ${screen}x24" "$0" --inside "$wine" "$scratch/ondamar.exe" "$output" \
    "$scratch/facts" "$dpi"
"$wineserver" -w
echo "saved $output"
