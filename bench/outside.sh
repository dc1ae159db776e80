#!/usr/bin/env bash
# outside.sh BUILD [DISPLAY]: the drill and the start-up measured from outside the program
# (build/bench/outside-bench), on an X server with a window manager as a pupil's desktop has.
# With DISPLAY, that server is used when it answers, or Xvfb and openbox are started there;
# without it, on a free display of its own. Environment: RUNS (3), DRILLS (4 drills of 100
# problems a run), STARTS (15 starts of each program), SCREEN (1366x768x24).
set -euo pipefail
build=$(cd "${1:?usage: outside.sh BUILD [DISPLAY]}" && pwd)
display=${2:-}
if [ -z "$display" ]; then
    for n in $(seq 90 130); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=:$n; break; }
    done
fi
export DISPLAY=$display
started=()
work=$(mktemp -d /tmp/pelmora-outside-x.XXXXXX)
cleanup() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
if ! xdpyinfo >/dev/null 2>&1; then
    Xvfb "$DISPLAY" -screen 0 "${SCREEN:-1366x768x24}" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    started+=($!)
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    HOME=$work openbox >"$work/openbox.log" 2>&1 &
    started=($! "${started[@]}")
    sleep 1
fi
echo "X server $DISPLAY; the program's figures as the X server shows them"
"$build/bench/outside-bench" "$build/bin/pelmora" --runs "${RUNS:-3}" --drills "${DRILLS:-4}"
"$build/bench/outside-bench" --startup "${STARTS:-15}" "$build/bench/bare-window"
"$build/bench/outside-bench" --startup "${STARTS:-15}" "$build/bin/pelmora" M
