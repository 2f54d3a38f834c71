#!/bin/sh
# Makes the Windows setup in a scratch folder and runs it under Wine, in the prefix named by
# WINEPREFIX (the test's own): its first page speaks Spanish; run silently, it installs the game
# for this user alone, with a Start-menu entry and an entry in the installed apps; the program
# started from the entry's target keeps fame.txt beside itself; this version's setup over an
# older one's, the same setup again and the uninstaller leave the player's records byte for
# byte, and the uninstaller takes away the rest.
# Usage: setup_test.sh CPACK BUILD_DIR VERSION PUBLISHER WINE WINESERVER SETUPPROBE SOURCE_DIR
set -eu
cpack=$1 build=$2 version=$3 publisher=$4 wine=$5 wineserver=$6 probe=$7 source=$8

scratch=$(mktemp -d)
trap '"$wineserver" -w; rm -rf "$scratch"' EXIT
fail=0
# printf, not echo: the messages hold Windows paths, whose backslashes echo may take for escapes.
bad() { printf 'FAIL: %s\n' "$*"; fail=1; }
die() { bad "$@"; exit 1; }

# -B keeps the setup and CPack's staging folder out of the build and source trees.
(cd "$scratch" && "$cpack" -G NSIS --config "$build/CPackConfig.cmake" -B "$scratch/out") \
    >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; die "cpack"; }
setup=$scratch/out/ondamar-$version-win64-setup.exe
[ -f "$setup" ] || { ls -l "$scratch/out"; die "no ondamar-$version-win64-setup.exe"; }
echo "setup: $(basename "$setup"), $(wc -c <"$setup") bytes"
grep -a -q 'requestedExecutionLevel level="asInvoker"' "$setup" ||
    bad "the setup's manifest asks for more than the user's own rights"

# The same game as an older version's setup would install it, to install this one over.
older_version=0.1.0
(cd "$scratch" && "$cpack" -G NSIS --config "$build/CPackConfig.cmake" -B "$scratch/older" \
    -D CPACK_PACKAGE_VERSION=$older_version \
    -D CPACK_PACKAGE_FILE_NAME=ondamar-$older_version-win64) \
    >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; die "cpack of the older version"; }
older_setup=$scratch/older/ondamar-$older_version-win64-setup.exe
# The program as CPack staged it for a setup; stripping stamps each copy anew.
staged_program() {
    echo "${1%/*}/_CPack_Packages/win64/NSIS/$(basename "$1" .exe)/ondamar.exe"
}

# Where Wine's menu builder would copy the setup's Start-menu entry and the file types it
# meets: the prefix keeps it off, so both stay empty.
XDG_DATA_HOME=$scratch/xdg-data XDG_CONFIG_HOME=$scratch/xdg-config
export XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

# Wine's answers end in CR LF.
windows_variable() { "$wine" cmd /c echo "%$1%" | tr -d '\r'; }
unix_path() { "$wine" winepath -u "$1" | tr -d '\r'; }
windows_path() { "$wine" winepath -w "$1" | tr -d '\r'; }

folder_w="$(windows_variable LOCALAPPDATA)\\Programs\\Ondamar"
program_w="$folder_w\\ondamar.exe"
uninstaller_w="$folder_w\\Desinstalar.exe"
menu_link_w="$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Ondamar.lnk"
desktop_w="$(windows_variable USERPROFILE)\\Desktop"
folder=$(unix_path "$folder_w")
menu_link=$(unix_path "$menu_link_w")
desktop=$(unix_path "$desktop_w")
entry='Software\Microsoft\Windows\CurrentVersion\Uninstall\Ondamar'
key="HKCU\\$entry"
folder_key='HKCU\Software\Ondamar'

# Wine links the prefix's desktop to the home folder: the setup's shortcut goes to one of the
# prefix's own instead. What a run stopped half-way left behind goes too.
[ ! -L "$desktop" ] || rm "$desktop"
mkdir -p "$desktop"
rm -rf "$folder" "$menu_link" "$desktop/Ondamar.lnk"
for stale in "$key" "HKLM\\$entry" "$folder_key"; do
    "$wine" reg delete "$stale" /f >/dev/null 2>&1 || true
