#!/bin/sh
# Renders the built manual page as `man ./ondamar.6` would: without a warning from man or
# groff, with the one-line summary that whatis and apropos index, and with the sections a
# reader looks for.
# Usage: manual_page_test.sh PAGE
set -eu
page=$1

for tool in man lexgrog; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh"; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

# The same call lintian makes on a packaged page.
if LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -P cat -l "$page" >"$scratch/page" 2>"$scratch/warnings"; then :; else
    bad "man could not render $page"
fi
cat "$scratch/page"
if [ -s "$scratch/warnings" ]; then
    cat "$scratch/warnings"
    bad "man or groff warned"
fi

whatis=$(lexgrog "$page" 2>&1 || true)
[ "$whatis" = "$page: \"ondamar - batalla naval contra el ordenador\"" ] || bad "summary line: $whatis"

head -n 1 "$scratch/page" | grep -q '^ONDAMAR(6) ' || bad "the page is not ondamar(6)"
for section in NOMBRE SINOPSIS 'DESCRIPCIÓN' OPCIONES 'EL SALÓN DE LA FAMA' ARCHIVOS; do
    grep -qx "$section" "$scratch/page" || bad "no section $section"
done

[ "$fail" -eq 0 ] && echo "manual page: all checks passed"
exit "$fail"
