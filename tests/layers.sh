#!/bin/sh
# The libraries link in one direction only: the project's link graph, as CMake draws it, has no
# cycle. Usage: layers.sh SOURCE_DIR [CMAKE_OPTION...]
# It configures a tree of its own, so that the build being tested is left alone.
set -eu
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
src=$1
shift
cmake -S "$src" -B "$out/tree" -G Ninja --graphviz="$out/graph.dot" "$@" >/dev/null
# Edges are lines like:  "node3" -> "node1"  // pelmora_app -> Qt6::moc
sed -n 's|^ *"node[0-9]*" -> "node[0-9]*" *// *\([^ ]*\) -> \([^ ]*\).*|\1 \2|p' "$out/graph.dot" \
    >"$out/edges"
[ -s "$out/edges" ] || { echo "no link edges found in the graph" >&2; exit 1; }
if ! tsort "$out/edges" >/dev/null 2>"$out/loop"; then
    echo "the libraries link in a circle:" >&2
    cat "$out/loop" >&2
    exit 1
fi
echo "$(wc -l <"$out/edges") links, no cycle"
