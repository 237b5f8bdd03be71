#!/usr/bin/env bash
# Builds Vantrel and starts it beside a simulated instrument. The arguments go to the simulator:
#   ./run.sh --model Q-9100 --sipper --speed 10      (--help lists them)
set -euo pipefail
cd "$(dirname "$0")"

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    echo "There is no display to show Vantrel on: start it from a desktop, or set DISPLAY." >&2
    exit 1
fi
scripts/build default Vantrel vantrel-simulator

bench=$(mktemp -d)
trap 'kill ${simulator:-} ${program:-} 2>/dev/null || true; rm -rf "$bench"' EXIT
exec 3< <(exec build/bin/vantrel-simulator --folder "$bench" "$@")
simulator=$!

# The simulator names its ports and says "ready"; or it prints its help, or fails, and ends.
while IFS= read -r -u 3 line || { wait "$simulator"; exit; }; do
    case $line in
        ready) break ;;
        VANTREL_*=*) export "${line?}" ;;
        *) echo "$line" ;;
    esac
done

build/bin/Vantrel 3<&- &
program=$!
wait "$program"
