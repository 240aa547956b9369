#!/usr/bin/env bash
# tools/summary.sh over small made-up stage logs: the verdict lines, the failed stage's log end,
# and the exit status.
set -uo pipefail
summary=$1
source "$(dirname "$0")/scriptcheck.sh"

# A fresh logs folder for the case.
Given() {
    current=$1
    logs="$work/$current"
    mkdir -p "$logs"
}

# Log STAGE STATUS: the stage's log from stdin and its exit code.
Log() {
    cat > "$logs/$1.log"
    echo "$2" > "$logs/$1.status"
}

Ctest_Passed() {
    printf '      Start  1: tst_one\n 1/%d Test  #1: tst_one ....   Passed    0.10 sec\n' "$1"
    printf '\n100%% tests passed, 0 tests failed out of %d\n\nTotal Test time (real) =   9.00 sec\n' "$1"
}

Run() {
    output=$("$summary" "$logs" 2>&1)
    status=$?
}

Expect_Status() {
    [ "$status" -eq "$1" ] || Fail "exit status $status, expected $1"
}

Expect_Line() {
    grep -qxF -- "$1" <<< "$output" || Fail "no line '$1' in:"$'\n'"$output"
}

Expect_No() {
    if grep -qF -- "$1" <<< "$output"; then Fail "unexpected '$1' in:"$'\n'"$output"; fi
}

# Everything passed; a missed goal is named but does not fail the run.
Given passed
Log build 0 <<< "[580/580] Linking CXX executable src/app/velmora"
Ctest_Passed 57 | Log tests 0
Log asan-build 0 <<< "[570/570] Linking CXX executable src/app/velmora"
Ctest_Passed 56 | Log asan-tests 0
Log bench 0 <<'LOG'
==== velmora_bench
BM_Read/4          1.2 ms         1.2 ms          500
parse / memchr split                          median     3.100 x     (min     3.000, max     3.300)  goal <= 4 x
==== velmora_bench_logs
filter click, 8 x 10 MB                        median    17.100 ms    (min    16.900, max    18.000)  goal <= 16 ms  MISSED
memory, 8 x 10 MB: 1000 records, 12.00 bytes a record beyond the file bytes (goal <= 16)
scroll step, 8 x 1 MB                          not measured (goal <= 16 ms)

LOG
Log fuzz 0 <<'LOG'
#2048: cov: 100 ft: 200 corp: 10/1Kb exec/s: 1000 oom/timeout/crash: 0/0/0 time: 2s job: 1
fuzz target fuzz_roundtrip: 120000 inputs in 15 s, no finding
fuzz target fuzz_logs: 30000 inputs in 15 s, no finding
LOG
Run
Expect_Status 0
Expect_Line "build: ok"
Expect_Line "tests: 57 passed, 0 failed"
Expect_Line "sanitized build: ok"
Expect_Line "sanitized: 56 passed, 0 failed"
Expect_Line "benchmarks: 2 programs run; goals: 2 met, 1 missed, 1 not measured"
Expect_Line "  missed: velmora_bench_logs: filter click, 8 x 10 MB median 17.100 ms (min 16.900, max 18.000) goal <= 16 ms"
Expect_Line "fuzz: 2 targets run, 150000 inputs, 0 findings"
Expect_Line "  $logs/bench.log"
Expect_Line "result: passed"
Expect_No "failed: the end of"

