#!/bin/sh
# Checks the library search paths (RPATH, RUNPATH) that the dynamic loader reads: no binary of
# the build folder carries an empty or relative entry, which the loader resolves against the
# folder the program is started from, and the installed program carries no search path at all.
# Usage: search_path_test.sh CMAKE BUILD_DIR BUILT_PROGRAM
set -eu
cmake=$1 build=$2 program=$3

command -v readelf >/dev/null || { echo "missing readelf: run scripts/install-deps.sh"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

# The search path of an ELF file, as readelf shows it ("" when it has none).
search_path() {
    readelf -d "$1" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\1 [\2]/p'
}

# How many entries are not an absolute folder: empty ones, relative ones, and $ORIGIN, which
# follows wherever the file is copied.
unsafe_entries() {
    readelf -d "$1" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\2/p' |
        tr ':' '\n' | grep -cv '^/' || true
}

# Every ELF file of the build folder: the program, the tests, the benchmarks.
find "$build" -type f \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) ! -path '*/_CPack_Packages/*' |
    LC_ALL=C sort >"$scratch/candidates"
checked=0 program_checked=0
while read -r file; do
    readelf -h "$file" >/dev/null 2>&1 || continue
    checked=$((checked + 1))
    [ "$file" = "$program" ] && program_checked=1
    if [ "$(unsafe_entries "$file")" -ne 0 ]; then
        bad "${file#"$build"/} has an empty or relative search path entry: $(search_path "$file")"
    fi
done <"$scratch/candidates"
[ "$program_checked" -eq 1 ] || bad "the built program $program was not among the files checked"
echo "built: $checked ELF files checked"

"$cmake" --install "$build" --prefix "$scratch/usr" >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log"; echo "FAIL: cmake --install"; exit 1; }
installed=$scratch/usr/games/ondamar
if [ ! -f "$installed" ]; then
    bad "no installed program at games/ondamar"
elif [ -n "$(search_path "$installed")" ]; then
    bad "the installed program carries a search path: $(search_path "$installed")"
fi

[ "$fail" -eq 0 ] && echo "search paths: all checks passed"
exit "$fail"
