#!/usr/bin/env bash
# Include loops among the units of one source folder: unit A (a.h and a.cpp) uses unit B when
# a header or source of A includes "b.h" by that name, and the folder has it. Prints each loop found, one line
# of its units, and exits 1 when there is one; 0 when the units can be put in order.
set -uo pipefail

if [ $# -ne 1 ] || [ ! -d "$1" ]; then
    echo "usage: $0 FOLDER" >&2
    exit 2
fi
folder=$1

# One "A B" line for each use of B by A, and "A A" so that a unit that uses none is listed.
Edges() {
    local file unit header
    for file in "$folder"/*.h "$folder"/*.cpp; do
        [ -e "$file" ] || continue
        unit=$(basename "${file%.*}")
        echo "$unit $unit"
        sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)\.h".*/\1/p' "$file" |
            while read -r header; do
                if [[ "$header" != */* && "$header" != "$unit" && -e "$folder/$header.h" ]]; then
                    echo "$unit $header"
                fi
            done
    done
}

# tsort names the units of each loop it breaks, one to a line, after the line that says so.
report=$(Edges | tsort 2>&1 >/dev/null)
loops=$(awk '/input contains a loop/ { if (line != "") print line; line = ""; next }
             { sub(/^tsort: /, ""); line = line (line == "" ? "" : " ") $0 }
             END { if (line != "") print line }' <<< "$report")
if [ -n "$loops" ]; then
    echo "include loops in $folder:"
    sed 's/^/  /' <<< "$loops"
    exit 1
fi
echo "no include loop in $folder"
