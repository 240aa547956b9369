# What the script tests share, sourced by each: a work folder removed at the end, Fail to
# count a failed check of the current case, and Finish to report and set the exit status.
# shellcheck shell=bash
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
current=

Fail() {
    echo "FAIL [$current]: $*"
    failures=$((failures + 1))
}

# Finish MESSAGE: MESSAGE when every check passed, else the count of failed ones and exit 1.
Finish() {
    if [ "$failures" -gt 0 ]; then
        echo "$failures checks failed"
        exit 1
    fi
    echo "$1"
}
