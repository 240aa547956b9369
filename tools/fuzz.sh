#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build directory and runs them, one
# after the other, for SECONDS in all over copies of their seed corpora. A crash, hang,
# out-of-memory or mismatch exits non-zero and leaves the failing input in <build>/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
case "$seconds" in
'' | *[!0-9]*)
    echo "usage: $0 SECONDS" >&2
    exit 2
    ;;
esac

build=${VELMORA_FUZZ_BUILD:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_BUILD_FUZZ=ON -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF
cmake --build "$build" --target fuzz_roundtrip fuzz_logs

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One worker per core, at most four. Fork mode ignores hangs and out-of-memory runs
# unless told otherwise.
jobs=$(nproc 2>/dev/null || echo 1)
[ "$jobs" -gt 4 ] && jobs=4

# run TARGET CORPUS DICT SECONDS
run() {
    local target=$1 corpus=$2 dict=$3 time=$4 status=0
    mkdir -p "$work/$target/artifacts"
    cp -r "$corpus" "$work/$target/corpus"
    "$build/fuzz/$target" "$work/$target/corpus" -dict="$dict" \
        -fork="$jobs" -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0 \
        -max_total_time="$time" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$work/$target/artifacts/" || status=$?
    if [ "$status" -ne 0 ]; then
        mkdir -p "$build/findings"
        cp "$work/$target"/artifacts/* "$build/findings/" 2>/dev/null || true
        echo "$target failed (exit $status); failing inputs are in $build/findings/" >&2
    fi
    return "$status"
}

# The time is shared: the configuration reader gets two thirds, the log reader the rest.
logs_time=$((seconds / 3))
status=0
run fuzz_roundtrip fuzz/corpus fuzz/roundtrip.dict $((seconds - logs_time)) || status=$?
run fuzz_logs fuzz/corpus_logs fuzz/logs.dict "$logs_time" || status=$?
exit "$status"
