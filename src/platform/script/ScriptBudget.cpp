/*
 * Holds a script to its limits from within two callbacks that Lua makes, the allocator and the
 * instruction hook. Both reach the counters through the pointer given to `lua_newstate`. Memory in
 * use is tallied at all times, but growth is refused only between `beginRun` and `endRun`.
 */
#include "platform/script/ScriptBudget.h"

#include <cstdlib>
#include <new>

#include <lauxlib.h>
#include <lua.h>

namespace platform {

namespace {

// The hook sees steps in lots of this size: 200,000 still pass, and the check at 200,200 stops the
// run.
constexpr int INSTRUCTIONS_PER_CHECK = 200;

std::time_t processorSeconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return used.tv_sec;
}

} // namespace

lua_State* ScriptBudget::newState() {
    lua_State* state = lua_newstate(allocate, this);
    if (!state)
        throw std::bad_alloc();
    return state;
}

void ScriptBudget::beginRun(lua_State* state) {
    running_ = true;
    bytesInRun_ = 0;
    instructions_ = 0;
    lua_sethook(state, countInstructions, LUA_MASKCOUNT, INSTRUCTIONS_PER_CHECK);
}

void* ScriptBudget::allocate(void* budget, void* block, std::size_t oldSize, std::size_t newSize) {
    auto& self = *static_cast<ScriptBudget*>(budget);
    // For a new block Lua passes the kind of object in place of a size.
    if (!block)
        oldSize = 0;
    if (newSize == 0) {
        std::free(block);
        self.bytesInAll_ -= oldSize;
        return nullptr;
    }

    if (self.running_ && newSize > oldSize) {
        const std::size_t growth = newSize - oldSize;
        // Subtracting cannot wrap, as `bytesInRun_` never exceeds its limit. Lua turns the null
        // into a memory error.
        if (growth > BYTES_PER_RUN - self.bytesInRun_ || self.bytesInAll_ + growth > BYTES_IN_ALL)
            return nullptr;
        self.bytesInRun_ += growth;
    }
    void* resized = std::realloc(block, newSize);
    // Shrinking works through unsigned wrapping: from 64 to 16 takes 48 off.
    if (resized)
        self.bytesInAll_ += newSize - oldSize;
    return resized;
}

void ScriptBudget::countInstructions(lua_State* state, lua_Debug*) {
    void* budget = nullptr;
    lua_getallocf(state, &budget);
    auto& self = *static_cast<ScriptBudget*>(budget);
    self.instructions_ += INSTRUCTIONS_PER_CHECK;
    if (self.instructions_ > INSTRUCTIONS_PER_RUN || self.outOfTime())
        luaL_error(state, "the script runs too long");
}

/// The time counts from the first check, so that an ordinary short run never asks the system for it.
bool ScriptBudget::outOfTime() {
    // True only at a run's first check, since `beginRun` sets the count to zero.
    if (instructions_ == INSTRUCTIONS_PER_CHECK)
        startedAt_ = processorSeconds();
    // Whole seconds are compared, so a run stops after somewhat more than 2 seconds and by about
    // 3.
    return processorSeconds() - startedAt_ > PROCESSOR_SECONDS_PER_RUN;
}

} // namespace platform
