#!/usr/bin/env bash
# The progress aggregate over a folder of named logs against cat reading the same files, each
# mode's median wall time and peak memory (GNU time), then the progress window's opening, on a
# pupil's map and on the class view.
# Usage: bench/progress-throughput.sh [BUILD_DIR] [COUNT] [RUNS] [PUPILS]
#   PELMORA_BENCH_OTHER=BUILD_DIR also compares each mode's output (standard output, standard
#     error and exit status) byte for byte with that build's.
#   PELMORA_BENCH_DATA=DIR keeps the folder of logs there (made once) for later runs.
#   PELMORA_BENCH_WINDOW=0 leaves the window out (over a million logs it is not what is asked).
set -euo pipefail
build=${1:-build}
count=${2:-10000}
runs=${3:-5}
pupils=${4:-30}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
if [ -n "${PELMORA_BENCH_DATA:-}" ]; then
    logs="$PELMORA_BENCH_DATA/logs-$count-$pupils"
    if [ ! -d "$logs/results" ]; then
        mkdir -p "$logs/results.part"
        "$build/bench/make_logs" "$logs/results.part" "$count" "$pupils"
        mv "$logs/results.part" "$logs/results"
    fi
else
    logs=$dir
    mkdir "$logs/results"
    "$build/bench/make_logs" "$logs/results" "$count" "$pupils"
fi
review=$(realpath "$build/bin/pelmora-review")
other=""
[ -n "${PELMORA_BENCH_OTHER:-}" ] && other=$(realpath "$PELMORA_BENCH_OTHER/bin/pelmora-review")
window=""
[ "${PELMORA_BENCH_WINDOW:-1}" != 0 ] && window=$(realpath "$build/bench/progress-bench" 2>/dev/null || true)
cd "$logs/results"
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
measure() { # command...: "seconds kilobytes" of one run
    /usr/bin/time -f '%e %M' -o "$dir/.time" "$@" >/dev/null
    cat "$dir/.time"
}
# Long names: 100,000 of them exceed one command line, so xargs hands cat as many as fit.
catall() { find . -type f -print0 | xargs -0 cat; }
export -f catall
"$review" --progress . >/dev/null; catall >/dev/null # warm the page cache
printf 'logs: %d, pupils: %d, runs: %d, load: %s\n' "$count" "$pupils" "$runs" \
    "$(cut -d' ' -f1-3 /proc/loadavg)"
c=()
for _ in $(seq "$runs"); do c+=("$(measure bash -c catall | cut -d' ' -f1)"); done
cm=$(printf '%s\n' "${c[@]}" | median)
printf '%-34s median %.3f s\n' "cat" "$cm"
status=0
for mode in "--progress ." "--facts ." "--progress --csv ." "--class ." "--class --csv ."; do
    t=() m=()
    for _ in $(seq "$runs"); do
        # shellcheck disable=SC2086 # the options are meant to split
        read -r s k < <(measure "$review" $mode)
        t+=("$s")
        m+=("$k")
    done
    tm=$(printf '%s\n' "${t[@]}" | median)
    mm=$(printf '%s\n' "${m[@]}" | sort -n | tail -n 1)
    same=""
    if [ -n "$other" ]; then
        # shellcheck disable=SC2086
        { "$review" $mode; echo "exit $?"; } >"$dir/this" 2>&1 || true
        # shellcheck disable=SC2086
        { "$other" $mode; echo "exit $?"; } >"$dir/that" 2>&1 || true
        if cmp -s "$dir/this" "$dir/that"; then
            same=", the same output as the other build"
        else
            same=", OUTPUT DIFFERS from the other build"
            status=1
        fi
    fi
    printf '%-34s median %.3f s, ratio to cat %.2f, peak %.1f MB%s\n' "pelmora-review $mode" \
        "$tm" "$(echo "$tm / $cm" | bc -l)" "$(echo "$mm / 1024" | bc -l)" "$same"
done
if [ -n "$window" ]; then
    "$window" "$logs" --runs "$runs"
    "$window" "$logs" --runs "$runs" --class
fi
exit $status
