#!/usr/bin/env bash
# Builds Vantrel and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build default Vantrel
if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    echo "Vantrel is built, but there is no display to show it on." >&2
    exit 1
fi
exec build/bin/Vantrel
