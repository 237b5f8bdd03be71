# For scripts that drive the real programs. Sourcing this with the script's own command line runs that again on a
# session bus of its own, with no display and in a temporary home; what it starts ends with it.

[[ ${ON_OWN_BUS:-} ]] || ON_OWN_BUS=1 exec dbus-run-session -- "$@"

HOME=$(mktemp -d)
# Neither program ends by itself, so a sanitizer that goes on after a report writes it here, and the script fails.
export TSAN_OPTIONS="${TSAN_OPTIONS:-} log_path=$HOME/sanitizer"
finish() {
    kill ${program:-} ${simulator:-} 2>/dev/null || true
    wait
    local reports=("$HOME"/sanitizer.*)
    [[ ! -e ${reports[0]} ]] || { cat "${reports[@]}" >&2; rm -rf "$HOME"; exit 1; }
    rm -rf "$HOME"
}
trap finish EXIT
unset XDG_CONFIG_HOME XDG_DATA_HOME
export HOME XDG_RUNTIME_DIR=$HOME QT_QPA_PLATFORM=offscreen

# start_simulator BIN [ARGUMENT...]
start_simulator() {
    exec 3< <(exec "$1/vantrel-simulator" --folder "$HOME" --no-window "${@:2}")
    simulator=$!
    while read -r -u 3 line && [[ $line != ready ]]; do export "${line?}"; done
}

# start_program BIN
start_program() {
    "$1/Vantrel" 3<&- &
    program=$!
    # A call before it has the name would have the bus start an installed copy.
    gdbus wait --session --timeout 60 org.orvane.Vantrel
}

# ole METHOD [ARGUMENT...]
ole() {
    gdbus call --session --dest org.orvane.Vantrel --object-path /UVOle --method "org.orvane.UVOle.$1" "${@:2}"
}

await_idle() {
    local deadline=$((SECONDS + 60))
    until [[ $(ole IsIdle 2>/dev/null) == "(true,)" ]]; do
        ((SECONDS < deadline)) || { echo "The monitor did not become idle." >&2; return 1; }
        sleep 0.02
    done
}
