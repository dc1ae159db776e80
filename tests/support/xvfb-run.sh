#!/bin/sh
# Runs a command on an X server of its own, as `xvfb-run -a [-s ARGS] COMMAND...` does, but lets
# the server choose its display itself (-displayfd): xvfb-run -a guesses a free number from the
# lock files, and two tests started at once under ctest -j can guess the same one.
set -u
server_args="-screen 0 1280x1024x24 -nolisten tcp"
while [ $# -gt 0 ]; do
    case "$1" in
    -a) shift ;;
    -s) server_args=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
    esac
done
work=$(mktemp -d)
# -noreset: the server would otherwise reset as the readiness check below leaves, the test's
# first client arriving in the middle of it; on a busy machine that client was refused.
# shellcheck disable=SC2086 # the server's arguments are words of their own
Xvfb -displayfd 3 -noreset $server_args 3>"$work/display" >"$work/log" 2>&1 &
server=$!
i=0
while [ ! -s "$work/display" ]; do
    if ! kill -0 "$server" 2>/dev/null || [ $i -ge 200 ]; then
        echo "Xvfb did not start:" >&2
        cat "$work/log" >&2
        rm -rf "$work"
        exit 1
    fi
    i=$((i + 1))
    sleep 0.05
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
# The server names its display as it starts listening; the command starts once a client is
# answered (xset, from x11-xserver-utils, where it is installed).
if command -v xset >/dev/null; then
    i=0
    until xset q >/dev/null 2>&1; do
        if ! kill -0 "$server" 2>/dev/null || [ $i -ge 200 ]; then
            echo "Xvfb on $DISPLAY answers no client:" >&2
            cat "$work/log" >&2
            kill "$server" 2>/dev/null
            rm -rf "$work"
            exit 1
        fi
        i=$((i + 1))
        sleep 0.05
    done
fi
"$@"
status=$?
# What the server said, where the test failed: a client refused shows only there.
[ $status -ne 0 ] && [ -s "$work/log" ] && { echo "Xvfb on $DISPLAY said:"; cat "$work/log"; } >&2
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$work"
exit $status
