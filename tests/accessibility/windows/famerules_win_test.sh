#!/bin/bash
# Runs famerules_win beside the real program under Wine, in a folder of its own with a hall of
# fame of two records, and makes for it what only the build machine's side can make: the named
# pipe that takes fame.txt's place when the reader asks for it.
#   famerules_win_test.sh HARNESS PROGRAM REVEAL_CODE lock|fifo RUNNER...
set -euo pipefail
harness=$1 program=$2 code=$3 scenario=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '"Bea"," 40"\r\n"Luis"," 7"\r\n' >"$work/fame.txt"
"$@" "$harness" "$program" "$work" "$code" "$scenario" &
reader=$!
if [ "$scenario" = fifo ]; then
  while kill -0 "$reader" 2>/dev/null && [ ! -e "$work/ready-for-pipe" ]; do sleep 0.1; done
  if [ -e "$work/ready-for-pipe" ]; then
    rm "$work/fame.txt"
    mkfifo "$work/fame.txt"
    touch "$work/pipe-made"
  fi
fi
wait "$reader"
