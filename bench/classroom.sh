#!/usr/bin/env bash
# classroom.sh BUILD [COPIES] [CPUS]: a classroom's sessions on one school server. COPIES copies
# of the program (30), each on an X server of its own (Xvfb on :300 and up) with its own window
# manager (openbox) and results folder, all on the processors CPUS (taskset, "0-3"); each copy is
# played by the outside harness (build/bench/outside-bench) at the same time as the others. The
# harnesses stand for the pupils and run outside CPUS (HARNESS_CPUS; by default the processors
# CPUS leaves, every one where it leaves none), at a real-time priority where that is allowed
# (HARNESS_PREFIX, "chrt -f 20"; empty for none). SERVER_PREFIX goes before every X server and
# window manager. First every copy is started at once (start-up to its first content), then every
# copy plays DRILLS drills (1) of 100 problems at once, while the proportional set size (PSS:
# shared pages counted once) of all the copies together is sampled every 100 ms. Before all that,
# and again beside the copies as they drill, the machine's own floor: COPIES sleeping processes
# on CPUS, woken from the harnesses' processors as often as a pupil answers (build/bench/
# wake-floor, FLOOR_ROUNDS wakes each, 100 a drill; 0 for none), since no X server can take a key
# sooner than its processor wakes it. CPU_LATENCY_US, where this may write /dev/cpu_dma_latency
# (root), holds the machine's idle processors to wake within that many microseconds for the run,
# as a server tuned for latency does (tuned's latency-performance profile): a trial of the
# machine, not of the program.
# Prints, for every copy, the signed median and p99 of the recorded-time error, Enter to the next
# problem's damage, and its start-up; then where each copy's tails went by the X server's own
# stamps; then the worst copy's figures and the peak PSS.
set -euo pipefail
build=$(cd "${1:?usage: classroom.sh BUILD [COPIES] [CPUS]}" && pwd)
copies=${2:-30}
cpus=${3:-0-3}
first=${FIRST_DISPLAY:-300}
# The processors of a list such as "0-3,8", one a line.
expand() {
    local part
    for part in ${1//,/ }; do
        if [[ $part == *-* ]]; then seq "${part%-*}" "${part#*-}"; else echo "$part"; fi
    done
}
# The harnesses stand for the pupils' eyes and hands, which wait for no processor: by default
# they run on the processors outside CPUS (all of them where CPUS holds every one).
others=$(comm -23 <(seq 0 $(($(nproc --all) - 1)) | sort) <(expand "$cpus" | sort) | sort -n |
    paste -sd, -)
harness=${HARNESS_CPUS:-${others:-0-$(($(nproc --all) - 1))}}
# And at a real-time priority where that is allowed (HARNESS_PREFIX= for none): the program they
# start runs at the ordinary one.
if [ -z "${HARNESS_PREFIX+set}" ] && chrt -f 20 true 2>/dev/null; then
    HARNESS_PREFIX="chrt -f 20"
fi
work=$(mktemp -d /tmp/pelmora-classroom.XXXXXX)
started=()
cleanup() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The program on the classroom's processors, under the pid the harness started.
cat >"$work/pelmora" <<EOF
#!/bin/sh
exec taskset -c $cpus "$build/bin/pelmora" "\$@"
EOF
chmod +x "$work/pelmora"

load() { cut -d' ' -f1-3 /proc/loadavg; }
if [ -n "${CPU_LATENCY_US:-}" ]; then
    # Held while this descriptor is open: until this script ends.
    if { exec 9>/dev/cpu_dma_latency; } 2>/dev/null && printf '0x%08x' "$CPU_LATENCY_US" >&9; then
        echo "idle processors held to wake within $CPU_LATENCY_US us (/dev/cpu_dma_latency)"
    else
        echo "classroom.sh: /dev/cpu_dma_latency cannot be written here; CPU_LATENCY_US left unset" >&2
    fi
fi
rounds=${FLOOR_ROUNDS:-$((100 * ${DRILLS:-1}))}
# The floor, as the harnesses run (exec: in the background, its pid is the floor's own).
wake_floor() {
    exec ${HARNESS_PREFIX:-} taskset -c "$harness" "$build/bench/wake-floor" "$copies" "$rounds" \
        "$cpus" --seed "$2" >"$work/floor-$1.txt" 2>&1
}
# Its summary line, with what it was measured beside.
floor_line() { echo "$1: $(tail -n 1 "$work/floor-$2.txt")"; }
if [ "$rounds" -gt 0 ]; then
    echo "load before the floor: $(load)"
    (wake_floor alone 1) || true
    floor_line "nothing else running" alone
fi

displays=()
for i in $(seq 0 $((copies - 1))); do
    n=$((first + i))
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then
        echo "classroom.sh: display :$n is taken" >&2
        exit 1
    fi
    displays+=(":$n")
    ${SERVER_PREFIX:-} taskset -c "$cpus" Xvfb ":$n" -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb$i.log" 2>&1 &
    started+=($!)
done
for d in "${displays[@]}"; do
    for _ in $(seq 100); do DISPLAY=$d xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
done
for i in "${!displays[@]}"; do
    mkdir -p "$work/wm$i"
    HOME=$work/wm$i DISPLAY=${displays[$i]} ${SERVER_PREFIX:-} taskset -c "$cpus" openbox >"$work/wm$i.log" 2>&1 &
    started+=($!)
done
sleep 2

echo "copies: $copies on processors $cpus (harnesses on $harness${HARNESS_PREFIX:+, under $HARNESS_PREFIX});" \
    "load before: $(load)"

# Every copy's children's PSS (the program under its harness), summed, in kB.
pss() {
    local total=0 child kb
    for h in "$@"; do
        for child in $(pgrep -P "$h" 2>/dev/null); do
            kb=$(awk '/^Pss:/ {print $2}' "/proc/$child/smaps_rollup" 2>/dev/null || true)
            total=$((total + ${kb:-0}))
        done
    done
    echo "$total"
}

# All started at once.
bench=()
for i in "${!displays[@]}"; do
    DISPLAY=${displays[$i]} taskset -c "$harness" "$build/bench/outside-bench" --startup 1 \
        "$work/pelmora" M >"$work/start$i.txt" 2>&1 &
    bench+=($!)
done
wait "${bench[@]}" || true

# All drilling at once.
bench=()
for i in "${!displays[@]}"; do
    DISPLAY=${displays[$i]} ${HARNESS_PREFIX:-} taskset -c "$harness" \
        "$build/bench/outside-bench" "$work/pelmora" --runs 1 --drills "${DRILLS:-1}" --seed "$((i + 1))" >"$work/drill$i.txt" 2>&1 &
    bench+=($!)
done
beside=
if [ "$rounds" -gt 0 ]; then
    (wake_floor beside 2) &
    beside=$!
    started+=("$beside")
fi
peak=0
running() { for b in "${bench[@]}"; do kill -0 "$b" 2>/dev/null && return 0; done; return 1; }
while running; do
    now=$(pss "${bench[@]}")
    [ "$now" -gt "$peak" ] && peak=$now
    sleep 0.1
done
wait "${bench[@]}" || true
[ -z "$beside" ] || wait "$beside" || true
echo "load after: $(load)"

# The row of a figure in a harness's output: "median p99".
figure() { awk -F'|' -v f="$1" '$2 ~ f {gsub(/ /, "", $3); gsub(/ /, "", $4); print $3, $4; exit}' "$2"; }
printf '| copy | error signed median | error signed p99 | error abs p99 | Enter to damage median | Enter to damage p99 | start-up ms |\n'
printf '|---|---|---|---|---|---|---|\n'
worst() { sort -g | tail -n 1; }
abs=() lats=() starts=() faults=0
for i in "${!displays[@]}"; do
    start=$(sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' "$work/start$i.txt")
    if ! grep -q 'recorded-time error, signed' "$work/drill$i.txt"; then
        printf '| %d | %s |\n' "$((i + 1))" "$(tr '\n' ' ' <"$work/drill$i.txt")"
        faults=$((faults + 1))
        continue
    fi
    read -r em ep < <(figure 'recorded-time error, signed' "$work/drill$i.txt")
    read -r _ ap < <(figure 'recorded-time error, absolute' "$work/drill$i.txt")
    read -r lm lp < <(figure "Enter to the next problem's damage" "$work/drill$i.txt")
    printf '| %d | %s | %s | %s | %s | %s | %s |\n' "$((i + 1))" "$em" "$ep" "$ap" "$lm" "$lp" \
        "${start:--}"
    abs+=("$ap") lats+=("$lp") starts+=("${start:-0}")
done
# Where each copy's tails went, by the X server's own stamps: the server late in taking the Enter
# or in reporting the damage, or the program late in its record or its next paint.
printf '\n| copy | server: Enter flushed to its stamp p99 | server: damage stamped to received p99 | program: record against the stamps median / p99 | program: Enter stamp to next damage stamp median / p99 |\n'
printf '|---|---|---|---|---|\n'
for i in "${!displays[@]}"; do
    grep -q 'program: record against' "$work/drill$i.txt" || continue
    read -r _ se < <(figure 'server: Enter flushed' "$work/drill$i.txt")
    read -r _ sd < <(figure 'server: damage stamped' "$work/drill$i.txt")
    read -r pm pp < <(figure 'program: record against' "$work/drill$i.txt")
    read -r lm lp < <(figure "program: Enter's stamp" "$work/drill$i.txt")
    printf '| %d | %s | %s | %s / %s | %s / %s |\n' "$((i + 1))" "$se" "$sd" "$pm" "$pp" "$lm" "$lp"
done
echo "worst copy: absolute error p99 $(printf '%s\n' "${abs[@]:-0}" | worst) ms, Enter to the" \
    "next damage p99 $(printf '%s\n' "${lats[@]:-0}" | worst) ms, start-up" \
    "$(printf '%s\n' "${starts[@]:-0}" | worst) ms (all started at once); copies without" \
    "figures: $faults"
echo "peak PSS of all copies together: $((peak / 1024)) MB, $((peak / copies / 1024)) MB a copy"
if [ "$rounds" -gt 0 ]; then
    floor_line "the machine's floor, nothing else running" alone
    floor_line "the machine's floor, beside the copies" beside
fi
