#!/bin/sh
# Builds the packages a second time from a copy of the source in another folder, a little later,
# with another umask, another locale and a time zone on another day, and finds them byte for
# byte the same as the first build's. Where two differ it names the first file inside that does,
# or else the first of the package's own records (times, owners, order) that does.
# Usage: reproducible_test.sh debian CMAKE CPACK SOURCE_DIR BUILD_DIR
#          the Debian package of BUILD_DIR, a build of the preset "default", against one more
#        reproducible_test.sh windows CMAKE CPACK SOURCE_DIR
#          the zip and the setup of two builds of the preset "windows", the first in SOURCE_DIR
# Only what the packages hold is built for the test (the target ondamar_installed): no test, no
# benchmark.
set -eu
kind=$1 cmake=$2 cpack=$3 source=$4

for tool in tar cmp diff dpkg-deb localedef zipdetails; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh"; exit 1; }
done

scratch=$(mktemp -d)
# The second build's packages are staged on another kind of file system where there is one, as
# file systems list a folder's files in orders of their own.
second=$scratch/second
if [ -d /dev/shm ] && [ -w /dev/shm ] && [ "$(stat -f -c %T /dev/shm)" != "$(stat -f -c %T "$scratch")" ]; then
    second=$(mktemp -d -p /dev/shm)/second
fi
trap 'rm -rf "$scratch" "${second%/second}"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }
die() { echo "FAIL: $*"; exit 1; }

# run LOG COMMAND...: its output only when it fails.
run() {
    log=$1
    shift
    "$@" >"$log" 2>&1 || { tail -n 40 "$log"; die "$*"; }
}

# package CONFIG OUT GENERATORS: CPack's staging and packages in OUT, away from the build folder.
package() {
    run "$2.log" sh -c 'cd "$1" && "$2" -G "$3" --config "$4" -B "$5"' sh \
        "$scratch" "$cpack" "$3" "$1" "$2"
}

