#!/usr/bin/env bash
# Plays the real programs as a new player would, on an X server of their own, with real mouse and key events: from the
# splash through the first battle to the game's own way out. Each step is repeated until the trace shows its effect.
#   play-test.sh PLAY_COMMAND
set -euo pipefail
source "$(dirname "$0")/common.sh"

Xvfb -displayfd 3 -screen 0 360x560x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
eventually test -s "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY SDL_VIDEODRIVER=x11 LP_NUM_THREADS=1

"$1" --trace >"$work/game.log" 2>&1 &
game=$!

has_ended() { ! kill -0 "$game" 2>/dev/null; }
says() {
    grep -q "$1" "$work/game.log" && return
    has_ended && fail "the game ended before it said: $1"
    return 1
}

# point X Y: in the stage's units.
point() { xdotool mousemove $((X + $1 * WIDTH / 1080)) $((Y + $2 * WIDTH / 1080)); }

# The pauses only pace the attempts.
press_escape() {
    xdotool key Escape
    sleep 0.7
}

attempts=0
play_a_card() {
    point $((285 + attempts++ % 4 * 220)) $((HEIGHT * 1080 / WIDTH - 200))
    xdotool mousedown 1
    point 780 1100
    xdotool mouseup 1
    sleep 0.3
}

leave() {
    press_escape
    point 810 1040
    xdotool click 1
    sleep 0.3
}

# attempt ACTION CONDITION...
attempt() { "${@:2}" || { "$1" && false; }; }

eventually says ' loaded t\['
window=$(xdotool search --name '^Qorin$')
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowfocus --sync "$window"

eventually attempt press_escape says 'The hand is dealt'
eventually attempt play_a_card says 'Side 0 summons card 1'
eventually attempt play_a_card says 'The battle has ended'
eventually attempt leave has_ended

wait "$game" || fail "the game did not end cleanly"
! grep 'Uncaught' "$work/game.log" || fail "the game met an error"
eventually server_has_ended
