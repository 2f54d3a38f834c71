#!/bin/sh
# Makes the Windows zip in a scratch folder and checks that it is named after the version and
# holds exactly the program, the README and the licence at its top: the README and the licence
# as they stand in the source tree, the program a 64-bit Windows GUI program without its debug
# information.
# Usage: zip_test.sh CPACK CMAKE BUILD_DIR VERSION SOURCE_DIR
set -eu
cpack=$1 cmake=$2 build=$3 version=$4 source=$5

command -v file >/dev/null || { echo "missing file: run scripts/install-deps.sh"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

# -B keeps the zip and CPack's staging folder out of the build and source trees. The build
# folder's own staging folder, from the workflow's packages, may be there already: only what
# this run writes into it counts.
touch "$scratch/started"
(cd "$scratch" && "$cpack" -G ZIP --config "$build/CPackConfig.cmake" -B "$scratch/out") \
    >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; echo "FAIL: cpack"; exit 1; }
if [ -e "$build/_CPack_Packages" ] &&
    [ -n "$(find "$build/_CPack_Packages" -newer "$scratch/started" -print -quit)" ]; then
    bad "cpack wrote into _CPack_Packages in the build folder"
fi

zip=$scratch/out/ondamar-$version-win64.zip
if [ ! -f "$zip" ]; then
    ls -l "$scratch/out"
    echo "FAIL: no ondamar-$version-win64.zip"
    exit 1
fi
echo "package: $(basename "$zip")"
ls -l "$scratch/out"

(cd "$scratch" && "$cmake" -E tar tf "$zip") | LC_ALL=C sort >"$scratch/listed"
printf '%s\n' LICENSE README.md ondamar.exe >"$scratch/expected"
diff -u "$scratch/expected" "$scratch/listed" || bad "the zip's files differ from the list (- expected, + in the zip)"

mkdir "$scratch/unpacked"
(cd "$scratch/unpacked" && "$cmake" -E tar xf "$zip") || bad "the zip does not unpack"
for doc in README.md LICENSE; do
    cmp -s "$source/$doc" "$scratch/unpacked/$doc" || bad "$doc differs from the source tree's"
done
program=$scratch/unpacked/ondamar.exe
kind=$(file -b "$program" 2>&1 || true)
echo "ondamar.exe: $kind"
case $kind in
    "PE32+ executable (GUI) x86-64"*) ;;
    *) bad "ondamar.exe is not a 64-bit Windows GUI program" ;;
esac
case $kind in
    *"stripped to external PDB"* | *", stripped"*) ;;
    *) bad "ondamar.exe still carries its debug information" ;;
esac

[ "$fail" -eq 0 ] && echo "windows zip: all checks passed"
exit "$fail"
