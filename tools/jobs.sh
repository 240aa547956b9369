# Sourced by setup.sh and fuzz.sh: sets jobs, how many builds, tests and fuzz workers run at
# once, from JOBS (to leave cores to others on a shared machine), else one per core. Anything
# but a whole number from 1 stops the script before it does anything.
# shellcheck shell=bash
jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}
if ! [[ $jobs =~ ^[1-9][0-9]{0,3}$ ]]; then
    echo "JOBS must be a whole number from 1 to 9999, not \"$jobs\": how many builds, tests" >&2
    echo "and fuzz workers run at once. For example: JOBS=4 $0 $*" >&2
    exit 2
fi
