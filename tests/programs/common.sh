# Shared by the tests of the real programs; source it. Gives them data folders and ports of their own.

work=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null; wait; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy
export QORIN_PORT=$((20000 + $$ % 5000 * 2))
export QORIN_HTTP_PORT=$((QORIN_PORT + 1))
# The graphics driver keeps memory until the process ends.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAILED: $1"
    tail -n 20 "$work"/*.log "$XDG_DATA_HOME/qorin/server/server.log"
    exit 1
}

# eventually COMMAND...: repeats it until it succeeds. Only a hang should run into the limit, not a busy machine.
eventually() {
    local limit=$((SECONDS + 240))
    until "$@"; do
        ((SECONDS < limit)) || fail "waited in vain for: $*"
        sleep 0.02
    done
}

server_runs() { (: <"/dev/tcp/127.0.0.1/$QORIN_PORT") 2>/dev/null; }
server_has_ended() { ! server_runs; }
