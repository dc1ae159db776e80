#!/usr/bin/env bash
# pelmora-review in each of its modes over a folder of logs named as the drill names them (30
# pupils), --facts and --class again over as many logs of 20,000 pupils, and --hall-of-fame over
# a folder of as many full lists, against the fair floor for a reader on four threads, "pcat"
# (find DIR -type f -print0 | xargs -0 -P4 -n 2000 cat), and serial cat reading the same files:
# each one's median wall time and highest peak memory (GNU time), on a warm page cache:
# everything is read once before it is measured.
# Usage: bench/review-throughput.sh [BUILD_DIR] [COUNT] [RUNS]
set -euo pipefail
build=${1:-build}
count=${2:-10000}
runs=${3:-5}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/results" "$dir/fame" "$dir/pupils"
"$build/bench/make_logs" "$dir/results" "$count" 30
"$build/bench/make_logs" "$dir/pupils" "$count" 20000
"$build/bench/make_logs" "$dir/fame" "$count" fame
review=$(realpath "$build/bin/pelmora-review")
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
measure() { # command...: "seconds kilobytes" of one run; GNU time's own seconds are too coarse
    local begin=$EPOCHREALTIME
    /usr/bin/time -f '%M' -o "$dir/.time" "$@" >/dev/null
    printf '%s %s\n' "$(echo "$EPOCHREALTIME - $begin" | bc -l)" "$(cat "$dir/.time")"
}
catall() { find "$1" -type f -print0 | xargs -0 cat; }
pcat() { find "$1" -type f -print0 | xargs -0 -P4 -n 2000 cat; }
export -f catall pcat
# runs of one command: "median_seconds peak_kilobytes"
bench() {
    local t=() m=() s k
    for _ in $(seq "$runs"); do
        read -r s k < <(measure "$@")
        t+=("$s")
        m+=("$k")
    done
    printf '%s %s\n' "$(printf '%s\n' "${t[@]}" | median)" \
        "$(printf '%s\n' "${m[@]}" | sort -n | tail -n 1)"
}
report() { # label seconds kilobytes cat_seconds [pcat_seconds]
    if [ -n "${5:-}" ]; then
        printf '%-40s median %.3f s, %.2f x pcat, %.2f x cat, peak %.1f MB\n' "$1" "$2" \
            "$(echo "$2 / $5" | bc -l)" "$(echo "$2 / $4" | bc -l)" "$(echo "$3 / 1024" | bc -l)"
    else
        printf '%-40s median %.3f s, ratio to cat %.2f, peak %.1f MB\n' "$1" "$2" \
            "$(echo "$2 / $4" | bc -l)" "$(echo "$3 / 1024" | bc -l)"
    fi
}
printf 'logs: %d, runs: %d, load: %s\n' "$count" "$runs" "$(cut -d' ' -f1-3 /proc/loadavg)"
for folder in results pupils fame; do # warm the page cache
    catall "$dir/$folder" >/dev/null
done
"$review" "$dir/results" >/dev/null
"$review" --hall-of-fame "$dir/fame" >/dev/null
cd "$dir/results"
read -r cm ck < <(bench bash -c 'catall .')
printf '%-40s median %.3f s, peak %.1f MB\n' "cat" "$cm" "$(echo "$ck / 1024" | bc -l)"
read -r pm _ < <(bench bash -c 'pcat .')
printf '%-40s median %.3f s\n' "pcat (four cat at once)" "$pm"
for mode in "." "--csv ." "--progress ." "--progress --csv ." "--facts ." "--class ." \
    "--class --csv ."; do
    # shellcheck disable=SC2086 # the options are meant to split
    read -r s k < <(bench "$review" $mode)
    report "pelmora-review $mode" "$s" "$k" "$cm" "$pm"
done
cd "$dir/pupils"
echo "the same number of logs of 20,000 pupils:"
read -r cm _ < <(bench bash -c 'catall .')
read -r pm _ < <(bench bash -c 'pcat .')
printf '%-40s median %.3f s; pcat %.3f s\n' "cat" "$cm" "$pm"
for mode in "--facts ." "--class ."; do
    # shellcheck disable=SC2086 # the options are meant to split
    read -r s k < <(bench "$review" $mode)
    report "pelmora-review $mode" "$s" "$k" "$cm" "$pm"
done
cd "$dir/fame"
read -r fm fk < <(bench bash -c 'catall .')
printf '%-40s median %.3f s, peak %.1f MB\n' "cat (hall of fame lists)" "$fm" \
    "$(echo "$fk / 1024" | bc -l)"
read -r s k < <(bench "$review" --hall-of-fame .)
report "pelmora-review --hall-of-fame ." "$s" "$k" "$fm"
