#!/usr/bin/env bash
# Twenty copies of the program, one pupil's name in each, finishing their drills at once into one
# shared results folder, on an X server of the test's own: twenty logs, none replaced by another,
# each read whole by pelmora-review. Usage: same_second.sh PELMORA PELMORA_REVIEW, on the X
# server in DISPLAY (tests/support/xvfb-run.sh starts one of its own).
set -u
program=$1
review=$2
copies=20
if ! command -v xdotool >/dev/null; then
    echo "xdotool is not installed" >&2
    exit 77
fi
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

# Table 1 alone: ten problems a drill.
for i in $(seq "$copies"); do
    mkdir -p "$work/copy$i/Korvane Software"
    printf '[Settings]\nMSelected=1\n' >"$work/copy$i/Korvane Software/Pelmora.conf"
    HOME=$work/copy$i XDG_CONFIG_HOME=$work/copy$i PELMORA_RESULTS=$work/results \
        QT_QPA_PLATFORM=xcb "$program" M 2>/dev/null &
    pids+=($!)
done
windows=()
for pid in "${pids[@]}"; do
    window=$(timeout 60 xdotool search --sync --all --onlyvisible --pid "$pid" --name '^Pelmora$' |
        head -n 1)
    if [ -z "$window" ]; then
        echo "a copy's drill window did not appear within 60 s"
        exit 1
    fi
    windows+=("$window")
done
# Keys are sent to each window itself (XSendEvent): no window needs the input focus. In each
# window: the name, nine answers, and the tenth typed but not yet entered.
for window in "${windows[@]}"; do
    xdotool type --window "$window" --delay 2 pupil
    xdotool key --window "$window" Return
    for _ in $(seq 9); do
        xdotool type --window "$window" --delay 2 0
        xdotool key --window "$window" Return
    done
    xdotool type --window "$window" --delay 2 0
done
# The last Enter of every copy, one after another at the start of a second.
until [ "$(date +%N | cut -c1)" = 0 ]; do :; done
for window in "${windows[@]}"; do xdotool key --window "$window" Return; done

count() { find "$work/results" -maxdepth 1 -name '* M pupil' 2>/dev/null | wc -l; }
deadline=$((SECONDS + 60))
until [ "$(count)" -ge "$copies" ] || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.05; done
found=$(count)
echo "$found logs:"
ls "$work/results"
failed=0
if [ "$found" -ne "$copies" ]; then
    echo "$found logs of $copies drills: lost $((copies - found))"
    failed=1
fi
if ! "$review" --progress "$work/results" >"$work/progress" 2>"$work/complaints"; then
    echo "pelmora-review could not read them all:"
    cat "$work/complaints"
    failed=1
fi
drills=$(grep -c ' pupil ' "$work/progress")
if [ "$drills" -ne "$copies" ]; then
    echo "pelmora-review shows $drills drills, not $copies:"
    cat "$work/progress"
    failed=1
fi
exit $failed
