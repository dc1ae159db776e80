#!/usr/bin/env bash
# The progress aggregate over a folder of named logs against cat reading the same files, each
# mode's median wall time and peak memory (GNU time), then the progress window's opening, on a
# pupil's map and on the class view.
# Usage: bench/progress-throughput.sh [BUILD_DIR] [COUNT] [RUNS] [PUPILS]
set -euo pipefail
build=${1:-build}
count=${2:-10000}
runs=${3:-5}
pupils=${4:-30}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/results"
"$build/bench/make_logs" "$dir/results" "$count" "$pupils"
review=$(realpath "$build/bin/pelmora-review")
window=$(realpath "$build/bench/progress-bench" 2>/dev/null || true)
cd "$dir/results"
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
measure() { # command...: "seconds kilobytes" of one run
    /usr/bin/time -f '%e %M' -o "$dir/.time" "$@" >/dev/null
    cat "$dir/.time"
}
# Long names: 100,000 of them exceed one command line, so xargs hands cat as many as fit.
catall() { printf '%s\0' ./* | xargs -0 cat; }
export -f catall
"$review" --progress . >/dev/null; catall >/dev/null # warm the page cache
printf 'logs: %d, pupils: %d, runs: %d\n' "$count" "$pupils" "$runs"
c=()
for _ in $(seq "$runs"); do c+=("$(measure bash -c catall | cut -d' ' -f1)"); done
cm=$(printf '%s\n' "${c[@]}" | median)
printf '%-34s median %.3f s\n' "cat" "$cm"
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
    printf '%-34s median %.3f s, ratio to cat %.2f, peak %.1f MB\n' "pelmora-review $mode" \
        "$tm" "$(echo "$tm / $cm" | bc -l)" "$(echo "$mm / 1024" | bc -l)"
done
if [ -n "$window" ]; then
    "$window" "$dir" --runs "$runs"
    "$window" "$dir" --runs "$runs" --class
fi
