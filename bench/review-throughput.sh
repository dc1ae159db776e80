#!/usr/bin/env bash
# pelmora-review over a folder of logs (10,000 unless told) against cat reading the same files:
# each mode's median wall time and peak memory (GNU time).
# Usage: bench/review-throughput.sh [BUILD_DIR] [COUNT] [RUNS]
set -euo pipefail
build=${1:-build}
count=${2:-10000}
runs=${3:-5}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$build/bench/make_logs" "$dir" "$count"
review=$(realpath "$build/bin/pelmora-review")
cd "$dir"
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
measure() { # command...: "seconds kilobytes" of one run
    /usr/bin/time -f '%e %M' -o "$dir/.time" "$@" >/dev/null
    cat "$dir/.time"
}
"$review" log* >/dev/null; cat log* >/dev/null # warm the page cache
printf 'logs: %d, runs: %d\n' "$count" "$runs"
c=()
for _ in $(seq "$runs"); do c+=("$(measure cat log* | cut -d' ' -f1)"); done
cm=$(printf '%s\n' "${c[@]}" | median)
printf '%-32s median %.3f s\n' "cat" "$cm"
for mode in "log*" "--csv log*" ". (folder)" "--csv . (folder)"; do
    args=${mode% (folder)}
    t=() m=()
    for _ in $(seq "$runs"); do
        # shellcheck disable=SC2086 # the glob and the option are meant to split
        read -r s k < <(measure "$review" $args)
        t+=("$s")
        m+=("$k")
    done
    tm=$(printf '%s\n' "${t[@]}" | median)
    mm=$(printf '%s\n' "${m[@]}" | sort -n | tail -n 1)
    printf '%-32s median %.3f s, %.0f logs/s, ratio to cat %.2f, peak %.1f MB\n' \
        "pelmora-review $mode" "$tm" "$(echo "$count / $tm" | bc -l)" \
        "$(echo "$tm / $cm" | bc -l)" "$(echo "$mm / 1024" | bc -l)"
done
