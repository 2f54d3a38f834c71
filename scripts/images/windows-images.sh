#!/bin/sh
# The Windows program's and setup's own pictures, from the drawings in resources/src/, into
# resources/windows/: the program's icon, which Explorer, the Start menu, the setup's
# shortcuts and the installed apps show, at every size they ask for, with alpha (256 pixels as
# PNG); and the setup's side and header pictures for 96 and 144 DPI (1x and 1.5x) as the
# 24-bit BMP files that its pages load. make-images.sh runs it.
# Usage: windows-images.sh SOURCE_FOLDER OUT_FOLDER WRITE_ICO
set -eu
src=$1 out=$2 ico=$3
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Anti-aliased, unlike the windows' 16-colour icons; 16 pixels from its own drawing.
images=
for size in 16 20 24 32 40 48 64 256; do
    drawing=$src/ondamar.svg
    [ "$size" = 16 ] && drawing=$src/ondamar-16.svg
    rsvg-convert -w "$size" -h "$size" "$drawing" -o "$tmp/icon$size.png"
    if [ "$size" = 256 ]; then
        convert "$tmp/icon$size.png" -strip "PNG32:$tmp/icon$size-stripped.png"
        images="$images $tmp/icon$size-stripped.png"
    else
        convert "$tmp/icon$size.png" -alpha set -depth 8 "pam:$tmp/icon$size.pam"
        images="$images $tmp/icon$size.pam"
    fi
done
# shellcheck disable=SC2086 # the list of images, none with a blank
python3 "$ico" --alpha "$out/program.ico" $images

# The setup's pages stretch their pictures to their boxes, which grow with the DPI.
for picture in setup-wizard setup-header; do
    for dpi in 96 144; do
        rsvg-convert -z "$(echo "$dpi" | awk '{print $1 / 96}')" "$src/$picture.svg" \
            -o "$tmp/$picture-$dpi.png"
        convert "$tmp/$picture-$dpi.png" -background white -flatten -type TrueColor \
            "BMP3:$out/$picture-$dpi.bmp"
    done
done
