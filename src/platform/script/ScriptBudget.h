#pragma once

#include <cstddef>
#include <ctime>

struct lua_State;
struct lua_Debug;

namespace platform {

/// Meters one Lua state: it is the state's allocator, and stops a run that takes too many steps or too much memory.
class ScriptBudget {
public:
    static constexpr int INSTRUCTIONS_PER_RUN = 200'000;
    /// Counts every allocation, freed or not, which also bounds the time that a run can spend on copying.
    static constexpr std::size_t BYTES_PER_RUN = 1 << 20;
    static constexpr std::size_t BYTES_IN_ALL = 8 << 20;
    /// A backstop for instructions that are slow in themselves, such as comparing very long texts.
    static constexpr int PROCESSOR_SECONDS_PER_RUN = 2;

    /// A new state that this budget must outlive.
    lua_State* newState();

    /// Between these calls the limits hold, so the state may only be used in protected mode.
    void beginRun(lua_State* state);
    void endRun() { running_ = false; }

private:
    static void* allocate(void* budget, void* block, std::size_t oldSize, std::size_t newSize);
    static void countInstructions(lua_State* state, lua_Debug*);
    bool outOfTime();

    bool running_ = false;
    std::size_t bytesInAll_ = 0;
    std::size_t bytesInRun_ = 0;
    int instructions_ = 0;
    std::time_t startedAt_ = 0;
};

} // namespace platform
