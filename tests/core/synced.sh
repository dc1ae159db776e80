#!/bin/sh
# A file is replaced or made durably: the temporary file is synced before it is renamed over the
# name (a list) or linked to a new one (a log), and the folder after. Checked on the system calls
# themselves. Usage: synced.sh REPLACE_ONCE
set -eu
if ! command -v strace >/dev/null; then
    echo "strace is not installed: the system calls cannot be watched" >&2
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/results"
run() {
    strace -f -qq -o "$work/trace$2" \
        -e trace=openat,fsync,fdatasync,rename,renameat,renameat2,link,linkat \
        "$1" "$work/results"
}
# Twice: once making the files, once replacing them.
run "$1" 1
run "$1" 2
cat "$work/trace1" "$work/trace2" >"$work/trace"
awk -v folder="$work/results" '
    function fail(why) { print "not durable: " why > "/dev/stderr"; bad = 1 }
    # openat(AT_FDCWD, "path", flags...) = fd
    /openat\(/ {
        path = $0; sub(/^[^"]*"/, "", path); sub(/".*/, "", path)
        fd = $NF
        if (path ~ /\/\.pelmora-/) { tempfd[path] = fd; synced[path] = 0 }
        if (path == folder && /O_DIRECTORY/) { dirfd = fd; if (pending) opened = 1 }
    }
    /fsync\(|fdatasync\(/ {
        fd = $0; sub(/^[^(]*\(/, "", fd); sub(/\).*/, "", fd)
        for (p in tempfd) if (tempfd[p] == fd) synced[p] = 1
        if (pending && opened && fd == dirfd) { pending = 0; opened = 0; folders++ }
    }
    # Only the calls above are traced: a "link" here is link or linkat, never unlink.
    /rename|link/ && /\.pelmora-/ && / = 0$/ {
        if (pending) fail("a rename or link before the folder was synced after the last one")
        from = $0; sub(/^[^"]*"/, "", from); sub(/".*/, "", from)
        if (!(from in synced)) fail("renamed a file not seen made: " from)
        else if (!synced[from]) fail("renamed before it was synced: " from)
        delete tempfd[from]; renames++; pending = 1
    }
    END {
        if (pending) fail("the folder was not synced after the last rename or link")
        if (renames < 4) fail("expected four files put in place, saw " renames)
        if (!bad) print renames " files put in place, each synced before its rename or link and its folder after"
        exit bad
    }' "$work/trace"
