/*
 * Keeps a Lua state in which one parsed program can be run again and again. The constructor opens
 * the libraries, runs the prelude that cuts them down, and only then parses the source, whose
 * function stays on the stack. Each execution calls a copy of that function under the budget and
 * turns its answer into a `ScriptValue`. Variables set beforehand are globals that the program can
 * read, and Lua's failures in parsing or running become `ScriptError`.
 */
#include "platform/script/ScriptInterpreter.h"

#include "base/Random.h"
#include "platform/script/ScriptError.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

namespace platform {

namespace {

/// The parsed program stays at the bottom of the stack.
constexpr int PROGRAM = 1;
constexpr std::size_t MAX_SOURCE_BYTES = 1 << 20;

/// Runs once with the libraries open, and takes away all that is not on its list.
constexpr std::string_view PRELUDE = R"(
    local Math = math
    Math.random, Math.randomseed = drawReal, nil
    function Math.pow(x, y) return x ^ y end
    function Math.round(x) return Math.floor(x + 0.5) end

    local allowed = {
        Math = Math, table = {concat = table.concat}, assert = assert, error = error, ipairs = ipairs, next = next,
        pairs = pairs, select = select, tonumber = tonumber, tostring = tostring, type = type,
    }
    local globals, pairs = _G, pairs
    for name in pairs(globals) do globals[name] = nil end
    for name, value in pairs(allowed) do globals[name] = value end
)";

// Ignores its arguments, so `Math.random(1, 6)` also gives the plain real number.
int drawReal(lua_State* state) {
    lua_pushnumber(state, base::Random::shared().real());
    return 1;
}

[[noreturn]] void throwErrorOnTop(lua_State* state) {
    // The text is copied before the pop, after which Lua may free it. A script can raise a table
    // through `error`, which has no text to show and gets the general message.
    const std::string message = lua_type(state, -1) == LUA_TSTRING ? lua_tostring(state, -1) : "the script failed";
    lua_pop(state, 1);
    throw ScriptError(message);
}

void load(lua_State* state, std::string_view source) {
    // Parsing happens outside `beginRun` and `endRun`, where the budget refuses nothing, so the
    // length is checked here.
    if (source.size() > MAX_SOURCE_BYTES)
        throw ScriptError("the script is too long");
    if (luaL_loadbufferx(state, source.data(), source.size(), "=script", "t") != LUA_OK)
        throwErrorOnTop(state);
}

/// Copies an answer out of Lua. The limits stop a table that holds itself, or the same long text many times over.
class AnswerReader {
public:
    explicit AnswerReader(lua_State* state) : state_(state) {}

    /// Takes the value off the top of the stack.
    ScriptValue take(int depth = 0) {
        // Read before the pop, because the value on the stack keeps its text or table alive while
        // it is copied.
        ScriptValue value = readTop(depth);
        lua_pop(state_, 1);
        return value;
    }

private:
    static constexpr int MAX_DEPTH = 8;

    ScriptValue readTop(int depth) {
        switch (lua_type(state_, -1)) {
        case LUA_TBOOLEAN: return lua_toboolean(state_, -1) != 0;
        case LUA_TNUMBER: return lua_tonumber(state_, -1);
        case LUA_TSTRING: return readText();
        case LUA_TTABLE: return readList(depth);
        default: return {};
        }
    }

    ScriptValue readText() {
        std::size_t length = 0;
        const char* text = lua_tolstring(state_, -1, &length);
        spend(length, 1);
        return std::string_view(text, length);
    }

    ScriptValue readList(int depth) {
        // The outermost list has depth 0, so eight lists may nest and the ninth is refused.
        if (depth == MAX_DEPTH)
            throw ScriptError("the script's answer is too deep");
        // Only entries from 1 up to the length are read: `{5, x = 1}` becomes a list of one
        // number.
        const lua_Unsigned length = lua_rawlen(state_, -1);
        // Paid for before any entry is read, so an oversized table is refused without being
        // copied.
        spend(length, sizeof(ScriptValue));
        ScriptValue::List list;
        for (lua_Unsigned position = 1; position <= length; ++position) {
            lua_rawgeti(state_, -1, static_cast<lua_Integer>(position));
            list.push_back(take(depth + 1));
        }
        return ScriptValue(std::move(list));
    }

    void spend(std::size_t count, std::size_t bytesEach) {
        // Dividing avoids an overflow in the product: with 100 bytes left and 40 for each, 100 /
        // 40 allows 2 and refuses 3.
        if (count > bytesLeft_ / bytesEach)
            throw ScriptError("the script's answer is too large");
        bytesLeft_ -= count * bytesEach;
    }

    lua_State* state_;
    std::size_t bytesLeft_ = ScriptBudget::BYTES_PER_RUN;
};

} // namespace

// `budget_` is declared before `state_` and so is destroyed after it, as `lua_close` still frees
// its memory through the budget.
ScriptInterpreter::ScriptInterpreter(std::string_view source) : state_(budget_.newState(), lua_close) {
    lua_State* state = state_.get();
    luaL_requiref(state, LUA_GNAME, luaopen_base, true);
    luaL_requiref(state, LUA_MATHLIBNAME, luaopen_math, true);
    luaL_requiref(state, LUA_TABLIBNAME, luaopen_table, true);
    lua_register(state, "drawReal", drawReal);
    // Each `luaL_requiref` leaves its module on the stack. Without this the program would not land
    // in slot `PROGRAM`.
    lua_settop(state, 0);

    load(state, PRELUDE);
    run(0);
    load(state, source);
}

void ScriptInterpreter::setVariable(const char* name, const ScriptValue& value) {
    lua_State* state = state_.get();
    if (value.isNumber()) {
        // A whole number goes in as an integer, which Lua prints as "3" and not as "3.0".
        const double number = value.toNumber();
        // Infinity equals its own floor but fails the range check, and not-a-number fails the
        // comparison, so both go in as floating-point numbers.
        if (lua_Integer whole = 0; number == std::floor(number) && lua_numbertointeger(number, &whole))
            lua_pushinteger(state, whole);
        else
            lua_pushnumber(state, number);
    } else if (value.isBool()) {
        lua_pushboolean(state, value.isTrue());
    } else if (value.isText()) {
        lua_pushlstring(state, value.text().data(), value.text().size());
    } else {
        lua_pushnil(state);
    }
    lua_setglobal(state, name);
}

ScriptValue ScriptInterpreter::execute() {
    // An answer that was refused halfway has left its tables on the stack.
    lua_settop(state_.get(), PROGRAM);
    // The call uses up the function that it runs, so it gets a copy and the original stays for the
    // next time.
    lua_pushvalue(state_.get(), PROGRAM);
    // Asking for exactly one result turns a missing answer into nil and drops extra ones.
    run(1);
    return AnswerReader(state_.get()).take();
}

void ScriptInterpreter::run(int results) {
    budget_.beginRun(state_.get());
    const int status = lua_pcall(state_.get(), 0, results, 0);
    // The limits must be lifted before anything else touches the state: outside `lua_pcall` a
    // refused allocation has no handler to catch it.
    budget_.endRun();
    if (status != LUA_OK)
        throwErrorOnTop(state_.get());
}

} // namespace platform
