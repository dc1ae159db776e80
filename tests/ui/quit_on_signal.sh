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

# True once the process catches all three signals: its handlers are installed, and a signal
# from now on asks for the polite end. SigCgt is a hex mask with bit N-1 for signal N.
catches_all_three() {
    local mask
    mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null)
    [ -n "$mask" ] || return 1
    local wanted=$(((1 << (1 - 1)) | (1 << (2 - 1)) | (1 << (15 - 1)))) # HUP, INT, TERM
    [ $((0x$mask & wanted)) -eq "$wanted" ]
}

# Ended, or a zombie waiting to be reaped: it will never catch them.
gone() {
    [ ! -e "/proc/$1/status" ] || grep -qs '^State:[[:space:]]*[ZX]' "/proc/$1/status"
}

failed=0
deadline=$((SECONDS + 30)) # for all three; then the signal is sent anyway and the test fails
for entry in $pids; do
    sig=${entry%%:*}
    pid=${entry#*:}
    until catches_all_three "$pid" || gone "$pid" || [ "$SECONDS" -ge "$deadline" ]; do
        sleep 0.05
    done
    if gone "$pid"; then
        echo "SIG$sig: the program ended before it caught the three signals"
        failed=1
    elif ! catches_all_three "$pid"; then
        echo "SIG$sig: the program did not catch the three signals within 30 s"
        failed=1
    fi
    kill -"$sig" "$pid" 2>/dev/null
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