done

# run_setup [SETUP]: this version's setup unless another is named.
run_setup() {
    started=$(date +%s%N)
    "$wine" "${1:-$setup}" /S || bad "the setup ended in failure"
    echo "silent install: $((($(date +%s%N) - started) / 1000000)) ms"
}

# One value of the installed-apps entry, as `reg query` lists it.
entry_value() {
    "$wine" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^    $1    REG_[A-Z_]*    //p"
}

check_shortcut() {
    [ -f "$1" ] || { bad "no shortcut $1"; return; }
    "$wine" "$probe" shortcut "$2" | tr -d '\r' >"$scratch/link" || bad "cannot read $2"
    printf 'target: %s\nicon: %s,0\n' "$program_w" "$program_w" >"$scratch/link.expected"
    diff -u "$scratch/link.expected" "$scratch/link" || bad "$2 does not point at the program"
}

# check_installed [SETUP VERSION]: as this version's setup installs it unless another is named.
check_installed() {
    packed=$(staged_program "${1:-$setup}")
    for file in ondamar.exe README.md LICENSE Desinstalar.exe; do
        [ -f "$folder/$file" ] || bad "no $file in the programs folder"
    done
    cmp -s "$packed" "$folder/ondamar.exe" || bad "the installed program is not the packed one"
    check_shortcut "$menu_link" "$menu_link_w"
    check_shortcut "$desktop/Ondamar.lnk" "$desktop_w\\Ondamar.lnk"

    for expected in "DisplayName=Ondamar" "DisplayVersion=${2:-$version}" "Publisher=$publisher" \
                    "DisplayIcon=$program_w" "UninstallString=\"$uninstaller_w\"" \
                    "QuietUninstallString=\"$uninstaller_w\" /S" "InstallLocation=$folder_w"; do
        name=${expected%%=*}
        seen=$(entry_value "$name")
        [ "$name=$seen" = "$expected" ] ||
            bad "the entry's $name is \"$seen\", not \"${expected#*=}\""
    done
    size=$(entry_value EstimatedSize)
    program_kib=$(($(wc -c <"$packed") / 1024))
    if [ -z "$size" ] || [ $((size)) -lt "$program_kib" ]; then
        bad "the entry's EstimatedSize \"$size\" is less than the program's $program_kib KiB"
    fi
    ! "$wine" reg query "HKLM\\$entry" >/dev/null 2>&1 ||
        bad "the setup wrote an entry for every user"
}

