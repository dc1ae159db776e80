#!/usr/bin/env bash
# The X server going away under a running drill: the program ends, as Qt's X11 platform ends it
# (status 1), and the selection is stored as a confirmed quit does: a stored MSelected with a bit
# above the tenth is written back cut to its ten table bits. Usage: lost_display.sh PELMORA
set -u
program=$1
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed" >&2
        exit 77
    fi
done
work=$(mktemp -d)
xvfb=""
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/Korvane Software"
printf '[Settings]\nMSelected=2047\n' >"$work/Korvane Software/Pelmora.conf"

# An X server of the test's own, on a free display that it names once it listens.
mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
if ! read -r display <"$work/display"; then
    echo "Xvfb did not start"
    exit 1
fi
export DISPLAY=":$display"

HOME=$work XDG_CONFIG_HOME=$work PELMORA_RESULTS=$work/results QT_QPA_PLATFORM=xcb \
    "$program" M 2>"$work/err" &
pid=$!
# The drill window is shown: the program runs its event loop, where the loss reaches it.
if ! timeout 60 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1; then
    echo "the drill window did not appear within 60 s"
    kill "$pid" 2>/dev/null
    exit 1
fi
kill "$xvfb"
wait "$xvfb"
xvfb=""
wait "$pid"
status=$?
failed=0
if [ "$status" -ne 1 ]; then
    echo "exit status $status, not the 1 of a lost display"
    cat "$work/err"
    failed=1
fi
if ! grep -qx 'MSelected=1023' "$work/Korvane Software/Pelmora.conf"; then
    echo "the selection was not stored:"
    cat "$work/Korvane Software/Pelmora.conf"
    failed=1
fi
exit $failed
