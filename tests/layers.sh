#!/bin/sh
# The layers the build links, checked against the tree and the README (tests/layers.py says
# what is checked).
# Usage: layers.sh SOURCE_DIR [--draw | --redraw-readme | --readme] [CMAKE_OPTION...]
exec python3 "$(dirname "$0")/layers.py" "$@"
