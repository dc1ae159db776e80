#!/usr/bin/env bash
# The program ended by SIGTERM, SIGHUP or SIGINT stores the selection as a confirmed quit does:
# a stored MSelected with a bit above the tenth is written back cut to its ten table bits.
# Usage: quit_on_signal.sh PELMORA
set -u
set -m # job control: background jobs keep SIGINT, as a program started from a terminal has it
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=""
for sig in TERM HUP INT; do
    mkdir -p "$work/$sig/Korvane Software"
    printf '[Settings]\nMSelected=2047\n' >"$work/$sig/Korvane Software/Pelmora.conf"
    XDG_CONFIG_HOME="$work/$sig" QT_QPA_PLATFORM=offscreen "$program" M &
    pids="$pids $sig:$!"
done
sleep 2 # the windows are up and waiting for a name
failed=0
for entry in $pids; do
    sig=${entry%%:*}
    pid=${entry#*:}
    kill -"$sig" "$pid"
    wait "$pid"
    status=$?
    if [ "$status" -ne 0 ]; then
        echo "SIG$sig: exit status $status, not the 0 of a quit"
        failed=1
    fi
    if ! grep -qx 'MSelected=1023' "$work/$sig/Korvane Software/Pelmora.conf"; then
        echo "SIG$sig: the selection was not stored:"
        cat "$work/$sig/Korvane Software/Pelmora.conf"
        failed=1
    fi
done
exit $failed
