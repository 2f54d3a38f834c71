#!/bin/bash
# Two copies of the game share one hall of fame and save thousands of wins at once, one of them
# under a file-size limit with the size signal ignored, so that its writes fail part of the way
# and are taken back while the other copy appends. Every record reported saved must stand in
# the file whole, once; none that failed; and no line may be cut, interleaved or empty.
#   shared_fame_test.sh APPENDER [RUNNER...]   (RUNNER: wine64, for the Windows build)
set -euo pipefail
appender=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir fame
records=${ONDAMAR_SHARED_RECORDS:-3000}

# Relative paths, so the Windows build reads them the same.
# Its report goes through a pipe, which the limit does not reach.
(ulimit -f 48 && trap '' XFSZ && exec "$@" "$appender" fame Limitado "$records") | cat >limited.out &
limited=$!
"$@" "$appender" fame Libre "$records" >free.out &
free=$!
for _ in $(seq 600); do
  [ -e ready-Limitado ] && [ -e ready-Libre ] && break
  sleep 0.1
done
touch go
wait "$limited"
wait "$free"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
saved_limited=$(grep -c '^saved ' limited.out || true)
failed_limited=$(grep -c '^failed ' limited.out || true)
saved_free=$(grep -c '^saved ' free.out || true)
echo "limited copy: $saved_limited saved, $failed_limited failed; free copy: $saved_free saved"
[ "$((saved_limited + failed_limited))" -eq "$records" ] || fail "the limited copy reported $((saved_limited + failed_limited)) of $records saves"
[ "$saved_free" -eq "$records" ] || fail "the free copy saved $saved_free of $records"
[ "$failed_limited" -gt 0 ] || fail "the size limit failed no write: the test proves nothing"
[ "$saved_limited" -gt 0 ] || fail "the limited copy saved nothing: the copies never shared the file"

# Every line whole: "TAGn"," n" and CR LF.
bad=$(LC_ALL=C grep -cv $'^"Li\\(bre\\|mitado\\)[0-9]\\+"," [0-9]\\+"\r$' fame/fame.txt || true)
[ "$bad" -eq 0 ] || fail "$bad lines cut, interleaved or empty: $(LC_ALL=C grep -nv $'^"Li\\(bre\\|mitado\\)[0-9]\\+"," [0-9]\\+"\r$' fame/fame.txt | head -3 | cat -A)"
# The file holds exactly the records reported saved, each once.
sed -n 's/^saved //p' limited.out free.out | tr -d '\r' | LC_ALL=C sort >expected
LC_ALL=C sed 's/^"\([^"]*\)".*/\1/' fame/fame.txt | LC_ALL=C sort >found
lost=$(LC_ALL=C comm -23 expected found | wc -l)
extra=$(LC_ALL=C comm -13 expected found | wc -l)
[ "$lost" -eq 0 ] || fail "$lost records reported saved are missing, e.g. $(LC_ALL=C comm -23 expected found | head -3 | tr '\n' ' ')"
[ "$extra" -eq 0 ] || fail "$extra records in the file were not reported saved, or stand twice"
echo "every saved record whole and once in $(wc -l <fame/fame.txt) lines"
