#!/bin/sh
# Runs installed_fame_test over a program folder that cannot be written: read-only, and the
# run without the two capabilities through which root writes any folder (tests run as root).
#   installed_fame_test.sh TEST [RUNNER...]   (RUNNER: wine64, for the Windows build)
set -eu
test=$1
shift
root=$(mktemp -d)
trap 'chmod -R u+w "$root"; rm -rf "$root"' EXIT
mkdir "$root/program"
chmod 555 "$root/program"
# Relative to the current folder, so the Windows build reads it the same.
cd "$root"
setpriv --bounding-set=-dac_override,-dac_read_search --inh-caps=-dac_override,-dac_read_search \
    "$@" "$test" .
