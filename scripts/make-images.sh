#!/bin/sh
# Remakes every picture in resources/ from the drawings in resources/src/.
# Only needed when a drawing changes; the made files are committed. Needs rsvg-convert
# (librsvg2-bin), ImageMagick's convert, python3 and the DejaVu fonts, and a build, whose
# window_facts gives the sizes of the boxes that show the pictures at their own size.
# Usage: scripts/make-images.sh [build folder]   (default: build/default)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
src=$root/resources/src
out=$root/resources
ico=$root/scripts/images/write-ico.py

for tool in rsvg-convert convert python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "make-images.sh: $tool is missing (apt-get install librsvg2-bin imagemagick python3)" >&2
        exit 1
    fi
done

facts=${1:-$root/build/default}/bench/facts/window_facts
[ -x "$facts" ] || { echo "make-images.sh: missing $facts: build the default preset first" >&2; exit 1; }
# The pixel size at 96 DPI of a window's control: window, name.
box_size() {
    "$facts" | awk -v window="$1" -v name="$2" \
        '$1 == "control" && $2 == window && $3 == name { print $7 / 15, $8 / 15 }'
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Title picture: a fixed palette of the drawing's own colours and their edge blends, without
# dithering, keeps the GIF about 2 KB and the blue, white and yellow exact.
rsvg-convert "$src/title.svg" -o "$tmp/title.png"
convert xc:'#0000ff' xc:'#4040ff' xc:'#8080ff' xc:'#c0c0ff' xc:'#ffffff' \
    xc:'#ffff00' xc:'#c0c040' xc:'#808080' +append "$tmp/title-palette.png"
convert "$tmp/title.png" +dither -remap "$tmp/title-palette.png" -strip "$out/title.gif"

# Fleet strip: its gradients suit JPEG; progressive as the window takes it, quality 90 is about 20 KB.
rsvg-convert "$src/strip.svg" -o "$tmp/strip.png"
convert "$tmp/strip.png" -strip -interlace Plane -quality 90 "$out/strip.jpg"

# Icons: rendered without anti-aliasing, so every pixel is one of the 16 standard colours and
# no edge pixel is left half transparent; the 16-pixel image has its own drawing.
echo '* { shape-rendering: crispEdges; }' >"$tmp/crisp.css"
python3 "$ico" --palette "$tmp/palette.ppm"
for name in ondamar fame about; do
    for size in 32 16; do
        drawing=$src/$name.svg
        [ "$size" = 16 ] && drawing=$src/$name-16.svg
        rsvg-convert -s "$tmp/crisp.css" -w "$size" -h "$size" "$drawing" -o "$tmp/$name$size.png"
        # Colour and mask apart: the icon's mask is one bit, the colours come from the fixed palette.
        convert "$tmp/$name$size.png" -alpha off +dither -remap "$tmp/palette.ppm" -depth 8 "ppm:$tmp/$name$size.ppm"
        convert "$tmp/$name$size.png" -alpha extract -threshold 50% -depth 8 "pgm:$tmp/$name$size.pgm"
    done
    python3 "$ico" "$out/$name.ico" "$tmp/${name}32.ppm" "$tmp/${name}32.pgm" "$tmp/${name}16.ppm" "$tmp/${name}16.pgm"
done

# About window picture: the program's emblem, anti-aliased at its box's size; -strip drops the dates that would change each run.
set -- $(box_size frmAbout picIcon)
rsvg-convert -w "$1" -h "$2" "$src/ondamar.svg" -o "$tmp/aboutpic.png"
convert "$tmp/aboutpic.png" -strip "$out/aboutpic.png"

# Splash logo at the exact pixel size of its box, so Qt does not have to stretch it.
set -- $(box_size frmSplash imgLogo)
rsvg-convert -w "$1" -h "$2" "$src/logo.svg" -o "$tmp/logo.png"
convert "$tmp/logo.png" -strip "$out/logo.png"

# The Linux program's renders for screens of twice the density, which it takes there by the
# @2x in their names: the same drawings at twice the size, anti-aliased. The pictures above
# are what every other screen shows, and the Windows program.
mkdir -p "$out/hidpi"
twice() { # drawing, width and height at 1x, picture's name
    rsvg-convert -w "$(($2 * 2))" -h "$(($3 * 2))" "$1" -o "$tmp/twice.png"
    convert "$tmp/twice.png" -strip "$out/hidpi/$4@2x.png"
}
twice "$src/title.svg" 239 140 title.gif
twice "$src/strip.svg" 637 103 strip.jpg
set -- $(box_size frmAbout picIcon)
twice "$src/ondamar.svg" "$1" "$2" aboutpic.png
set -- $(box_size frmSplash imgLogo)
twice "$src/logo.svg" "$1" "$2" logo.png

# Scalable icon and the fixed sizes a desktop install puts in the hicolor theme; 16 pixels uses its own drawing.
cp "$src/ondamar.svg" "$out/ondamar.svg"
for size in 16 32 48 64 128 256; do
    drawing=$src/ondamar.svg
    [ "$size" = 16 ] && drawing=$src/ondamar-16.svg
    mkdir -p "$out/icons/hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "$drawing" -o "$tmp/icon$size.png"
    convert "$tmp/icon$size.png" -strip "$out/icons/hicolor/${size}x${size}/apps/ondamar.png"
done

# The Windows program's icon and the setup's pictures.
sh "$root/scripts/images/windows-images.sh" "$src" "$out/windows" "$ico"
