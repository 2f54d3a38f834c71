#!/bin/sh
# The moment that the packages' time stamps stand for: the builder's SOURCE_DATE_EPOCH when it
# is given, else the date of the commit that the source folder is a checkout of, else the date
# of the latest changelog entry; never the clock, and never the commit of a repository that
# merely holds the folder.
# Usage: source_date_test.sh CMAKE SOURCEDATE_CMAKE
set -eu
cmake=$1 sourcedate=$2

command -v git >/dev/null || { echo "missing git: run scripts/install-deps.sh"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail=0

cat >"$scratch/changelog" <<'EOF'
ondamar (1.0) unstable; urgency=medium

  * A release.

 -- Someone <someone@example.org>  Mon, 01 Mar 2100 08:09:07 -0800
EOF
changelog_date=4107600547
commit_date=1600000000

cat >"$scratch/print.cmake" <<EOF
include([[$sourcedate]])
ondamar_source_date_epoch(epoch "\${SOURCE}" [[$scratch/changelog]])
message("\${epoch} from \${epoch_ORIGIN}")
EOF

# repository FOLDER [COMMIT]: a repository, with one commit of the given date or none.
repository() {
    git init -q "$1"
    if [ $# -gt 1 ]; then
        touch "$1/file"
        git -C "$1" add file
        GIT_AUTHOR_DATE="@$2 +0000" GIT_COMMITTER_DATE="@$2 +0000" \
            git -C "$1" -c user.name=Test -c user.email=test@example.org commit -q -m one
    fi
}
mkdir "$scratch/archive"
repository "$scratch/checkout" "$commit_date"
mkdir "$scratch/checkout/inner"
repository "$scratch/empty"

# check CASE FOLDER SOURCE_DATE_EPOCH EXPECTED ("-" for no SOURCE_DATE_EPOCH)
check() {
    if [ "$3" = - ]; then
        seen=$(env -u SOURCE_DATE_EPOCH "$cmake" -DSOURCE="$2" -P "$scratch/print.cmake" 2>&1) || true
    else
        seen=$(SOURCE_DATE_EPOCH=$3 "$cmake" -DSOURCE="$2" -P "$scratch/print.cmake" 2>&1) || true
    fi
    if [ "$seen" = "$4" ]; then
        echo "ok: $1: $seen"
    else
        echo "FAIL: $1: expected \"$4\", saw \"$seen\""
        fail=1
    fi
}

check "given" "$scratch/checkout" 1234 "1234 from SOURCE_DATE_EPOCH"
check "a checkout" "$scratch/checkout" - "$commit_date from the commit"
check "an unpacked archive" "$scratch/archive" - "$changelog_date from the changelog"
check "a folder inside a checkout" "$scratch/checkout/inner" - "$changelog_date from the changelog"
check "a repository without commits" "$scratch/empty" - "$changelog_date from the changelog"
case $(SOURCE_DATE_EPOCH=yesterday "$cmake" -DSOURCE="$scratch/archive" -P "$scratch/print.cmake" 2>&1) in
    *'SOURCE_DATE_EPOCH is "yesterday", not a count of seconds'*) echo "ok: a given date that is no number stops the build" ;;
    *) echo "FAIL: a given date that is no number was taken"; fail=1 ;;
esac

[ "$fail" -eq 0 ] && echo "source date: all checks passed"
exit "$fail"
