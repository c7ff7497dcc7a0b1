/*
 * Checks the bridge to the Lua rules: how arguments reach a script, how its answers become C++
 * values, and how the sandbox holds a script that misbehaves. Each test loads a small script and
 * queries it by type. The engine is one shared, static object, so a test must load its own rules
 * before asking and can't count on what an earlier one left.
 */
#include "core/RulesFixture.h"

namespace core {
namespace {

using tests::startRules;

// Loads the script afresh and prints its answer to query 1. A query that fails prints "null",
// which the sandbox tests rely on.
std::string answerOf(const std::string& script) {
    startRules(script);
    return ScriptEngine::get(1).toString();
}

TEST(ScriptEngine, ArgumentsLastUntilTheyAreOverwritten) {
    // tostring turns an argument that is nil into text; a bare nil would leave a hole in the
    // table.
    const std::string echo = "return {__type, tostring(__arg0), tostring(__arg1), tostring(__arg2), tostring(__arg3)}";
    startRules(echo);
    EXPECT_EQ(ScriptEngine::get(28, 104, 3, "cover", true).toString(), "[28,104,3,cover,true]");
    // Only the first argument is given, so the other three keep their values from the query
    // before.
    EXPECT_EQ(ScriptEngine::get(4, 1.5).toString(), "[4,1.5,3,cover,true]");
    // An empty argument leaves the old 1.5 in place, whereas 0 and false are values and overwrite.
    // Loading rules again clears all four.
    EXPECT_EQ(ScriptEngine::get(5, {}, 0, false).toString(), "[5,1.5,0,false,true]");
    EXPECT_EQ(answerOf(echo), "[1,nil,nil,nil,nil]");
}

TEST(ScriptEngine, OldAppsUseTheOldNames) {
    // For version 2000 the type and the first two arguments have names of their own; the third is
    // still __arg2, and __type is not set.
    ScriptEngine::initialize("return {featureType, cardType, cardLevel, __arg2, __type == nil}", 2000);
    EXPECT_EQ(ScriptEngine::get(12, 101, 2, 7).toString(), "[12,101,2,7,true]");

    ScriptEngine::initialize(tests::ruleScript(), 2000);
    EXPECT_EQ(ScriptEngine::getInt(ScriptEngine::T02_ELIXIR_SIZE, 102), 5);
    EXPECT_GT(ScriptEngine::version, 0);
}

TEST(ScriptEngine, ReadsAnswersLeniently) {
    // Halves round upwards, so 7.5 gives 8 and -7.5 gives -7. Text isn't converted, even '5', and
    // a script error or a number that isn't finite also reads as 0. The last case rounds 8 plus at
    // most a third.
    const std::pair<const char*, int> cases[] = {{"7.5", 8},
                                                 {"-7.5", -7},
                                                 {"nil", 0},
                                                 {"true", 1},
                                                 {"'5'", 0},
                                                 {"{1}", 0},
                                                 {"0/0", 0},
                                                 {"1/0", 0},
                                                 {"type", 0},
                                                 {"nothing.here", 0},
                                                 {"Math.round(Math.pow(2, 3) + Math.random() / 3)", 8}};
    for (const auto& [answer, number] : cases) {
        startRules(std::string("return ") + answer);
        EXPECT_EQ(ScriptEngine::getInt(1), number) << answer;
    }
    startRules("return 1");
    // Booleans are strict where integers are lenient: a number is refused with an error.
    EXPECT_THAT([] { ScriptEngine::getBool(1); }, testing::ThrowsMessage<ScriptError>("Class cast error"));
}

TEST(ScriptEngine, AScriptThatDoesNotParseLeavesNoRules) {
    for (const char* broken : {"return return", "\x1bLuaT"}) {
        // Working rules are loaded first, to show that a failed load discards them instead of
        // leaving them in force. The second text opens with Lua's signature for precompiled code
        // and is refused as well.
        startRules();
        EXPECT_NO_THROW(startRules(broken));
        EXPECT_FALSE(ScriptEngine::isReady());
        EXPECT_THROW(tests::newGame(), ScriptError);
    }
    // This script parses, but its answers cannot build a game.
    startRules("return 0");
    EXPECT_THROW(tests::newGame(), ScriptError);
}

TEST(Sandbox, OffersNothingButItsList) {
    startRules("local names = {} for name in pairs(_ENV) do names[#names + 1] = name end return names");
    const ScriptValue answer = ScriptEngine::get(1);
    std::vector<std::string> names;
    for (const ScriptValue& name : answer.list())
        names.push_back(name.text());
    // The order of pairs is undefined, so the names are compared as a set. __type is there because
    // the query has just set it.
    EXPECT_THAT(names, testing::UnorderedElementsAre("Math", "table", "assert", "error", "ipairs", "next", "pairs",
                                                     "select", "tonumber", "tostring", "type", "__type"));
    // String methods are reached through the metatable of strings and not by a global name, so the
    // list above would not reveal them.
    EXPECT_EQ(answerOf("return ('x'):rep(2)"), "null");
}

TEST(Sandbox, AQueryOverBudgetFailsAndTheNextOneWorks) {
    // The tail call loops without growing the stack, while 1 + f() fills it. The nested table is
    // only eight tables in Lua, but unfolds to 12^7, about 36 million, when copied out.
    for (const char* abuse : {
             "while true do end",
             "local function f() return f() end f()",
             "local function f() return 1 + f() end f()",
             "local s = 'x' while true do s = s .. s end",
             "local t = {} for i = 1, 1e9 do t[i] = {} end",
             "local t = {} t[1] = t return t",
             "local t = {} for d = 1, 7 do t = {t, t, t, t, t, t, t, t, t, t, t, t} end return t",
             "error({})",
         }) {
        EXPECT_EQ(answerOf(std::string("if __type == 1 then ") + abuse + " end return 5"), "null") << abuse;
        // Type 2 skips the abuse, so an answer of 5 shows that the engine still works after the
        // failure.
        EXPECT_EQ(ScriptEngine::getInt(2), 5) << abuse;
    }
}

TEST(Sandbox, MemoryCannotBeHoardedOverManyQueries) {
    // Each query links 5000 more tables to a global, so none of them can be collected. No single
    // query is expensive; only the sum reaches the limit.
    startRules("for i = 1, 5000 do hoard = {hoard} end return 1");
    int answered = 0;
    // The cap of 100 ends the loop even if no limit ever strikes. A failed query reads as 0 and
    // ends it sooner.
    while (answered < 100 && ScriptEngine::getInt(1) == 1)
        ++answered;
    EXPECT_GT(answered, 5);
    EXPECT_LT(answered, 100);
}

} // namespace
} // namespace core
