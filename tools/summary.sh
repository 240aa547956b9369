#!/usr/bin/env bash
# The closing summary of "setup.sh test", read from its logs folder: per stage STAGE.log (the
# stage's whole output) and STAGE.status (its exit code; absent when the stage did not run).
# Prints why each failed stage failed first (the end of its log, or what its failed tests
# printed), so that a CI log shows it, then the verdicts; exits 1 when any stage failed. A
# missed benchmark goal is reported, not failed; a benchmark that stopped with an error fails
# its program, and so the stage.
set -uo pipefail

if [ $# -ne 1 ] || [ ! -d "$1" ]; then
    echo "usage: $0 LOGS_FOLDER" >&2
    exit 2
fi
logs=$(cd "$1" && pwd)
tail_lines=40

# Stages in the order they run: name in the files, then name in the summary.
stages=(build tests asan-build asan-tests bench fuzz)
declare -A titles=([build]="build" [tests]="tests" [asan-build]="sanitized build"
                   [asan-tests]="sanitized tests" [bench]="benchmarks" [fuzz]="fuzz")

# The stage's exit code, or nothing when it did not run.
Status() {
    [ -f "$logs/$1.status" ] && tr -dc '0-9' < "$logs/$1.status"
}

Failed() {
    local s
    s=$(Status "$1")
    [ -n "$s" ] && [ "$s" != 0 ]
}

# Ran STAGE TITLE: sets the caller's s to the stage's exit code, or says "TITLE: not run" and
# fails.
Ran() {
    s=$(Status "$1")
    [ -n "$s" ] || { echo "$2: not run"; return 1; }
}

# A build: ok, failed, or not run.
Build_Line() {
    local s
    Ran "$1" "$2" || return 0
    if [ "$s" = 0 ]; then echo "$2: ok"; else echo "$2: FAILED (exit $s)"; fi
}

# CTest's counts ("N% tests passed, F tests failed out of T") and the names it lists under
# "The following tests FAILED:", on their own line. The counts line keeps the plain
# "N passed, N failed" form that CI reads.
Ctest_Lines() {
    local stage=$1 word=$2 s log="$logs/$1.log" counts
    Ran "$stage" "$word" || return 0
    counts=$(sed -n 's/.*tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\).*/\1 \2/p' \
        "$log" | tail -n 1)
    if [ -z "$counts" ]; then
        if grep -q "No tests were found" "$log"; then echo "$word: 0 passed, 0 failed"
        else echo "$word: no test results (exit $s)"; fi
        return
    fi
    local failed total
    read -r failed total <<< "$counts"
    echo "$word: $((total - failed)) passed, $failed failed"
    if [ "$failed" -gt 0 ]; then
        echo "  failed: $(awk '/The following tests FAILED:/ { on = 1; next }
            on && /^[[:space:]]*[0-9]+ - / { sub(/^[[:space:]]*[0-9]+ - /, ""); printf "%s%s", sep, $0; sep = ", "; next }
            on { on = 0 }' "$log")"
    fi
}

# Every benchmark line that states a goal counts: met, or "MISSED" (named with its program,
# from the "==== program" lines setup.sh writes before each, squeezed to one line), or "not
# measured" where the machine lacks what the figure needs, which is counted apart whether
# or not its line names the goal.
Bench_Lines() {
    local s
    Ran bench benchmarks || return 0
    awk -v status="$s" '
        /^==== / { program = $2; programs++; next }
        /^program .* exited with / { broken = broken sep2 $2 " (exit " $NF ")"; sep2 = ", "; next }
        /^benchmark .* stopped: / {
            line = $0; sub(/^benchmark /, "", line); sub(/ stopped: /, ": ", line)
            stopped[++st] = program ": " line; next
        }
        /not measured/ { unmeasured++; next }
        !/goal/ { next }
        /MISSED/ {
            line = $0; gsub(/[[:space:]]+/, " ", line); sub(/^ /, "", line); sub(/ MISSED$/, "", line)
            missed[++m] = program ": " line; next
        }
        { met++ }
        END {
            printf "benchmarks: %d program%s run; goals: %d met, %d missed, %d not measured\n",
                   programs, programs == 1 ? "" : "s", met, m, unmeasured
            if (broken != "") printf "  FAILED: %s\n", broken
            else if (status != 0) printf "  FAILED (exit %s)\n", status
            for (i = 1; i <= st; i++) printf "  stopped: %s\n", stopped[i]
            for (i = 1; i <= m; i++) printf "  missed: %s\n", missed[i]
        }' "$logs/bench.log"
}

# fuzz.sh writes one "fuzz target NAME: ..." line per target it ran.
Fuzz_Lines() {
    local s
    Ran fuzz fuzz || return 0
    awk -v status="$s" '
        /^fuzz target [^ ]+: / {
            targets++
            if ($0 ~ /FAILED/) { findings[++f] = substr($0, 13) }
            else { sub(/^fuzz target [^ ]+: /, ""); if ($1 ~ /^[0-9]+$/) inputs += $1 }
        }
        END {
            printf "fuzz: %d target%s run, %d inputs, %d finding%s\n", targets,
                   targets == 1 ? "" : "s", inputs, f, f == 1 ? "" : "s"
            for (i = 1; i <= f; i++) printf "  finding: %s\n", findings[i]
            if (f == 0 && status != 0) printf "  FAILED (exit %s) before the targets ran\n", status
        }' "$logs/fuzz.log"
}

# What CTest printed of each test that did not pass (--output-on-failure puts the test's output
# under its result line), at most tail_lines lines a test: the end of a CTest log is only
# the tests that passed last.
Failed_Test_Output() {
    awk -v most="$tail_lines" -v file="$1" '
        /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { on = $0 !~ / Passed +[0-9.]+ sec$/; n = 0 }
        /^ +Start +[0-9]+: / || /^[0-9]+% tests passed/ { on = 0 }
        !on { next }
        ++n <= most { print; next }
        n == most + 1 { print "[... the rest is in " file "]" }' "$1"
}

for stage in "${stages[@]}"; do
    if Failed "$stage"; then
        log="$logs/$stage.log"
        shown=""
        if [ "$stage" = tests ] || [ "$stage" = asan-tests ]; then
            shown=$(Failed_Test_Output "$log")
        fi
        if [ -n "$shown" ]; then
            echo "---- ${titles[$stage]} failed: what the failed tests printed, from $log ----"
            echo "$shown"
        else
            echo "---- ${titles[$stage]} failed: the end of $log ----"
            tail -n "$tail_lines" "$log" 2>/dev/null
        fi
        echo
    fi
done

echo "======== summary ========"
Build_Line build build
Ctest_Lines tests tests
Build_Line asan-build "sanitized build"
Ctest_Lines asan-tests sanitized
Bench_Lines
Fuzz_Lines
echo "logs:"
for stage in "${stages[@]}"; do
    if [ -f "$logs/$stage.log" ]; then echo "  $logs/$stage.log"; fi
done

failed=""
for stage in "${stages[@]}"; do
    if Failed "$stage"; then failed+="${failed:+, }${titles[$stage]}"; fi
done
if [ -n "$failed" ]; then
    echo "result: FAILED ($failed)"
    exit 1
fi
echo "result: passed"
