#!/usr/bin/env bash
# Measures every figure of docs/performance.md and prints it beside its target; fails if one is missed. It wants an
# otherwise idle machine.
#   bench/figures.sh [benchmarks] [program]     both by default, in about seven minutes
#   BATTLES=10                                  how many battles the program plays
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/setup.sh

bin=build/release/bin
battles=${BATTLES:-10}
missed=0
work=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null; wait; rm -rf "$work"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy LC_ALL=C

calculate() { awk "BEGIN { print ($1) }"; }

# report NAME VALUE UNIT [MOST]
report() {
    local verdict=
    if (($# > 3)); then
        verdict="at most $4"
        (($(calculate "$2 <= $4"))) || { verdict+="  MISSED" && missed=1; }
    fi
    printf '%-48s %9.2f %-12s %s\n' "$1" "$2" "$3" "$verdict"
}

# median BENCHMARK [COLUMN]
median() {
    tr -d '"' <"$work/benchmarks.csv" | awk -F, -v row="^$1(/.*)?_median$" -v name="${2:-real_time}" '
        $1 == "name" { for (i = 1; i <= NF; ++i) if ($i == name) column = i }
        $1 ~ row { print $column }'
}

benchmarks() {
    # One run for each family, as a table has only the counters of its first row.
    local options=(--benchmark_repetitions=5 --benchmark_enable_random_interleaving --benchmark_format=csv)
    for family in CardBuild BattleStep ListScroll SpriteFrame/ SpriteFrameSdl BattleFrame DashboardFrame; do
        "$bin/qorin-bench" "${options[@]}" --benchmark_filter="^$family" 2>/dev/null
    done >"$work/benchmarks.csv"

    report CardBuild "$(median CardBuild)" us 25
    report BattleStep/40 "$(median BattleStep/40)" us 10
    report BattleStep/400 "$(median BattleStep/400)" us
    report ListScroll/100 "$(median ListScroll/100)" us
    report "ListScroll/10000 over /100" "$(calculate "$(median ListScroll/10000) / $(median ListScroll/100)")" times 1.2
    report SpriteFrameSdl/5000 "$(median SpriteFrameSdl)" ms
    report SpriteFrame/5000 "$(median SpriteFrame)" ms "$(median SpriteFrameSdl)"
    report "SpriteFrame/5000, draws" "$(median SpriteFrame draw_calls)" calls 1
    report "BattleFrame/60, own work" "$(median BattleFrame own_ms)" ms 1.5
    report "BattleFrame/60, draws" "$(median BattleFrame draw_calls)" calls 150
    report "BattleFrame/60, in all" "$(median BattleFrame)" ms 12.5
    report "BattleFrame/60, processor time of all threads" "$(median BattleFrame cpu_time)" ms
    report "DashboardFrame, own work" "$(median DashboardFrame own_ms)" ms
    report "DashboardFrame, draws" "$(median DashboardFrame draw_calls)" calls
    report "DashboardFrame, in all" "$(median DashboardFrame)" ms
    report "DashboardFrame, processor time of all threads" "$(median DashboardFrame cpu_time)" ms
}

# await LOG TEXT
await() {
    local limit=$((SECONDS + 120))
    until grep -qs "$2" "$work/$1"; do
        ((SECONDS < limit)) || { echo "Waited in vain for: $2" && tail "$work"/*.log && exit 1; }
        sleep 0.005
    done
}

# Sets `game`, and `seconds` to the time until the dashboard is uncovered.
launch() {
    local began=$EPOCHREALTIME
    : >"$work/game.log"
    "$bin/qorin" --trace 2>>"$work/game.log" &
    game=$!
    await game.log 'The splash has gone'
    seconds=$(calculate "$EPOCHREALTIME - $began")
}

# load SECONDS: the percentage of one core that the game takes over that time.
load() {
    local before
    before=$(awk '{ print $14 + $15 }' "/proc/$game/stat")
    sleep "$1"
    awk "{ print 100 * (\$14 + \$15 - $before) / $(getconf CLK_TCK) / $1 }" "/proc/$game/stat"
}

megabytes() { awk "/^$1:/ { print \$2 * 1024 / 1e6 }" "/proc/$game/status"; }

# battle NUMBER: sets `fight_load`.
battle() {
    kill -USR1 "$director"
    sleep 10
    fight_load=$(load 8)
    await director.log "Battle $1 is over"
    sleep 5
    xdotool mousemove --window "$window" 270 707 click 1
    sleep 1
}

program() {
    Xvfb -displayfd 3 -screen 0 600x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    await display .
    local port=$((20000 + $$ % 5000 * 2))
    DISPLAY=:$(<"$work/display")
    export DISPLAY SDL_VIDEODRIVER=x11 XDG_DATA_HOME=$work XDG_CONFIG_HOME=$work
    export QORIN_CONFIG_ADDRESS=http://127.0.0.1:$((port + 1))
    "$bin/qorin-director" "$port" $((port + 1)) "$work/qorin.sqlite" 2>"$work/director.log" &
    director=$!
    await director.log Listening

    launch
    local starts=()
    for _ in {1..5}; do
        sleep 1
        kill "$game" && wait "$game"
        launch
        starts+=("$seconds")
    done
    report "Second start, to the dashboard" "$(printf '%s\n' "${starts[@]}" | sort -n | sed -n 3p)" s 1.5

    sleep 5
    report "Idle dashboard" "$(load 10)" "% of a core"
    report "Idle dashboard, memory" "$(megabytes VmRSS)" MB
    window=$(xdotool search --name '^Qorin$')
    xdotool windowunmap --sync "$window"
    sleep 1
    report Minimised "$(load 20)" "% of a core" 1
    xdotool windowmap --sync "$window"

    battle 1
    report "A battle" "$fight_load" "% of a core"
    report "Peak memory, first battle" "$(megabytes VmHWM)" MB 400
    for ((number = 2; number <= battles; ++number)); do
        battle "$number"
    done
    report "Peak memory, $battles battles" "$(megabytes VmHWM)" MB 400
    (($(grep -c 'The hand is dealt' "$work/game.log") == battles)) || { echo "Not every battle began" && missed=1; }
    ! grep Uncaught "$work/game.log" || missed=1
}

install_packages
build release qorin qorin-bench qorin-director >&2
(($#)) || set -- benchmarks program
for part; do
    case $part in
    benchmarks | program) "$part" ;;
    *) echo "usage: $0 [benchmarks] [program]" >&2 && exit 2 ;;
    esac
done
exit "$missed"
