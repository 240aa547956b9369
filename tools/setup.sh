#!/usr/bin/env bash
# Installs what is missing on Debian, builds, then starts the program ("run") or runs
# every test ("test").
set -euo pipefail
cd "$(dirname "$0")/.."

what=${1:-test}
packages=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev
          libbenchmark-dev xvfb xauth fonts-liberation qt6-translations-l10n)
if [ "$what" = test ]; then packages+=(clang libgcrypt20-dev pkg-config poppler-utils); fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 4)
case "$what" in
run)
    cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF
    cmake --build build-release -j "$jobs"
    exe=build-release/src/app/velmora
    if [ ! -x "$exe" ]; then
        echo "The build did not produce $exe" >&2
        exit 1
    fi
    shift || true
    exec "$exe" "$@"
    ;;
test)
    cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_BUILD_BENCH=ON
    cmake --build build-test -j "$jobs"
    (cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
    # The tests again under AddressSanitizer and UndefinedBehaviorSanitizer, leaks included
    # (the options and accepted leaks come with the tests: tests/CMakeLists.txt).
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
        -DVELMORA_SANITIZE=ON -DVELMORA_BUILD_BENCH=OFF
    cmake --build build-asan -j "$jobs"
    (cd build-asan && ctest --output-on-failure -j "$jobs")
    if [ -x build-test/bench/velmora_bench ]; then
        build-test/bench/velmora_bench --benchmark_min_time=0.05
    fi
    if [ -x build-test/bench/velmora_bench_startup ]; then
        QT_QPA_PLATFORM=offscreen build-test/bench/velmora_bench_startup --benchmark_min_time=0.05
    fi
    if [ -x build-test/bench/velmora_bench_open ]; then
        QT_QPA_PLATFORM=offscreen build-test/bench/velmora_bench_open
    fi
    if [ -x build-test/bench/velmora_bench_logs ]; then
        QT_QPA_PLATFORM=offscreen build-test/bench/velmora_bench_logs --benchmark_min_time=0.05
    fi
    if [ -x build-test/bench/velmora_bench_crypto ]; then
        QT_QPA_PLATFORM=offscreen build-test/bench/velmora_bench_crypto --benchmark_min_time=0.05
    fi
    if [ -x build-test/bench/velmora_bench_process ]; then
        build-test/bench/velmora_bench_process
    fi
    if [ -x build-test/bench/velmora_bench_print ]; then
        QT_QPA_PLATFORM=offscreen build-test/bench/velmora_bench_print --benchmark_min_time=0.05
    fi
    if command -v clang++ >/dev/null && [ -f fuzz/CMakeLists.txt ]; then
        ./tools/fuzz.sh 60
    fi
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
