#!/bin/sh
# Installs every Debian package that building, running and testing Ondamar need.
# Idempotent and quiet: it only calls apt-get when something is missing.
set -eu

# Build and test (and fontconfig's headers, through which the program reads the font list
# early); Xvfb for a real X server; the install and package checks (lintian, the manual page
# through man, the programs' search paths through readelf); the Windows build
# with MinGW-w64 (GoogleTest from its sources) and its tests under Wine, with Wine's own fonts
# (Tahoma and the dialog font the Windows build draws in), and NSIS for its setup program; a
# private session bus, the accessibility bus and a screen reader's library for the reader's
# test; git, whose commit dates the packages, Debian's normalizer of zips for the Windows zip,
# and the locales' sources for the packages' second build in Spanish; for the desktop matrix, a
# window manager for the virtual X server, a Wayland compositor with XWayland, Qt's Wayland
# platform, its GTK theme for a dark scheme, and Python's imaging library to read the
# screenshots. Comic Neue and Liberation Sans are the stand-ins for the windows' faces that
# Debian lacks.
packages="cmake ninja-build g++ libgtest-dev googletest fonts-dejavu-core fonts-liberation fonts-comic-neue
qt6-base-dev libfontconfig-dev xvfb xauth xdotool desktop-file-utils appstream dpkg-dev file lintian man-db
binutils g++-mingw-w64-x86-64-posix wine wine64 fonts-wine nsis
dbus-daemon at-spi2-core python3-pyatspi git strip-nondeterminism locales
openbox weston xwayland qt6-wayland qt6-gtk-platformtheme python3-pil"

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
else
    sudo=""
fi
echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
