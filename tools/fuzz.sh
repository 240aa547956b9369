#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build directory and runs each in
# turn over a copy of its seed corpus, sharing SECONDS among them. The targets, with their
# dictionaries, seeds and longest inputs, are those fuzz/CMakeLists.txt declares. A crash,
# hang, out-of-memory or failed check exits non-zero and leaves the failing input in
# <build>/findings/<target>/. Each target ends with one "fuzz target NAME: ..." line. JOBS=N
# limits the build and the workers to N jobs at once (tools/jobs.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
case "$seconds" in
'' | *[!0-9]*)
    echo "usage: $0 SECONDS" >&2
    exit 2
    ;;
esac
source tools/jobs.sh

build=${VELMORA_FUZZ_BUILD:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_BUILD_FUZZ=ON -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF

# One line per target: name, dictionary, seed corpus folder, longest input.
mapfile -t targets < "$build/fuzz/targets.txt"
names=()
for line in "${targets[@]}"; do
    read -r name _ <<< "$line"
    names+=("$name")
done
cmake --build "$build" -j "$jobs" --target "${names[@]}"

# One worker a job, at most four. Fork mode ignores hangs and out-of-memory runs unless told
# otherwise.
workers=$((jobs > 4 ? 4 : jobs))
share=$((seconds / ${#targets[@]}))
[ "$share" -lt 1 ] && share=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for line in "${targets[@]}"; do
    read -r name dict corpus max_len <<< "$line"
    mkdir -p "$work/$name/artifacts" "$work/$name/corpus"
    if [ -d "fuzz/$corpus" ]; then cp -r "fuzz/$corpus/." "$work/$name/corpus/"; fi
    options=(-max_len="$max_len")
    if [ "$dict" != - ]; then options+=(-dict="fuzz/$dict"); fi
    set +e
    "$build/fuzz/$name" "$work/$name/corpus" "${options[@]}" \
        -fork="$workers" -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0 \
        -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$work/$name/artifacts/" 2>&1 | tee "$work/$name/output"
    result=${PIPESTATUS[0]}
    set -e
    # One line per target for tools/summary.sh: the inputs run (fork mode's last "#N:" count)
    # or where the failing inputs are.
    if [ "$result" -ne 0 ]; then
        status=$result
        mkdir -p "$build/findings/$name"
        cp "$work/$name"/artifacts/* "$build/findings/$name/" 2>/dev/null || true
        echo "fuzz target $name: FAILED (exit $result); failing inputs are in $build/findings/$name/" >&2
    else
        runs=$(grep -oE '^#[0-9]+' "$work/$name/output" | tail -n 1 | tr -d '#')
        echo "fuzz target $name: ${runs:-0} inputs in $share s, no finding"
    fi
done
exit "$status"
