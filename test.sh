#!/usr/bin/env bash
# Builds everything and runs the tests, with no display, on a private bus and in a temporary home.
#   ./test.sh [--sanitize | --thread] [ctest arguments]      for example: ./test.sh -L wave
# --sanitize builds with ASan and UBSan, --thread with TSan; one program cannot have both.
set -euo pipefail
cd "$(dirname "$0")"

preset=default
folder=build
case ${1:-} in
    --sanitize) preset=sanitize ;;
    --thread) preset=thread ;;
esac
if [[ $preset != default ]]; then
    folder=build-$preset
    shift
    [[ ${1:-} != --sanitize && ${1:-} != --thread ]] || { echo "test.sh: --sanitize and --thread exclude each other" >&2; exit 2; }
fi
scripts/build "$preset"

# Qt is not built for TSan, so what it synchronises inside itself looks like races: scripts/tsan.supp names those.
export TSAN_OPTIONS="suppressions=$PWD/scripts/tsan.supp second_deadlock_stack=1 ${TSAN_OPTIONS:-}"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" QT_QPA_PLATFORM=offscreen \
    dbus-run-session -- ctest --test-dir "$folder" --output-on-failure --no-tests=error -j "$(nproc)" "$@"
