#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build directory and runs them one
# after the other for SECONDS in all: the round trip half of it, the enciphered-file reader
# and the log reader a quarter each, each over a copy of its seed corpus. A crash, hang,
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
cmake --build "$build" --target fuzz_roundtrip fuzz_cryfile fuzz_logs

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One worker per core, at most four. Fork mode ignores hangs and out-of-memory runs
# unless told otherwise.
jobs=$(nproc 2>/dev/null || echo 1)
[ "$jobs" -gt 4 ] && jobs=4

# run TARGET SECONDS CORPUS [OPTION...]; an empty CORPUS starts from nothing.
run() {
    local target=$1 time=$2 corpus=$3 status=0
    shift 3
    [ "$time" -gt 0 ] || return 0
    mkdir -p "$work/$target/artifacts" "$work/$target/corpus"
    if [ -n "$corpus" ]; then cp -r "$corpus"/. "$work/$target/corpus/"; fi
    "$build/fuzz/$target" "$work/$target/corpus" "$@" \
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

quarter=$((seconds / 4))
status=0
run fuzz_roundtrip $((seconds - 2 * quarter)) fuzz/corpus -dict=fuzz/roundtrip.dict || status=$?
run fuzz_cryfile "$quarter" "" -max_len=70000 || status=$?
run fuzz_logs "$quarter" fuzz/corpus_logs -dict=fuzz/logs.dict || status=$?
exit "$status"