# The uninstaller copies itself away and starts the copy, which removes the original; the
# copy is done when Wine has no program left running.
run_uninstaller() {
    command=$(entry_value UninstallString)
    command=${command#\"}
    "$wine" "$(unix_path "${command%\"}")" /S || bad "the uninstaller ended in failure"
    "$wineserver" -w
}

check_removed() {
    for file in ondamar.exe README.md LICENSE Desinstalar.exe; do
        [ ! -e "$folder/$file" ] || bad "$file is still in the programs folder"
    done
    [ ! -e "$menu_link" ] || bad "the Start-menu entry is still there"
    [ ! -e "$desktop/Ondamar.lnk" ] || bad "the desktop shortcut is still there"
    ! "$wine" reg query "$key" >/dev/null 2>&1 || bad "the installed-apps entry is still there"
    ! "$wine" reg query "$folder_key" >/dev/null 2>&1 || bad "$folder_key is still there"
}

# Its pages speak the game's Spanish: the first one's title is the Spanish language file's. The
# first page shows the game's own picture, as drawn for this prefix's 96 DPI.
"$wine" "$probe" title "$setup" "$(windows_path "$source/resources/windows/setup-wizard-96.bmp")" |
    tr -d '\r' >"$scratch/first-page"
cat "$scratch/first-page"
grep -qx "title: Instalación de Ondamar" "$scratch/first-page" ||
    bad "the setup's window is not \"Instalación de Ondamar\""
grep -qx "picture: shown" "$scratch/first-page" ||
    bad "the setup's first page does not show the game's picture"

echo "== installed and removed unplayed"
run_setup
check_installed
run_uninstaller
check_removed
[ ! -e "$folder" ] || bad "the empty programs folder is still there: $(ls -A "$folder")"

echo "== an older version played, this one installed over it and again, removed"
run_setup "$older_setup"
check_installed "$older_setup" $older_version
target=$("$wine" "$probe" shortcut "$menu_link_w" | tr -d '\r' | sed -n 's/^target: //p')
"$wine" "$probe" run "$target" "Ondamar 1.8" | tr -d '\r' ||
    bad "the program from the Start menu showed no window \"Ondamar 1.8\""
if [ ! -f "$folder/fame.txt" ] || [ -s "$folder/fame.txt" ]; then
    bad "the program made no empty fame.txt beside itself"
fi
[ ! -e "$(unix_path "$(windows_variable APPDATA)\\Ondamar")" ] ||
    bad "the program kept its hall of fame in the user's data folder"
# Two records, one with a name's accented letter as the ANSI byte it is stored as.
printf '"Marinero"," 23"\r\n"Jos\351"," 7"\r\n' >>"$folder/fame.txt"
cp "$folder/fame.txt" "$scratch/fame.txt"

echo "== this version's setup and the uninstaller beside the running game and a held file"
# Everything the two may change: the folder's files and their bytes, the shortcuts, the entry.
snapshot() {
    (cd "$folder" && find . -type f -exec md5sum {} + | sort)
    md5sum "$menu_link" "$desktop/Ondamar.lnk"
    "$wine" reg query "$key" | tr -d '\r' | sort
}
flag_w='C:\ondamar-held'
flag=$(unix_path "$flag_w")
# hold WHAT ARGUMENT...: the probe keeps the game open, or a file held, until release.
hold() {
    rm -f "$flag"
    "$wine" "$probe" "$@" "$flag_w" >"$scratch/hold.log" 2>&1 &
    holder=$!
    waited=0
    while [ ! -e "$flag" ] && [ "$waited" -lt 300 ] && kill -0 "$holder" 2>/dev/null; do
        sleep 0.1
        waited=$((waited + 1))
    done
    [ -e "$flag" ] || { cat "$scratch/hold.log"; die "the probe could not hold $*"; }
}
release() {
    rm -f "$flag"
    wait "$holder" || { cat "$scratch/hold.log"; bad "the probe did not end as asked"; }
}
# refused WHAT COMMAND...: a silent run that must end in failure and change nothing.
refused() {
    what=$1
    shift
    snapshot >"$scratch/before"
    # Both run to their end in place; the game keeps Wine's server up meanwhile.
    if "$wine" "$@"; then bad "$what ended in success"; else echo "$what: refused, exit $?"; fi
    snapshot >"$scratch/after"
    diff -u "$scratch/before" "$scratch/after" >&2 || bad "$what changed the installed game"
}
older_program=$(staged_program "$older_setup")
# In place, so that its own exit code comes back rather than that of the copy it would start.
in_place_uninstaller() { refused "$1" "$uninstaller_w" /S "_?=$folder_w"; }

hold hold "$program_w" "Ondamar 1.8"
refused "the setup beside the running game" "$setup" /S
in_place_uninstaller "the uninstaller beside the running game"
release
hold hold-file "$folder_w\\README.md"
refused "the setup beside a held README.md" "$setup" /S
in_place_uninstaller "the uninstaller beside a held README.md"
release
cmp -s "$older_program" "$folder/ondamar.exe" || bad "the older program is no longer in place"

run_setup
check_installed
cmp "$scratch/fame.txt" "$folder/fame.txt" || bad "the newer setup changed fame.txt"
run_setup
check_installed
cmp "$scratch/fame.txt" "$folder/fame.txt" || bad "the setup run again changed fame.txt"

run_uninstaller
check_removed
cmp "$scratch/fame.txt" "$folder/fame.txt" || bad "the uninstaller changed or removed fame.txt"
left=$(ls -A "$folder" 2>&1 || true)
[ "$left" = fame.txt ] || bad "the programs folder holds \"$left\", not fame.txt alone"

"$wineserver" -w
menus=$(find "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" -type f)
[ -z "$menus" ] || bad "Wine's menu builder made entries outside the prefix: $menus"

[ "$fail" -eq 0 ] && echo "windows setup: all checks passed"
exit "$fail"
