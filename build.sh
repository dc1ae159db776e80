#!/usr/bin/env bash
# One entry point for a fresh Debian machine: installs the Debian packages that are missing,
# configures, builds, then runs the program or the tests. build/ is the full build, which
# `test` configures and `run` only builds; the other builds have folders of their own, so no
# command switches another's build to other options and rebuilds it.
#   ./build.sh run [M|A|S|D][/s]   start Pelmora: build/ as it is configured, or without tests
#   ./build.sh test                every test: sanitizers, fuzzers, then the full suite in build/
#   ./build.sh bench               the timing benchmark of the drill window, in build-bench/
#   ./build.sh package             the Debian package, in build-package/, checked by lintian
#   ./build.sh tidy                clang-tidy over every source, the windows' too, in build-tidy/
set -euo pipefail
cd "$(dirname "$0")"

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev
                fonts-liberation libxcb1-dev libxcb-sync-dev libxcb-damage0-dev)
# The Wayland display's protocol beside Qt's own connection (the seat, the presentation times),
# and Qt's platform interface that gives the window's surface.
BUILD_PACKAGES+=(libwayland-dev wayland-protocols libwayland-bin qt6-base-private-dev)
# lupdate and lrelease with their CMake functions: the translations are compiled in; Qt's own
# translations for its dialogs' texts.
BUILD_PACKAGES+=(qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# xvfb and xauth: the window tests also run on an X server of their own (xvfb-run).
TEST_PACKAGES=(libgtest-dev clang libclang-rt-dev clang-format xvfb xauth)

# The desktop's validators, groff for the manual pages, file for the staged-install test and
# strace for the test that watches a replacement's system calls.
TEST_PACKAGES+=(desktop-file-utils appstream groff-base file strace)
TEST_PACKAGES+=(fonts-liberation2 fonts-dejavu-core) # the window tests under each font for Arial
# Every language's texts drawn with their glyphs: the fonts the package recommends, and
# fontconfig's own library to ask what its match covers.
TEST_PACKAGES+=(fonts-noto-core fonts-noto-cjk libfontconfig-dev)
TEST_PACKAGES+=(poppler-utils) # pdftotext and pdftoppm read the printed report back
TEST_PACKAGES+=(locales) # pelmora-review's output is checked under de_DE.UTF-8 too
TEST_PACKAGES+=(python3) # tests/layers.py reads the link graph
# The screen-reader test: the AT-SPI bus and its Python client, in a D-Bus session of its own,
# typing with xdotool, the digits of other scripts put on keys of their own with xmodmap.
TEST_PACKAGES+=(at-spi2-core python3-pyatspi dbus-daemon xdotool x11-xserver-utils)
# What Orca says, from its debug log, with openbox giving the windows their focus.
TEST_PACKAGES+=(orca openbox)
# xprop tells when openbox manages the screen.
TEST_PACKAGES+=(x11-utils)
# The drill played on Wayland: weston's headless compositor and Qt's Wayland platform.
TEST_PACKAGES+=(weston qt6-wayland)
# The drill measured from outside the program: Xlib with DAMAGE and XTest, on Xvfb with openbox.
BENCH_PACKAGES=(bc time libx11-dev libxdamage-dev libxtst-dev openbox x11-utils procps util-linux)

# PELMORA_JOBS caps the jobs on a machine that others share.
jobs=${PELMORA_JOBS:-$(nproc 2>/dev/null || echo 2)}

# The German locale the locale-free output is checked under, made once if it is missing.
ensure_test_locale() {
    locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8' && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null && sudo=(sudo)
    echo "Making the de_DE.UTF-8 locale"
    { "${sudo[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen &&
        "${sudo[@]}" locale-gen >/dev/null; } ||
        echo "de_DE.UTF-8 could not be made: the locale test will be skipped" >&2
}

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

# CMake's routine "-- " lines and the build's progress lines are noise; CMake's warnings and
# errors, and the compiler's, still show.
quiet() { grep -v -e '^-- ' -e '^\[[0-9]*/[0-9]*\] ' || true; }

configure() { # dir, then cmake options
    cmake -S . -B "$@" -G Ninja 2>&1 | quiet
}

build() { # dir
    cmake --build "$1" -j "$jobs" 2>&1 | quiet
}

configure_and_build() { # dir, then cmake options
    configure "$@"
    build "$1"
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
    # Results are written beside the executable, in build/bin/results/. A build/ that is
    # configured (by `test`, or an earlier `run`) is built as it is, never switched to other
    # options and rebuilt; a new one is made without the tests, which need more packages.
    if [ -f build/CMakeCache.txt ]; then
        build build
    else
        configure_and_build build -DPELMORA_BUILD_TESTS=OFF
    fi
    exec ./build/bin/pelmora "$@"
    ;;
test)
    install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    ensure_test_locale
    echo "== core under AddressSanitizer and UndefinedBehaviorSanitizer"
    # Every build here fails on a compiler warning.
    configure_and_build build-asan -DPELMORA_BUILD_UI=OFF -DPELMORA_SANITIZE=address,undefined \
        -DPELMORA_WERROR=ON
    ctest --test-dir build-asan --output-on-failure -j "$jobs"
    echo "== fuzzers"
    configure_and_build build-fuzz -DPELMORA_BUILD_UI=OFF -DPELMORA_FUZZ=ON \
        -DCMAKE_CXX_COMPILER=clang++ -DPELMORA_WERROR=ON
    run_fuzzers
    echo "== full suite"
    configure_and_build build -DPELMORA_BUILD_TESTS=ON -DPELMORA_WERROR=ON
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
    echo "== a practice round chosen from 1,000 logs of one pupil, the reading included"
    practice_logs=$(mktemp -d)
    ./build-bench/bench/make_logs "$practice_logs" 1000 1
    ./build-bench/bench/practice-bench "$practice_logs"
    rm -rf "$practice_logs"
    echo "== a practice round chosen from 100,000 logs of a class, against the progress window's reading"
    practice_logs=$(mktemp -d)
    ./build-bench/bench/make_logs "$practice_logs" 100000 30 7
    ./build-bench/bench/practice-bench "$practice_logs" 5 --class
    rm -rf "$practice_logs"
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
    echo "== a classroom on one server: 30 copies on 4 processors, each played from outside"
    bench/classroom.sh build-bench "${PELMORA_CLASSROOM_COPIES:-30}" "${PELMORA_CLASSROOM_CPUS:-0-3}"
    echo "== the drill from outside on Wayland, by weston's own timeline"
    bench/wayland-outside.sh build-bench/bin/pelmora 2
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
    # dpkg-shlibdeps (dpkg-dev) finds the libraries the package depends on; dpkg-buildflags
    # (dpkg-dev too) gives Debian's hardening flags; lintian checks the package.
    install_missing "${BUILD_PACKAGES[@]}" dpkg-dev lintian
    # Every hardening feature: fortified C library calls, a stack protector, and a read-only
    # global offset table bound at start-up (relro and bindnow).
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    configure_and_build build-package -DCMAKE_BUILD_TYPE=Release -DPELMORA_BUILD_TESTS=OFF \
        "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
        "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
    (cd build-package && cpack -G DEB) >build-package/cpack.log 2>&1 ||
        { cat build-package/cpack.log; exit 1; }
    grep -v -e '^CPack: ' -e '^CPackDeb: - ' build-package/cpack.log || true
    deb=$(sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' build-package/cpack.log)
    [ -f "$deb" ] || { echo "cpack named no package" >&2; exit 1; }
    echo "package: $deb"
    # Every tag is shown, down to the pedantic ones; an error or a warning fails.
    echo "== lintian"
    lintian --display-info --pedantic --fail-on error,warning "$deb" 2>&1 |
        { grep -v '^running with root privileges is not recommended!$' || true; }
    echo "lintian: no error or warning"
    ;;
tidy)
    # Every source: the core, the windows, both programs, the tests, benchmarks and the fuzz
    # targets (which the tests build as replay programs).
    # The build runs first, so that the files moc and the version table generate are there.
    install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" clang-tidy
    configure_and_build build-tidy -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
    # The sources, not what the build generates (moc). run-clang-tidy colours its output
    # whatever it is written to.
    run-clang-tidy -p build-tidy -j "$jobs" -quiet "^$PWD/(?!build)" 2>&1 | sed 's/\x1b\[[0-9;]*m//g' |
        { grep -v -e '^clang-tidy-[0-9]* ' -e '^[0-9]* warnings generated' \
            -e '^Suppressed [0-9]* warnings' -e '^Use -header-filter=' || true; }
    ;;
*)
    echo "usage: ./build.sh run [M|A|S|D][/s] | ./build.sh test | ./build.sh bench |" \
        "./build.sh package | ./build.sh tidy" >&2
    exit 2
    ;;
esac