# Failing tests under the sanitizers are named, a fuzz finding is pointed at, and the run fails
# showing what the failed tests printed (not the tests that passed last, nor more than 40 lines
# a test) and the end of the fuzz log.
Given failed
Log build 0 <<< "done"
Ctest_Passed 57 | Log tests 0
Log asan-build 0 <<< "done"
{
    echo "      Start  7: tst_filesave"
    echo " 1/56 Test  #7: tst_filesave .....................***Failed    0.20 sec"
    echo "FAIL!  : TTestFileSave::save() 'ok' returned FALSE. ()"
    for i in $(seq 1 100); do echo "filler $i"; done
    echo ""
    echo "      Start  2: tst_one"
    echo " 2/56 Test  #2: tst_one ..........................   Passed    0.10 sec"
    echo "      Start 31: tst_logview"
    echo "56/56 Test #31: tst_logview ......................***Exception: SegFault  0.30 sec"
    cat <<'LOG'
==12==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010

96% tests passed, 2 tests failed out of 56

Total Test time (real) =   9.00 sec

The following tests FAILED:
	  7 - tst_filesave (Failed)
	 31 - tst_logview (SEGFAULT)
Errors while running CTest
LOG
} | Log asan-tests 8
Log bench 0 <<< "==== velmora_bench"
Log fuzz 1 <<'LOG'
fuzz target fuzz_roundtrip: 120000 inputs in 15 s, no finding
==7==ERROR: AddressSanitizer: stack-overflow
fuzz target fuzz_logs: FAILED (exit 1); failing inputs are in build-fuzz/findings/fuzz_logs/
LOG
Run
Expect_Status 1
Expect_Line "sanitized: 54 passed, 2 failed"
Expect_Line "  failed: tst_filesave (Failed), tst_logview (SEGFAULT)"
Expect_Line "tests: 57 passed, 0 failed"
Expect_Line "benchmarks: 1 program run; goals: 0 met, 0 missed, 0 not measured"
Expect_Line "fuzz: 2 targets run, 120000 inputs, 1 finding"
Expect_Line "  finding: fuzz_logs: FAILED (exit 1); failing inputs are in build-fuzz/findings/fuzz_logs/"
Expect_Line "---- sanitized tests failed: what the failed tests printed, from $logs/asan-tests.log ----"
Expect_Line "FAIL!  : TTestFileSave::save() 'ok' returned FALSE. ()"
Expect_Line "filler 38"
Expect_No "filler 39"
Expect_Line "[... the rest is in $logs/asan-tests.log]"
Expect_No "tst_one"
Expect_Line "==12==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010"
Expect_Line "---- fuzz failed: the end of $logs/fuzz.log ----"
Expect_Line "==7==ERROR: AddressSanitizer: stack-overflow"
Expect_Line "result: FAILED (sanitized tests, fuzz)"
[ "$(tail -n 1 <<< "$output")" = "result: FAILED (sanitized tests, fuzz)" ] ||
    Fail "the summary is not the end of the output"

# A failed build leaves its tests unrun; a stage that never ran is said so and fails nothing.
Given build_failed
Log build 1 <<< "src/model/configdoc.cpp:12:1: error: expected ';' before '}' token"
Log asan-build 0 <<< "done"
Log asan-tests 0 <<< "No tests were found!!!"
Run
Expect_Status 1
Expect_Line "build: FAILED (exit 1)"
Expect_Line "tests: not run"
Expect_Line "sanitized: 0 passed, 0 failed"
Expect_Line "benchmarks: not run"
Expect_Line "fuzz: not run"
Expect_Line "src/model/configdoc.cpp:12:1: error: expected ';' before '}' token"
Expect_Line "result: FAILED (build)"

# A benchmark program that crashes fails the run even though its goals were never printed;
# tests that stopped before CTest's counts are not reported as passed.
Given bench_crashed
Log build 0 <<< "done"
Log tests 2 <<< "ctest: killed"
Log bench 134 <<'LOG'
==== velmora_bench
one  median 1 ms  goal <= 2 ms
==== velmora_bench_print
program velmora_bench_print exited with 134
LOG
Run
Expect_Status 1
Expect_Line "tests: no test results (exit 2)"
Expect_Line "---- tests failed: the end of $logs/tests.log ----"
Expect_Line "ctest: killed"
Expect_Line "benchmarks: 2 programs run; goals: 1 met, 0 missed, 0 not measured"
Expect_Line "  FAILED: velmora_bench_print (exit 134)"
Expect_Line "result: FAILED (tests, benchmarks)"

# What the machine cannot measure is counted apart from met and missed, whether or not its
# line names the goal; a figure that did not come out counts as none; a benchmark that
# stopped with an error is named under the failed stage.
Given unmeasured
Log build 0 <<< "done"
Ctest_Passed 57 | Log tests 0
Log bench 1 <<'LOG'
==== velmora_bench_process
ready for input / yardstick                    median     1.900 x     (min     1.500, max     3.500)  goal <= 2 x
whole-process instructions / yardstick         not measured: valgrind (callgrind) is not installed (goal <= 2 x)
Start-up under Xvfb: not measured, Xvfb is not installed or did not start
peak memory, every page made (VmHWM), program  median    40.633 MiB   (min    40.477, max    40.766)  goal <= 40 MiB  MISSED

==== velmora_bench_crypto
whole read of a 64001-byte file                no figure: the benchmark did not run or stopped
benchmark Read_Largest_File stopped: the file did not read without questions
program velmora_bench_crypto exited with 1
LOG
Run
Expect_Status 1
Expect_Line "benchmarks: 2 programs run; goals: 1 met, 1 missed, 2 not measured"
Expect_Line "  FAILED: velmora_bench_crypto (exit 1)"
Expect_Line "  stopped: velmora_bench_crypto: Read_Largest_File: the file did not read without questions"
Expect_Line "  missed: velmora_bench_process: peak memory, every page made (VmHWM), program median 40.633 MiB (min 40.477, max 40.766) goal <= 40 MiB"
Expect_Line "result: FAILED (benchmarks)"

# No logs folder: usage.
current=usage
"$summary" "$work/absent" > /dev/null 2>&1
status=$?
Expect_Status 2

Finish "all summary checks passed"
