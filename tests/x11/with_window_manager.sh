#!/bin/sh
# Runs a command under openbox on the X server in DISPLAY, so that windows open framed and
# placed as on a desktop: starts it, waits until it manages the screen, and stops it after.
set -u
command -v openbox >/dev/null || { echo "openbox not found: install openbox" >&2; exit 1; }
work=$(mktemp -d)
openbox --sm-disable >"$work/log" 2>&1 &
wm=$!
# A window manager names itself on the root window once it manages the screen.
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if ! kill -0 "$wm" 2>/dev/null || [ $i -ge 200 ]; then
        echo "openbox did not start:" >&2
        cat "$work/log" >&2
        kill "$wm" 2>/dev/null
        rm -rf "$work"
        exit 1
    fi
    i=$((i + 1))
    sleep 0.05
done
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
rm -rf "$work"
exit $status
