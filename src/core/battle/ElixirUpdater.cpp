/*
 * Fills each side's elixir bar in proportion to elapsed time, at a normal or a final speed fixed
 * on construction.
 */
#include "core/battle/ElixirUpdater.h"

#include "core/scripts/ScriptEngine.h"

#include <algorithm>

namespace core {

ElixirUpdater::ElixirUpdater(int mode) {
    normalSpeeds.fill(SPEED * ScriptEngine::getInt(ScriptEngine::T47_CHALLENGE_ELIXIRSPEED, mode, false));
    finalSpeeds.fill(SPEED * ScriptEngine::getInt(ScriptEngine::T47_CHALLENGE_ELIXIRSPEED, mode, true));
}

void ElixirUpdater::init() {
    bars.fill(INIT_VALUE);
}

void ElixirUpdater::update(int ms, bool isFinal) {
    const auto& speeds = isFinal ? finalSpeeds : normalSpeeds;
    for (const int side : {0, 1})
        updateAt(side, bars[side] + speeds[side] * ms);
}

// Caps only the top. At a factor of 1 a step of 25 ms adds 0.005.
void ElixirUpdater::updateAt(int side, double value) {
    bars.at(side) = std::min<double>(MAX_VALUE, value);
}

} // namespace core
