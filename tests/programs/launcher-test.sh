#!/usr/bin/env bash
# Installs the game and plays the real programs over real sockets, without a display: two profiles share one server,
# a second start hands its link over, the server ends with the last game, and an account survives all of that.
#   launcher-test.sh BUILD_FOLDER
set -euo pipefail

work=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null; wait; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export QORIN_PORT=$((20000 + $$ % 5000 * 2))
export QORIN_HTTP_PORT=$((QORIN_PORT + 1))
# The graphics driver keeps memory until the process ends.
export ASAN_OPTIONS=detect_leaks=0
play=$work/prefix/bin/qorin-play

fail() {
    echo "FAILED: $1"
    tail -n 20 "$work"/*.log "$XDG_DATA_HOME/qorin/server/server.log"
    exit 1
}

eventually() {
    for _ in {1..1200}; do
        "$@" && return
        sleep 0.05
    done
    fail "waited in vain for: $*"
}

# open_game PROFILE: sets `game` to its process and `player` to the id that it has loaded.
open_game() {
    : >"$work/$1.log"
    "$play" --profile "$1" --trace >"$work/$1.log" 2>&1 &
    game=$!
    eventually grep -q ' loaded t\[' "$work/$1.log"
    player=$(sed -n 's/ loaded t\[.*//p' "$work/$1.log")
}

close_game() {
    kill "$1"
    wait "$1" || fail "the game did not end cleanly"
}

server_runs() { (: <"/dev/tcp/127.0.0.1/$QORIN_PORT") 2>/dev/null; }
server_has_ended() { ! server_runs; }

cmake --install "$1" --prefix "$work/prefix" >/dev/null
grep -qF "Exec=\"$play\"" "$work/prefix/share/applications/qorin.desktop" || fail "the desktop entry misses the launcher"

open_game one
first_game=$game first_player=$player
open_game two
[[ $player != "$first_player" ]] || fail "two profiles share an account"
timeout 60 "$play" --profile one -- 'qorin://open?controls=tabs' || fail "a second start did not hand over"

close_game "$first_game"
server_runs || fail "the server ended before the last game"
close_game "$game"
eventually server_has_ended

open_game one
[[ $player == "$first_player" ]] || fail "the account did not survive a restart"
close_game "$game"
eventually server_has_ended
