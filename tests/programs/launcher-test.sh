#!/usr/bin/env bash
# Installs the game and plays the real programs over real sockets, without a display: two profiles share one server,
# a second start hands its link over, the server ends with the last game, and an account survives all of that,
# and a kill in the middle of its first download.
#   launcher-test.sh BUILD_FOLDER
set -euo pipefail

source "$(dirname "$0")/common.sh"
export SDL_VIDEODRIVER=offscreen
play=$work/prefix/bin/qorin-play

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

"$play" --profile three >"$work/three.log" 2>&1 &
game=$!
# The issued account is stored as soon as the reply brings it, before the first download.
eventually test -e "$XDG_DATA_HOME/qorin/profiles/three/stores/local-user-data.json"
kill -KILL "$game"
wait "$game" 2>/dev/null || true
issued=$(grep -o 'player [0-9]*' "$XDG_DATA_HOME/qorin/server/server.log" | tail -n 1)
eventually server_has_ended
open_game three
[[ "player $player" == "$issued" ]] || fail "the account did not survive a kill"
close_game "$game"
eventually server_has_ended
