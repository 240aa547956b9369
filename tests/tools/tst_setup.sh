#!/usr/bin/env bash
# What tools/setup.sh does before it builds: who installs the missing packages (sudo around
# apt-get alone, root directly, or a "su -c" line to copy), when it refuses to start, and how
# many jobs the build runs at once.
# Every outside command it calls is a stub that writes its call to a list; the stub cmake
# stops the script where the build would start.
# The stubs' bodies are in single quotes: they expand when a stub runs.
# shellcheck disable=SC2016
set -uo pipefail
setup=$1
source "$(dirname "$0")/scriptcheck.sh"

stubs="$work/bin"
mkdir -p "$stubs"
for tool in bash dirname grep env nproc cat tr mkdir rm; do
    ln -s "$(command -v "$tool")" "$stubs/$tool"
done
Stub() {
    printf '#!%s\necho "%s $*" >> "$CALLS"\n%s\n' "$(command -v bash)" "$1" "$2" > "$stubs/$1"
    chmod +x "$stubs/$1"
}
Stub id 'echo "$FAKE_UID"'
Stub stat 'echo "$FAKE_OWNER"'
Stub dpkg-query 'for p in $FAKE_MISSING; do [ "${!#}" = "$p" ] && exit 1; done; echo "install ok installed"'
Stub apt-get 'exit 0'
Stub cmake 'exit 3'
Stub sudo 'exit 0'

# Given NAME UID OWNER MISSING SUDO(yes/no) SUDO_USER [env...]: runs "setup.sh run" with the
# stubs; the calls made are in $calls, the output in $output.
Given() {
    current=$1
    local uid=$2 owner=$3 missing=$4 sudo=$5 sudo_user=$6
    shift 6
    if [ "$sudo" = yes ]; then Stub sudo 'exit 0'; else rm -f "$stubs/sudo"; fi
    calls="$work/$current.calls"
    : > "$calls"
    output=$(env -i PATH="$stubs" CALLS="$calls" FAKE_UID="$uid" FAKE_OWNER="$owner" \
        FAKE_MISSING="$missing" SUDO_USER="$sudo_user" "$@" \
        "$(command -v bash)" "$setup" run 2>&1)
    status=$?
    calls=$(grep -v '^id \|^stat \|^dpkg-query \|^nproc ' "$calls")
}

Expect_Status() {
    [ "$status" -eq "$1" ] || Fail "exit status $status, expected $1; output:"$'\n'"$output"
}
Expect_Output() {
    grep -qF -- "$1" <<< "$output" || Fail "no '$1' in the output:"$'\n'"$output"
}
Expect_Calls() {
    [ "$calls" = "$1" ] || Fail "calls:"$'\n'"$calls"$'\n'"expected:"$'\n'"$1"
}

display=(QT_QPA_PLATFORM=offscreen)
install="apt-get install -y -qq --no-install-recommends qt6-base-dev libgl-dev"

# A user with sudo: sudo runs apt-get and nothing else; the build runs as the user.
Given user_sudo 1000 dev "qt6-base-dev libgl-dev" yes "" "${display[@]}"
Expect_Status 3
Expect_Calls "sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
sudo env DEBIAN_FRONTEND=noninteractive $install
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF"

# Nothing missing: no sudo at all.
Given user_complete 1000 dev "" yes "" "${display[@]}"
Expect_Status 3
Expect_Calls "cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF"

# A user without sudo: the packages to install and how, and no build.
Given user_no_sudo 1000 dev "qt6-base-dev libgl-dev" no "" "${display[@]}"
Expect_Status 1
Expect_Output "su -c 'apt-get update && apt-get install --no-install-recommends qt6-base-dev libgl-dev'"
Expect_Calls ""

# Root (CI, a container) installs directly.
Given root 0 root "qt6-base-dev libgl-dev" no "" "${display[@]}"
Expect_Status 3
Expect_Calls "apt-get update -qq
$install
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF"

# "sudo setup.sh" on the user's own checkout: refused before anything runs.
Given under_sudo 0 dev "qt6-base-dev" yes dev "${display[@]}"
Expect_Status 2
Expect_Output "Run this script as dev, without sudo: ./tools/setup.sh run"
Expect_Calls ""

# No display and no platform chosen: said before installing or building.
Given no_display 1000 dev "qt6-base-dev" yes ""
Expect_Status 1
Expect_Output "needs a desktop session"
Expect_Output "QT_QPA_PLATFORM=offscreen ./tools/setup.sh run"
Expect_Calls ""

# Any of the three lets it go on.
for variable in DISPLAY=:0 WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=xcb; do
    Given "display_${variable%%=*}" 1000 dev "" yes "" "$variable"
    Expect_Status 3
done

# The build runs JOBS jobs at once, else one per core; the stub cmake stops it at the build.
Stub cmake '[ "$1" = --build ] && exit 3; exit 0'
rm "$stubs/nproc"
Stub nproc 'echo 6'
configure="cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF"
Given jobs_default 1000 dev "" yes "" "${display[@]}"
Expect_Status 3
Expect_Calls "$configure
cmake --build build-release -j 6"
Given jobs_set 1000 dev "" yes "" "${display[@]}" JOBS=2
Expect_Status 3
Expect_Calls "$configure
cmake --build build-release -j 2"

# Anything else is refused before anything is installed or built.
for jobs in 0 -2 two 2x 1.5 "2 3" 10000; do
    Given "jobs_refused_$jobs" 1000 dev "qt6-base-dev" yes "" "${display[@]}" JOBS="$jobs"
    Expect_Status 2
    Expect_Output "JOBS must be a whole number from 1 to 9999, not \"$jobs\""
    Expect_Calls ""
done

Finish "all setup checks passed"
