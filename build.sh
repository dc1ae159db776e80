#!/usr/bin/env bash
# One entry point for a fresh Debian machine: installs the Debian packages that are missing,
# configures into build/, builds, then runs the program or the tests.
#   ./build.sh run [M|A|S|D][/s]   start Pelmora
#   ./build.sh test                every test: sanitizers, fuzzers, then the full suite
#   ./build.sh bench               the timing benchmark of the drill window
#   ./build.sh package             the Debian package, in build-package/
set -euo pipefail
cd "$(dirname "$0")"

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev
                fonts-liberation libxcb1-dev libxcb-sync-dev)
# xvfb and xauth: the window tests also run on an X server of their own (xvfb-run).
TEST_PACKAGES=(libgtest-dev clang libclang-rt-14-dev clang-format xvfb xauth)

# The desktop's validators, groff for the manual pages and file for the staged-install test.
TEST_PACKAGES+=(desktop-file-utils appstream groff-base file)
TEST_PACKAGES+=(fonts-liberation2 fonts-dejavu-core) # the window tests under each font for Arial
# The drill measured from outside the program: Xlib with DAMAGE and XTest, on Xvfb with openbox.
BENCH_PACKAGES=(bc time libx11-dev libxdamage-dev libxtst-dev openbox x11-utils)

jobs=$(nproc 2>/dev/null || echo 2)

install_missing() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing Debian packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null; then
            sudo=(sudo)
        else
            echo "Please install these Debian packages as root: ${missing[*]}" >&2
            exit 1
        fi
    fi
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}

configure_and_build() { # dir, then cmake options
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    # Progress lines are noise; warnings and errors still show.
    cmake --build "$dir" -j "$jobs" | { grep -v '^\[[0-9]*/[0-9]*\] ' || true; }
}

run_fuzzers() {
    local seconds=${PELMORA_FUZZ_SECONDS:-30}
    local pids=() names=()
    for target in build-fuzz/fuzz/fuzz_*; do
        [ -f "$target" ] && [ -x "$target" ] || continue # not the targets' _autogen folders
        local name work
        name=$(basename "$target")
        work=$(mktemp -d)
        cp -r "fuzz/corpus/${name#fuzz_}/." "$work/" 2>/dev/null || true
        "$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=512 -malloc_limit_mb=64 \
            -artifact_prefix="build-fuzz/$name-" "$work" >"build-fuzz/$name.log" 2>&1 &
        pids+=($!)
        names+=("$name")
    done
    local failed=0
    for i in "${!pids[@]}"; do
        if wait "${pids[$i]}"; then
            echo "fuzz ${names[$i]}: $(grep -c . "build-fuzz/${names[$i]}.log") lines, no finding"
        else
            echo "fuzz ${names[$i]} FAILED:"
            tail -n 40 "build-fuzz/${names[$i]}.log"
            failed=1
        fi
    done
    return $failed
}

case "${1:-}" in
run)
    shift
    install_missing "${BUILD_PACKAGES[@]}"
    configure_and_build build -DPELMORA_BUILD_TESTS=OFF
    # Results are written beside the executable, so the build folder holds them.
    exec ./build/bin/pelmora "$@"
    ;;
test)
    install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    echo "== core under AddressSanitizer and UndefinedBehaviorSanitizer"
    configure_and_build build-asan -DPELMORA_BUILD_UI=OFF -DPELMORA_SANITIZE=address,undefined
    ctest --test-dir build-asan --output-on-failure -j "$jobs"
    echo "== fuzzers"
    configure_and_build build-fuzz -DPELMORA_BUILD_UI=OFF -DPELMORA_FUZZ=ON \
        -DCMAKE_CXX_COMPILER=clang++
    run_fuzzers
    echo "== full suite"
    configure_and_build build -DPELMORA_BUILD_TESTS=ON
    ctest --test-dir build --output-on-failure -j "$jobs"
    ;;
bench)
    shift
    install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
    configure_and_build build-bench -DCMAKE_BUILD_TYPE=Release -DPELMORA_BUILD_TESTS=OFF
    echo "== pelmora-review over 100,000 logs"
    bench/review-throughput.sh build-bench 100000 3
    echo "== progress over 10,000 logs"
    QT_QPA_PLATFORM=offscreen bench/progress-throughput.sh build-bench
    echo "== end of a drill: results log and top-ten update with their syncs, on this disk"
    (cd build-bench && ./bench/topten-bench --updates 1000)
    drill_bench() {
        ./build-bench/bench/pelmora-bench --runs 5 "$@"
        ./build-bench/bench/pelmora-bench --startup --runs 9
    }
    echo "== drill window on offscreen"
    QT_QPA_PLATFORM=offscreen drill_bench "$@"
    echo "== the drill and the start-up from outside the program, through the X server"
    # On PELMORA_BENCH_DISPLAY (Xvfb and openbox are started there if nothing answers), or on a
    # free display of its own.
    bench/outside.sh build-bench ${PELMORA_BENCH_DISPLAY:-}
    # On an X server: the current display, or one of its own.
    echo "== drill window on xcb"
    if [ -n "${DISPLAY:-}" ]; then
        QT_QPA_PLATFORM=xcb drill_bench "$@"
    else
        export -f drill_bench
        QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
            bash -c 'drill_bench "$@"' drill_bench "$@"
    fi
    ;;
package)
    # dpkg-shlibdeps (dpkg-dev) finds the libraries the package depends on.
    install_missing "${BUILD_PACKAGES[@]}" dpkg-dev
    configure_and_build build-package -DCMAKE_BUILD_TYPE=Release -DPELMORA_BUILD_TESTS=OFF
    (cd build-package && cpack -G DEB | grep 'package:')
    ;;
*)
    echo "usage: ./build.sh run [M|A|S|D][/s] | ./build.sh test | ./build.sh bench |" \
        "./build.sh package" >&2
    exit 2
    ;;
esac
