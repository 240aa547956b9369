#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in its own build directory and runs them for
# SECONDS in all: the enciphered-file reader a quarter of it, the round trip the rest, each
# over a copy of its seed corpus. A crash, hang, out-of-memory or round-trip
# mismatch exits non-zero and leaves the failing input in <build>/findings/.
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
cmake --build "$build" --target fuzz_roundtrip fuzz_cryfile

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r fuzz/corpus "$work/corpus"
mkdir -p "$work/artifacts" "$work/corpus_cry"
cry_seconds=$((seconds / 4))
seconds=$((seconds - cry_seconds))

# One worker per core, at most four. Fork mode ignores hangs and out-of-memory runs
# unless told otherwise.
jobs=$(nproc 2>/dev/null || echo 1)
[ "$jobs" -gt 4 ] && jobs=4

status=0
"$build/fuzz/fuzz_roundtrip" "$work/corpus" -dict=fuzz/roundtrip.dict \
    -fork="$jobs" -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0 \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/artifacts/" || status=$?

failed=fuzz_roundtrip
if [ "$status" -eq 0 ] && [ "$cry_seconds" -gt 0 ]; then
    failed=fuzz_cryfile
    "$build/fuzz/fuzz_cryfile" "$work/corpus_cry" \
        -fork="$jobs" -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0 \
        -max_total_time="$cry_seconds" -timeout=10 -rss_limit_mb=2048 -max_len=70000 \
        -artifact_prefix="$work/artifacts/" || status=$?
fi

if [ "$status" -ne 0 ]; then
    mkdir -p "$build/findings"
    cp "$work"/artifacts/* "$build/findings/" 2>/dev/null || true
    echo "$failed failed (exit $status); failing inputs are in $build/findings/" >&2
fi
exit "$status"
