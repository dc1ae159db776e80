#!/bin/sh
# Every check of layers.sh and of *_refers_to_no_qt fails on a small tree made to break it, and
# passes on the same tree unbroken. Usage: layers_fixtures.sh SOURCE_DIR
set -eu
src=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# A good tree: low/ toolkit-free, window/ Qt over it, core/ toolkit-free over low/.
tree() {
    d=$work/$1
    mkdir -p "$d/low" "$d/core" "$d/window"
    cat >"$d/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.21)
project(Fixture LANGUAGES CXX)
list(APPEND CMAKE_MODULE_PATH $src/cmake)
include(Layers)
find_package(Qt6 REQUIRED COMPONENTS Core)
enable_testing()
add_subdirectory(low)
add_subdirectory(core)
add_subdirectory(window)
pelmora_toolkit_free_tests($here/refers_to_no_qt.sh)
EOF
    echo 'pelmora_library(fx_low SOURCES Low.cpp HEADERS Low.h)' >"$d/low/CMakeLists.txt"
    printf '#pragma once\nint Low();\n' >"$d/low/Low.h"
    printf '#include "low/Low.h"\nint Low() { return 1; }\n' >"$d/low/Low.cpp"
    echo 'pelmora_library(fx_core SOURCES Core.cpp HEADERS Core.h LINKS fx_low)' \
        >"$d/core/CMakeLists.txt"
    printf '#pragma once\nint Core();\n' >"$d/core/Core.h"
    printf '#include "core/Core.h"\n#include "low/Low.h"\nint Core() { return Low(); }\n' \
        >"$d/core/Core.cpp"
    echo 'pelmora_library(fx_window QT SOURCES Window.cpp HEADERS Window.h
                LINKS fx_core Qt6::Core)' >"$d/window/CMakeLists.txt"
    printf '#pragma once\nint Window();\n' >"$d/window/Window.h"
    printf '#include "window/Window.h"\n#include "core/Core.h"\nint Window() { return Core(); }\n' \
        >"$d/window/Window.cpp"
    echo "$d"
}

# NAME PATTERN COMMAND...: the command fails, saying PATTERN.
fails() {
    name=$1
    pattern=$2
    shift 2
    if out=$("$@" 2>&1); then
        echo "FAIL $name: passed where it should fail" >&2
        failed=1
    elif ! printf '%s\n' "$out" | grep -q -- "$pattern"; then
        echo "FAIL $name: failed without saying \"$pattern\":" >&2
        printf '%s\n' "$out" >&2
        failed=1
    else
        echo "ok   $name: $(printf '%s\n' "$out" | grep -m1 -- "$pattern")"
    fi
}

passes() {
    name=$1
    shift
    if out=$("$@" 2>&1); then
        echo "ok   $name"
    else
        echo "FAIL $name: $out" >&2
        failed=1
    fi
}

# The drawing kept in a README, as the project keeps it.
readme() {
    { echo "<!-- layers: drawn by tests/layers.sh -->"; echo '```'
      "$here/layers.sh" "$1" --draw; echo '```'; } >"$1/README.md"
}

d=$(tree good)
readme "$d"
passes "a good tree" "$here/layers.sh" "$d" --readme

d=$(tree circle)
echo 'pelmora_library(fx_low SOURCES Low.cpp HEADERS Low.h LINKS fx_core)' >"$d/low/CMakeLists.txt"
fails "a circle" "link in a circle: .*fx_core -> fx_low -> fx_core" "$here/layers.sh" "$d"

d=$(tree mixed)
echo 'pelmora_library(fx_low_window QT SOURCES Low.cpp HEADERS Low.h LINKS Qt6::Core)' \
    >>"$d/low/CMakeLists.txt"
sed -i 's/fx_low SOURCES Low.cpp HEADERS Low.h/fx_low INTERFACE HEADERS Low.h/' \
    "$d/low/CMakeLists.txt"
fails "a folder of both kinds" "low/ mixes toolkit-free libraries (fx_low)" "$here/layers.sh" "$d"

d=$(tree interface)
printf 'add_library(fx_qt_vocabulary INTERFACE)\ntarget_link_libraries(fx_qt_vocabulary INTERFACE fx_window)\n' \
    >>"$d/core/CMakeLists.txt"
fails "an interface library counted by what it links" "core/ mixes .*Qt ones (fx_qt_vocabulary)" \
    "$here/layers.sh" "$d"

d=$(tree same_folder)
printf '#include "Low.h"\nint Low() { return 1; }\n' >"$d/low/Low.cpp"
fails "an include without its folder" 'low/Low.cpp:1: #include "Low.h" is not qualified' \
    "$here/layers.sh" "$d"

d=$(tree climbing)
sed -i 's|"low/Low.h"|"../low/Low.h"|' "$d/core/Core.cpp"
fails "an include that climbs out" 'core/Core.cpp:2: #include "../low/Low.h"' \
    "$here/layers.sh" "$d"

d=$(tree readme)
readme "$d"
sed -i 's/fx_low SOURCES/fx_low_renamed SOURCES/' "$d/low/CMakeLists.txt"
sed -i 's/LINKS fx_low/LINKS fx_low_renamed/' "$d/core/CMakeLists.txt"
fails "a README that draws other layers" "README.md draws other layers" \
    "$here/layers.sh" "$d" --readme

# A toolkit-free library that reaches QtCore only through a Qt library of the project: its own
# archive names no Qt symbol, its links do.
d=$(tree through)
mkdir -p "$d/settings"
echo 'pelmora_library(fx_location QT SOURCES Location.cpp HEADERS Location.h LINKS Qt6::Core)' \
    >"$d/settings/CMakeLists.txt"
printf '#pragma once\nint Location();\n' >"$d/settings/Location.h"
printf '#include "settings/Location.h"\nint Location() { return 2; }\n' >"$d/settings/Location.cpp"
sed -i 's/^add_subdirectory(low)/add_subdirectory(settings)\n&/' "$d/CMakeLists.txt"
sed -i 's/LINKS fx_low/LINKS fx_low fx_location/' "$d/core/CMakeLists.txt"
cmake -S "$d" -B "$d/build" -G Ninja >/dev/null
fails "a toolkit-free library linking Qt through another" \
    "fx_core is toolkit-free but links Qt: fx_core -> fx_location" \
    ctest --test-dir "$d/build" -R '^fx_core_refers_to_no_qt$' --output-on-failure
d=$(tree through_good)
cmake -S "$d" -B "$d/build" -G Ninja >/dev/null
cmake --build "$d/build" >/dev/null
passes "toolkit-free libraries that link none" \
    ctest --test-dir "$d/build" -R '_refers_to_no_qt$' --no-tests=error

exit $failed
