#!/bin/sh
# A toolkit-free library stays toolkit-free: it links no Qt library, directly or through others,
# and neither its archive nor an archive it links refers to a Qt symbol.
# Usage: refers_to_no_qt.sh LIBRARY QT_LINKS ARCHIVE...  (QT_LINKS: the ways it reaches Qt, if any)
library=$1
qt=$2
shift 2
if [ -n "$qt" ]; then
    echo "$library is toolkit-free but links Qt: $qt" >&2
    exit 1
fi
if nm -C "$@" | grep -E ' U (Q|qt_)'; then
    echo "$library refers to Qt symbols (above)" >&2
    exit 1
fi
exit 0
