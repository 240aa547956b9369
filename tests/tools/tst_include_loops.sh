#!/usr/bin/env bash
# tools/include_loops.sh over small made-up folders, then over the folders that must have no
# loop: a loop through a header or through a source is found and named, a chain is not a loop.
set -uo pipefail
tool=$1
shift
source "$(dirname "$0")/scriptcheck.sh"

# A fresh folder for the case.
Given() {
    current=$1
    folder="$work/$current"
    mkdir -p "$folder"
}

# File NAME holds the lines given.
File() {
    local name=$1
    shift
    printf '%s\n' "$@" > "$folder/$name"
}

Run() {
    output=$("$tool" "$folder" 2>&1)
    status=$?
}

Expect_Status() {
    [ "$status" -eq "$1" ] || Fail "exit status $status, expected $1; output:"$'\n'"$output"
}

# A line of the report holds exactly these units, in any order.
Expect_Loop() {
    local want line
    want=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
    while read -r line; do
        [ "$(tr ' ' '\n' <<< "$line" | sort | tr '\n' ' ')" = "$want" ] && return
    done <<< "$output"
    Fail "no loop of $* in:"$'\n'"$output"
}

Given chain
File a.h '#pragma once' '#include "b.h"'
File a.cpp '#include "a.h"' '#include <QString>'
File b.h '#pragma once' '#include "c.h"'
File b.cpp '#include "b.h"' '#include "a.h"  // the other way, through a source'
File c.h '#pragma once'
Run
Expect_Status 1
Expect_Loop a b

Given ordered
File a.h '#pragma once' '#include "b.h"'
File a.cpp '#include "a.h"' '#include "c.h"'
File b.h '#pragma once' '#include "c.h"'
File b.cpp '#include "b.h"' '#include "other/a.h"' '#include "missing.h"'
File c.h '#pragma once'
Run
Expect_Status 0

Given three
File a.cpp '#include "b.h"'
File b.h '#pragma once'
File b.cpp '# include "c.h"'
File c.h '#pragma once'
File c.cpp '#include "a.h"'
File a.h '#pragma once'
Run
Expect_Status 1
Expect_Loop a b c

for real in "$@"; do
    current=$real
    output=$("$tool" "$real" 2>&1)
    status=$?
    Expect_Status 0
done

Finish "all passed"
