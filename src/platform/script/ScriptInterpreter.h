#pragma once

#include "platform/script/ScriptBudget.h"
#include "platform/script/ScriptValue.h"

#include <memory>

namespace platform {

/// One Lua program in a sandbox, parsed once and run many times. Its global variables last from run to run.
///
/// The program sees `Math`, `table.concat` and the harmless basic functions. It has nothing that reaches outside,
/// loads code, catches an error or sets a metatable, so it can neither escape its `ScriptBudget` nor survive it.
class ScriptInterpreter {
public:
    /// Throws `ScriptError` unless `source` is Lua source text; precompiled code is refused.
    explicit ScriptInterpreter(std::string_view source);
    ScriptInterpreter(const ScriptInterpreter&) = delete;
    ScriptInterpreter& operator=(const ScriptInterpreter&) = delete;

    /// A list cannot be passed in; it sets the variable to null.
    void setVariable(const char* name, const ScriptValue& value);
    /// Runs the whole program and answers what it returns. Throws `ScriptError` when the run fails.
    ScriptValue execute();

private:
    void run(int results);

    ScriptBudget budget_;
    std::unique_ptr<lua_State, void (*)(lua_State*)> state_;
};

} // namespace platform
