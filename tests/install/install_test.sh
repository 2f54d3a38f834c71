#!/bin/sh
# Installs the built tree into a scratch prefix and checks what a desktop sees there: exactly
# the expected files, a desktop entry and an AppStream entry that pass their validators and
# point at the installed program and icon, and icons of the sizes their folders claim.
# Usage: install_test.sh CMAKE BUILD_DIR VERSION EXPECTED_FILES
set -eu
cmake=$1 build=$2 version=$3 expected=$4
id=example.ondamar.Ondamar

for tool in desktop-file-validate appstreamcli file; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh"; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/usr
fail=0
bad() { echo "FAIL: $*"; fail=1; }

"$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log"; echo "FAIL: cmake --install"; exit 1; }

(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$scratch/installed"
LC_ALL=C sort "$expected" >"$scratch/expected"
diff -u "$scratch/expected" "$scratch/installed" || bad "installed files differ from the list (- expected, + installed)"

program=$prefix/games/ondamar
[ -x "$program" ] || bad "games/ondamar is not executable"
file -b "$program" | grep -q '^ELF .* executable' || bad "games/ondamar is not an ELF program: $(file -b "$program")"

for size in 16 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$png" ] || continue  # already reported by the list
    file -b "$png" | grep -q "^PNG image data, $size x $size," ||
        bad "${size}x${size} icon is $(file -b "$png")"
done
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
[ ! -f "$svg" ] || file -b "$svg" | grep -q '^SVG' || bad "scalable icon is $(file -b "$svg")"

# Validators: errors and warnings fail; hints, infos and pedantic notes do not.
desktop=$prefix/share/applications/$id.desktop
if desktop-file-validate "$desktop" >"$scratch/desktop.log" 2>&1; then :; else bad "desktop-file-validate"; fi
cat "$scratch/desktop.log"
grep -Eq ': (error|warning):' "$scratch/desktop.log" && bad "desktop-file-validate reported errors or warnings"

metainfo=$prefix/share/metainfo/$id.metainfo.xml
if appstreamcli validate --no-net --pedantic "$metainfo" >"$scratch/appstream.log" 2>&1; then :; else bad "appstreamcli validate"; fi
cat "$scratch/appstream.log"
grep -Eq '^[EW]: ' "$scratch/appstream.log" && bad "appstreamcli reported errors or warnings"

# The entries must name what was installed: a desktop shows no icon and starts nothing
# for a name that is not there, and no validator looks.
exec_path=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ "$exec_path" = "$program" ] || bad "Exec=$exec_path, not the installed program $program"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || bad "Icon=$icon has no installed scalable icon"
[ -f "$prefix/share/icons/hicolor/48x48/apps/$icon.png" ] || bad "Icon=$icon has no installed 48x48 icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    bad "metainfo does not launch $id.desktop"
grep -q "<release version=\"$version\" " "$metainfo" || bad "metainfo does not name release $version"
# The hall of fame by the name that the game gives it.
grep -q "Salón de la fama" "$metainfo" || bad "metainfo does not name the \"Salón de la fama\""

[ "$fail" -eq 0 ] && echo "install layout: all checks passed"
exit "$fail"
