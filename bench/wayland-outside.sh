#!/bin/sh
# The drill's recorded times on Wayland from outside (wayland-outside.py), in a D-Bus session of
# its own: wayland-outside.sh PELMORA [DRILLS]
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/wayland-outside.py" "$@"
