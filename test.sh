#!/usr/bin/env bash
# Builds everything and runs the tests, with no display, on a private bus and in a temporary home.
#   ./test.sh [--sanitize] [ctest arguments]      for example: ./test.sh -L wave
set -euo pipefail
cd "$(dirname "$0")"

preset=default
folder=build
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    folder=build-sanitize
    shift
fi
scripts/build "$preset"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" QT_QPA_PLATFORM=offscreen \
    dbus-run-session -- ctest --test-dir "$folder" --output-on-failure --no-tests=error -j "$(nproc)" "$@"
