#!/bin/sh
# pelmora-review's reports and CSV are the same bytes under a German locale as under C: a
# decimal comma would break every script that reads them.
#   review_locale.sh PELMORA_REVIEW MAKE_LOGS
set -eu
review=$1
make_logs=$2
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
    echo "skipped: the de_DE.UTF-8 locale is not installed (build.sh makes it with locale-gen)"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/results"
"$make_logs" "$work/results" 12 3 >/dev/null
printf 'AAAA' >"$work/results/20261218 101010 M broken" # a file the reports name as unreadable
status=0
for mode in "" --csv --progress "--progress --csv" --facts; do
    # shellcheck disable=SC2086 # the mode is one or two words
    LC_ALL=C "$review" $mode "$work/results" >"$work/c.out" 2>&1 || true
    # shellcheck disable=SC2086
    LC_ALL=de_DE.UTF-8 LANGUAGE=de "$review" $mode "$work/results" >"$work/de.out" 2>&1 || true
    if ! cmp -s "$work/c.out" "$work/de.out"; then
        echo "pelmora-review ${mode:-(report)} differs under de_DE.UTF-8:"
        diff "$work/c.out" "$work/de.out" | head -n 10
        status=1
    fi
    if ! grep -q '[0-9]\.[0-9]' "$work/c.out"; then
        echo "pelmora-review ${mode:-(report)} shows no decimal number to compare"
        status=1
    fi
done
exit $status
