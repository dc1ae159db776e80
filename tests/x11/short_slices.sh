#!/usr/bin/env bash
# The drill on an X server asks for short scheduler slices before Qt starts its threads: its
# window's thread and Qt's thread that reads the display's events both run in 1 ms slices, so
# that on a busy server a key press is handled as they wake. Needs Linux 6.12 or later, whose
# /proc says a thread's slice. Usage: short_slices.sh PELMORA, on the X server in DISPLAY
# (tests/support/xvfb-run.sh starts one of its own).
set -u
program=$1
IFS=. read -r major minor _ < <(uname -r)
if [ "$major" -lt 6 ] || { [ "$major" -eq 6 ] && [ "${minor%%[!0-9]*}" -lt 12 ]; }; then
    echo "Linux $(uname -r) keeps a thread's slice to itself" >&2
    exit 77
fi
work=$(mktemp -d)
app=""
cleanup() {
    [ -z "$app" ] || kill "$app" 2>/dev/null
    [ -z "$app" ] || wait "$app" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

HOME=$work XDG_CONFIG_HOME=$work PELMORA_RESULTS=$work/results QT_QPA_PLATFORM=xcb "$program" M 2>/dev/null &
app=$!

# The slice of the program's thread named $1, in ns; empty while there is none of that name.
slice_of() {
    local task
    for task in /proc/"$app"/task/*; do
        if [ "$(cat "$task/comm" 2>/dev/null)" = "$1" ]; then
            sed -n 's/^se\.slice[[:space:]]*:[[:space:]]*//p' "$task/sched" 2>/dev/null
            return
        fi
    done
}

deadline=$((SECONDS + 30))
until [ -n "$(slice_of QXcbEventQueue)" ] || [ "$SECONDS" -ge "$deadline" ]; do
    sleep 0.05
done
failed=0
for thread in pelmora QXcbEventQueue; do
    slice=$(slice_of "$thread")
    if [ "$slice" != 1000000 ]; then
        echo "thread $thread: slice ${slice:-not found} ns, not 1000000"
        failed=1
    fi
done
exit "$failed"