# The same source in another folder: a clone of the same commit, with the working tree's files as
# they stand, changes not yet committed too; outside a checkout, the folder as it is.
copy_source() {
    if command -v git >/dev/null &&
        [ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" = "$(cd "$source" && pwd -P)" ]; then
        git clone --quiet --shared --no-checkout "$source" "$1"
        git -C "$1" update-ref --no-deref HEAD "$(git -C "$source" rev-parse HEAD)"
        (cd "$source" && git ls-files --cached --others --exclude-standard |
            while IFS= read -r file; do [ ! -e "$file" ] || printf '%s\n' "$file"; done |
            tar -cf - -T -) | tar -C "$1" -xf -
    else
        mkdir "$1"
        (cd "$source" && tar --exclude=./build -cf - .) | tar -C "$1" -xf -
    fi
}

# What differs from the first build besides the folder and the time: the umask, the locale
# (Spanish, made here, as no locale but C need be installed) and the day in the time zone.
other_environment() {
    if [ "$(umask)" = 0077 ]; then umask 0022; else umask 0077; fi
    mkdir -p "$scratch/locales"
    localedef -i es_ES -f UTF-8 "$scratch/locales/es_ES.UTF-8" 2>/dev/null ||
        [ -d "$scratch/locales/es_ES.UTF-8" ] || die "localedef could not make es_ES.UTF-8"
    export LOCPATH="$scratch/locales" LC_ALL=es_ES.UTF-8 LANG=es_ES.UTF-8 LANGUAGE=es
    # UTC+14 and UTC-12 are 26 hours apart: one of them is on another day than here.
    for zone in XST-14 YST+12; do
        [ "$(TZ=$zone date +%F)" = "$(date +%F)" ] || break
    done
    export TZ=$zone
    echo "second build: umask $(umask), LC_ALL=$LC_ALL, TZ=$TZ ($(date '+%F %T %Z')), packed on $(stat -f -c %T "${second%/second}")"
}

# side first|second: where that build's packages are.
side() { if [ "$1" = first ]; then echo "$scratch/first"; else echo "$second"; fi; }

# first_difference A B: the first path under A or B, in name order, that the other lacks or
# holds with other bytes.
first_difference() {
    LC_ALL=C diff -rq "$1" "$2" | head -n 1 | sed \
        -e "s|^Files $1/\(.*\) and $2/.* differ\$|  \1 differs|" \
        -e "s|^Only in $1\(.*\): \(.*\)|  only the first has .\1/\2|" \
        -e "s|^Only in $2\(.*\): \(.*\)|  only the second has .\1/\2|" | grep . || return 1
}

# first_line_difference WHAT A B: the first lines in which two listings of WHAT differ.
first_line_difference() {
    if ! cmp -s "$2" "$3"; then
        echo "  in $1, first:"
        diff "$2" "$3" | grep -m 1 '^<' | sed 's/^</    first: /'
        diff "$2" "$3" | grep -m 1 '^>' | sed 's/^>/    second:/'
        return 0
    fi
    return 1
}

describe_deb() {
    for side in first second; do
        deb=$(side "$side")/$1
        mkdir -p "$scratch/look-$side"
        dpkg-deb -x "$deb" "$scratch/look-$side/data"
        dpkg-deb -e "$deb" "$scratch/look-$side/control"
        dpkg-deb -c "$deb" >"$scratch/look-$side/data.list"
        dpkg-deb --ctrl-tarfile "$deb" | tar -tv --full-time >"$scratch/look-$side/control.list"
        ar tv "$deb" >"$scratch/look-$side/ar.list" 2>/dev/null || true
    done
    first_difference "$scratch/look-first/data" "$scratch/look-second/data" ||
        first_difference "$scratch/look-first/control" "$scratch/look-second/control" ||
        first_line_difference "the list of the files" "$scratch"/look-*/data.list ||
        first_line_difference "the list of the control files" "$scratch"/look-*/control.list ||
        first_line_difference "the list of the package's members" "$scratch"/look-*/ar.list ||
        echo "  the files and their lists are the same: the compression differs"
}

describe_zip() {
    for side in first second; do
        mkdir -p "$scratch/look-$side/files"
        (cd "$scratch/look-$side/files" && "$cmake" -E tar xf "$(side "$side")/$1")
        zipdetails "$(side "$side")/$1" | sed 's/^[0-9A-F]* //' >"$scratch/look-$side/records"
    done
    first_difference "$scratch/look-first/files" "$scratch/look-second/files" ||
        first_line_difference "the zip's headers" "$scratch"/look-*/records
}

# The setup's files are compressed in one stream: what went into it is CPack's staging.
describe_setup() {
    staged=_CPack_Packages/win64/NSIS/${1%.exe}
    for side in first second; do
        mkdir -p "$scratch/look-$side"
        (cd "$(side "$side")/$staged" && find . -mindepth 1 -printf '%p %M %TF %TT\n' | LC_ALL=C sort) \
            >"$scratch/look-$side/staged.list"
    done
    first_difference "$scratch/first/$staged" "$second/$staged" ||
        first_line_difference "the times and modes of the files it packs" "$scratch"/look-*/staged.list ||
        echo "  the files it packs are the same: the setup's own data differs"
}

# compare: every package of the first build against its namesake from the second.
compare() {
    found=0
    for first in "$scratch"/first/*.deb "$scratch"/first/*.zip "$scratch"/first/*.exe; do
        [ -f "$first" ] || continue
        found=1
        name=$(basename "$first")
        if [ ! -f "$second/$name" ]; then
            bad "the second build made no $name"
        elif cmp -s "$first" "$second/$name"; then
            echo "$name: the same ($(wc -c <"$first") bytes, sha256 $(sha256sum "$first" | cut -c1-16)…)"
        else
            bad "$name differs between the two builds: $(cmp "$first" "$second/$name" | sed 's/.*: //')"
            rm -rf "$scratch"/look-*
            case $name in
                *.deb) describe_deb "$name" ;;
                *.zip) describe_zip "$name" ;;
                *.exe) describe_setup "$name" ;;
            esac
        fi
    done
    [ "$found" -eq 1 ] || bad "the first build made no package"
}

# The builds made here make what the packages hold and nothing else, and CPack builds no more.
packages_only="-DBUILD_TESTING=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON"

copy_source "$scratch/source"
case $kind in
    debian)
        build=$5
        # A build left behind by the source (a commit or an edit since) would differ rightly.
        "$cmake" --build "$build" --target ondamar_installed -- -n 2>&1 |
            grep -q "no work to do" ||
            die "$build is not built from the source as it stands: build it, then test"
        package "$build/CPackConfig.cmake" "$scratch/first" DEB
        (
            other_environment
            cd "$scratch/source"
            run "$scratch/configure.log" "$cmake" --preset default $packages_only
            run "$scratch/build.log" "$cmake" --build --preset default --target ondamar_installed
            package "$scratch/source/build/default/CPackConfig.cmake" "$second" DEB
        ) || exit 1
        ;;
    windows)
        (
            cd "$source"
            run "$scratch/configure.log" "$cmake" --preset windows -B "$scratch/first-build" \
                $packages_only
            run "$scratch/build.log" "$cmake" --build "$scratch/first-build" --target ondamar_installed
            package "$scratch/first-build/CPackConfig.cmake" "$scratch/first" "ZIP;NSIS"
        ) || exit 1
        (
            other_environment
            cd "$scratch/source"
            run "$scratch/configure.log" "$cmake" --preset windows $packages_only
            run "$scratch/build.log" "$cmake" --build --preset windows --target ondamar_installed
            package "$scratch/source/build/windows/CPackConfig.cmake" "$second" "ZIP;NSIS"
        ) || exit 1
        ;;
    *)
        die "unknown kind of package: $kind"
        ;;
esac
compare

[ "$fail" -eq 0 ] && echo "reproducible $kind packages: all checks passed"
exit "$fail"
