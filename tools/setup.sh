#!/usr/bin/env bash
# Installs what is missing on Debian, builds, then starts the program ("run") or runs every
# test ("test"). Run it as yourself: it asks sudo for apt-get alone, and only when a package
# is missing, so the build folders and the program's settings stay yours. JOBS=N limits the
# builds, tests and fuzzers to N jobs at once (tools/jobs.sh); by default they take every core.
set -euo pipefail
cd "$(dirname "$0")/.."

what=${1:-test}
case "$what" in
run) folders=(build-release) ;;
test) folders=(build-test build-asan build-fuzz) ;;
*)
    echo "usage: $0 run|test [program arguments]" >&2
    exit 2
    ;;
esac
source tools/jobs.sh

# Under sudo on the user's own checkout everything would be built, and the settings kept, as
# root; root's own checkout (CI, a container) is built as root.
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ] &&
    [ "$(stat -c %U .)" = "$SUDO_USER" ]; then
    echo "Run this script as $SUDO_USER, without sudo: ./tools/setup.sh $what" >&2
    echo "It calls sudo itself for apt-get alone, when a package is missing." >&2
    exit 2
fi
for dir in "${folders[@]}"; do
    if [ -e "$dir" ] && [ ! -w "$dir" ]; then
        echo "$dir is not yours to write (left by a run as root?): remove it with" >&2
        echo "  sudo rm -rf $PWD/$dir" >&2
        echo "and run this script again." >&2
        exit 1
    fi
done

# Without a display Qt aborts at start with a message about reinstalling; say what is wrong
# before building for nothing.
if [ "$what" = run ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "The program needs a desktop session, and this shell has none (no DISPLAY or" >&2
    echo "WAYLAND_DISPLAY). Run this from a terminal of your desktop, or try it headless:" >&2
    echo "  QT_QPA_PLATFORM=offscreen ./tools/setup.sh run" >&2
    exit 1
fi

packages=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev
          libbenchmark-dev xvfb xauth fonts-liberation qt6-translations-l10n)
if [ "$what" = test ]; then packages+=(clang libgcrypt20-dev pkg-config poppler-utils valgrind); fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        as_root=()
    elif command -v sudo >/dev/null; then
        as_root=(sudo)
        echo "Installing ${missing[*]} through sudo"
    else
        echo "These packages are missing: ${missing[*]}" >&2
        echo "Install them as root (this system has no sudo), then run this script again:" >&2
        echo "  su -c 'apt-get update && apt-get install --no-install-recommends ${missing[*]}'" >&2
        exit 1
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "$what" = run ]; then
    cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF
    cmake --build build-release -j "$jobs"
    exe=build-release/src/app/velmora
    if [ ! -x "$exe" ]; then
        echo "The build did not produce $exe" >&2
        exit 1
    fi
    shift || true
    exec "$exe" "$@"
fi

# "test": each stage's output goes to build-test/logs/STAGE.log and its exit code to
# STAGE.status; tools/summary.sh reads them at the end and sets the exit status.
logs=$PWD/build-test/logs
mkdir -p "$logs"
rm -f "$logs"/*.log "$logs"/*.status

# Stage NAME TITLE COMMAND...: runs the command into its log, saying on the terminal what
# runs and how it ended.
Stage() {
    local name=$1 title=$2 start=$SECONDS status=0
    shift 2
    printf '%-18s' "$title..."
    "$@" > "$logs/$name.log" 2>&1 < /dev/null || status=$?
    echo "$status" > "$logs/$name.status"
    if [ "$status" -eq 0 ]; then echo "ok ($((SECONDS - start)) s)"
    else echo "FAILED, exit $status ($((SECONDS - start)) s)"; fi
    return "$status"
}

Build_Plain() {
    cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_BUILD_BENCH=ON &&
        cmake --build build-test -j "$jobs"
}

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer, leaks included (the
# options and accepted leaks come with the tests: tests/CMakeLists.txt).
Build_Sanitized() {
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
        -DVELMORA_SANITIZE=ON -DVELMORA_BUILD_BENCH=OFF &&
        cmake --build build-asan -j "$jobs"
}

Ctest() {
    (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
}

# Every benchmark program the build lists (bench/CMakeLists.txt), each after a "==== name"
# line; one that fails is named, and the others still run.
Benchmarks() {
    local programs exe name code status=0
    mapfile -t programs < build-test/bench/benchmarks.txt || return
    for exe in "${programs[@]}"; do
        [ -n "$exe" ] || continue
        name=$(basename "$exe")
        echo "==== $name"
        code=0
        QT_QPA_PLATFORM=offscreen "$exe" --benchmark_min_time=0.05 || code=$?
        if [ "$code" -ne 0 ]; then
            echo "program $name exited with $code"
            status=$code
        fi
        echo
    done
    return "$status"
}

# A failed stage does not stop the others, unless they need what it built.
built=no
if Stage build build Build_Plain; then
    built=yes
    Stage tests tests Ctest build-test || true
fi
if Stage asan-build "sanitized build" Build_Sanitized; then
    Stage asan-tests "sanitized tests" Ctest build-asan || true
fi
if [ "$built" = yes ]; then
    Stage bench benchmarks Benchmarks || true
fi
if command -v clang++ >/dev/null && [ -f fuzz/CMakeLists.txt ]; then
    Stage fuzz fuzz ./tools/fuzz.sh 60 || true
fi
exec ./tools/summary.sh "$logs"
