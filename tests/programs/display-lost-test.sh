#!/usr/bin/env bash
# The display, the local server and the game all end at once, as when a desktop session is closed: the game must end
# with its one line, not crash while it does.
#   display-lost-test.sh PLAY_COMMAND
set -euo pipefail
source "$(dirname "$0")/common.sh"

Xvfb -displayfd 3 -screen 0 360x560x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
eventually test -s "$work/display"
export DISPLAY=:$(<"$work/display") SDL_VIDEODRIVER=x11 LP_NUM_THREADS=1

"$1" --trace >"$work/game.log" 2>&1 &
game=$!
says() { grep -q "$1" "$work/game.log"; }
eventually says 'The splash has gone'
# The battle is under way, and messages come and go on other threads.
sleep 2
server=$(<"$XDG_DATA_HOME/qorin/server/server.pid")

kill "$xvfb" "$server" "$game"
status=0
wait "$game" || status=$?
((status == 0 || status == 1)) || fail "the game ended with status $status"
wait "$xvfb" || true
eventually server_has_ended
