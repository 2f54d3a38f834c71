#!/bin/bash
# The real program finds the place of its hall of fame from odd folders: a program folder whose
# name is not valid UTF-8, one deeper than the system's path limit, one where a named pipe or a
# device stands in fame.txt's place (the user's data folder takes the hall of fame, and the
# pipe is not waited on), and (Linux) an installed program that the player cannot write, with
# a relative XDG_DATA_HOME, which is invalid and ignored. Each time the program is copied there
# and started; the file its main window makes at load shows where it keeps the hall of fame.
#   fame_folder_program_test.sh PROGRAM [RUNNER...]   (RUNNER: wine64, for the Windows build)
set -euo pipefail
program=$1
shift
runner=("$@")
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen
mkdir -m 700 "$XDG_RUNTIME_DIR"
if [ ${#runner[@]} -gt 0 ]; then
  appdata=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Roaming)
  wrong=$appdata/Ondamar
  limit=260
else
  export XDG_DATA_HOME=$work/data HOME=$work/home
  wrong=$XDG_DATA_HOME/Ondamar
  limit=$(getconf PATH_MAX /)
fi
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Makes the folder, one level at a time (the system takes no longer path at once), leaves the
# shell in it, and puts the program there.
enter() {
  cd "$work"
  local part
  for part in "$@"; do
    mkdir -p -- "$part"
    cd -- "$part"
  done
  cp "$program" .
}

# Starts the copy in the current folder and waits until the file lands at $1 (relative to the
# program's folder) or at $2; then ends it. Prints where it landed.
landing() {
  local here=$1 there=$2 name
  name=./$(basename "$program")
  rm -rf "$wrong"
  "${runner[@]}" "$name" >/dev/null 2>&1 &
  local started=$!
  local where=none
  for _ in $(seq 300); do
    if [ -e "$here" ]; then where=beside; break; fi
    if [ -e "$there" ]; then where=elsewhere; break; fi
    sleep 0.1
  done
  kill "$started" 2>/dev/null || true
  wait "$started" 2>/dev/null || true
  rm -rf "$wrong"
  echo "$where"
}

# A folder name in Latin-1: not valid UTF-8.
enter "$(printf 'b\xe1rcos')"
where=$(landing fame.txt "$wrong/fame.txt")
[ "$where" = beside ] || fail "a program folder named in Latin-1: the hall of fame went $where"

# Deeper than the system's limit for a whole path.
parts=()
depth=0
while [ $((depth * 101)) -le "$limit" ]; do
  parts+=("$(printf 'carpeta-%092d' "$depth")")
  depth=$((depth + 1))
done
enter "${parts[@]}"
where=$(landing fame.txt "$wrong/fame.txt")
[ "$where" = beside ] || fail "a program folder deeper than $limit bytes: the hall of fame went $where"

# A pipe that nobody reads, and a device, in fame.txt's place: neither can hold a hall of fame.
for kind in pipe device; do
  enter "$kind"
  if [ "$kind" = pipe ]; then mkfifo fame.txt; else ln -s /dev/null fame.txt; fi
  where=$(landing never-made "$wrong/fame.txt")
  [ "$where" = elsewhere ] || fail "a $kind in fame.txt's place: the hall of fame went $where"
  if [ "$kind" = pipe ]; then
    [ -p fame.txt ] || fail "the pipe in fame.txt's place was replaced"
  else
    [ "$(readlink fame.txt)" = /dev/null ] || fail "the link to a device was replaced"
  fi
done

if [ ${#runner[@]} -eq 0 ]; then
  # Installed where the player cannot write, with a relative data home: the player's home
  # holds the hall of fame, not the current folder.
  enter installed
  chmod 555 .
  mkdir "$work/current"
  cd "$work/current"
  where=none
  (XDG_DATA_HOME=datos setpriv --bounding-set=-dac_override,-dac_read_search \
      --inh-caps=-dac_override,-dac_read_search "$work/installed/$(basename "$program")" \
      >/dev/null 2>&1 &
   started=$!
   for _ in $(seq 300); do
     [ -e "$HOME/.local/share/Ondamar/fame.txt" ] || [ -e datos/Ondamar/fame.txt ] && break
     sleep 0.1
   done
   kill "$started" 2>/dev/null || true
   wait "$started" 2>/dev/null || true)
  [ -e "$HOME/.local/share/Ondamar/fame.txt" ] ||
    fail "a relative XDG_DATA_HOME: no hall of fame in ~/.local/share/Ondamar"
  [ ! -e datos ] || fail "a relative XDG_DATA_HOME: the hall of fame went under the current folder"
  [ ! -e "$work/installed/fame.txt" ] || fail "the installed program wrote its own folder"
fi

[ "$failures" -eq 0 ] && echo "every hall of fame where it belongs"
exit "$failures"
