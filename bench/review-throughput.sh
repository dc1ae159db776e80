#!/usr/bin/env bash
# pelmora-review over a folder of 10,000 logs against cat reading the same files.
# Usage: bench/review-throughput.sh [BUILD_DIR] [COUNT] [RUNS]
set -euo pipefail
build=${1:-build}
count=${2:-10000}
runs=${3:-5}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$build/bench/make_logs" "$dir" "$count"
cd "$dir"
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
seconds() { # command...: wall seconds of one run
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}
review=$(realpath "$OLDPWD/$build/bin/pelmora-review")
"$review" log* >/dev/null; cat log* >/dev/null # warm the page cache
r=() c=()
for _ in $(seq "$runs"); do
    r+=("$(seconds "$review" log*)")
    c+=("$(seconds cat log*)")
done
rm=$(printf '%s\n' "${r[@]}" | median)
cm=$(printf '%s\n' "${c[@]}" | median)
printf 'logs: %d, runs: %d\n' "$count" "$runs"
printf 'pelmora-review: median %.3f s, %.0f logs/s\n' "$rm" "$(echo "$count / $rm" | bc -l)"
printf 'cat:            median %.3f s\n' "$cm"
printf 'ratio review/cat: %.2f\n' "$(echo "$rm / $cm" | bc -l)"
