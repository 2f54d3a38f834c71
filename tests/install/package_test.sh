#!/bin/sh
# Makes the Debian package in a scratch folder and checks its control fields, that it holds
# exactly the installed files (nothing of the tests or benchmarks), owned by root, that what it
# installs starts, that the program was built with Debian's hardening, and that Debian's own
# checker, lintian, finds no error, no warning and no want of hardening in it.
# Usage: package_test.sh CPACK BUILD_DIR VERSION EXPECTED_FILES BUILT_PROGRAM optimized|unoptimized
set -eu
cpack=$1 build=$2 version=$3 expected=$4 built_program=$5 optimization=$6

for tool in dpkg-deb dpkg-shlibdeps lintian readelf; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh"; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

# -B keeps the package and CPack's staging folder out of the build and source trees.
(cd "$scratch" && "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out") \
    >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; echo "FAIL: cpack"; exit 1; }
[ ! -e "$build/_CPack_Packages" ] || bad "cpack left _CPack_Packages in the build folder"

set -- "$scratch"/out/*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    ls -l "$scratch/out"
    echo "FAIL: expected one .deb"
    exit 1
fi
deb=$1
echo "package: $(basename "$deb")"
dpkg-deb -I "$deb" control

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ondamar ] || bad "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || bad "Version is '$(field Version)', not $version"
[ "$(field Section)" = games ] || bad "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || bad "no Maintainer"
[ -n "$(field Description)" ] || bad "no Description"

# Each runtime library the program links, the fonts its faces are drawn in and the X11
# platform plugin, without which no window opens, must come in as a dependency; the Wayland
# one as a recommendation.
names() { field "$1" | tr ',' '\n' | sed 's/^ *//; s/ .*//'; }
for pkg in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 fonts-comic-neue fonts-liberation \
           qt6-qpa-plugins; do
    names Depends | grep -qx "$pkg" || bad "Depends lacks $pkg: $(field Depends)"
done
names Recommends | grep -qx qt6-wayland || bad "Recommends lacks qt6-wayland: $(field Recommends)"
# The hall of fame by the name that the game gives it.
field Description | tr -s ' \n' '  ' | grep -q "Salón de la fama" ||
    bad "the description does not name the \"Salón de la fama\""

dpkg-deb -c "$deb" >"$scratch/contents"
awk '$1 !~ /^d/ { sub(/^\.\/usr\//, "", $6); print $6 }' "$scratch/contents" | LC_ALL=C sort >"$scratch/packaged"
LC_ALL=C sort "$expected" >"$scratch/expected"
diff -u "$scratch/expected" "$scratch/packaged" || bad "packaged files differ from the list (- expected, + packaged)"
awk '$2 != "root/root" { print "FAIL: not owned by root: " $0; bad = 1 } END { exit bad }' "$scratch/contents" || fail=1
grep -q '^-rwxr-xr-x .* \./usr/games/ondamar$' "$scratch/contents" || bad "usr/games/ondamar is not mode 755"

# What the package puts on the system, as it would lie there.
dpkg-deb -x "$deb" "$scratch/root"
desktop=$scratch/root/usr/share/applications/example.ondamar.Ondamar.desktop
exec_path=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ "$exec_path" = /usr/games/ondamar ] || bad "the desktop entry starts '$exec_path', not /usr/games/ondamar"
search_path=$(readelf -d "$scratch/root/usr/games/ondamar" | grep -E '\((RPATH|RUNPATH)\)' || true)
[ -z "$search_path" ] || bad "the packaged program carries a search path: $search_path"

# Checked string functions where the compiler can check them (in optimized code only: not the
# sanitizers' build) and canaries on the stack: the fortified wrappers of glibc's headers stand
# in the built program's debug information, and the canary's failure handler among what it
# imports. Lintian sees to the rest of the hardening.
if [ "$optimization" = optimized ]; then
    readelf --debug-dump=line "$built_program" 2>/dev/null | grep -q 'string_fortified\.h' ||
        bad "the program was built without -D_FORTIFY_SOURCE"
fi
readelf --dyn-syms -W "$scratch/root/usr/games/ondamar" | grep -q ' UND __stack_chk_fail' ||
    bad "the packaged program has no stack protector"

# Informational tags are shown and allowed, but for a want of hardening and sections that Debian
# strips; errors and warnings fail.
if lintian --no-cfg --display-info --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1; then
    :
else
    bad "lintian reported errors or warnings"
fi
grep -v '^running with root privileges' "$scratch/lintian.log" || echo "lintian: no tags"
grep -E ': (hardening-[a-z-]+|binary-has-unneeded-section) ' "$scratch/lintian.log" |
    while read -r line; do echo "FAIL: lintian: $line"; done | grep . && fail=1

[ "$fail" -eq 0 ] && echo "debian package: all checks passed"
exit "$fail"
