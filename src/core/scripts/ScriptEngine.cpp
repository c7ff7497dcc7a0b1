/*
 * Holds the process-wide interpreter of the rule script and answers queries by feature code.
 * `initialize` must have parsed a script before the first query. Each query sets the code and its
 * arguments as script variables and runs the whole script, and `getInt` and `getBool` convert the
 * answer.
 */
#include "core/scripts/ScriptEngine.h"

#include "core/utils/Diagnostics.h"
#include "platform/script/ScriptInterpreter.h"

#include <array>

namespace core {

namespace {

constexpr int VERSION_QUERY = -2;
constexpr int LAST_VERSION_WITH_OLD_NAMES = 2000;

/// The variables of the feature code and the four arguments.
using Names = std::array<const char*, 5>;
constexpr Names NAMES = {"__type", "__arg0", "__arg1", "__arg2", "__arg3"};
constexpr Names OLD_NAMES = {"featureType", "cardType", "cardLevel", "__arg2", "__arg3"};

std::unique_ptr<platform::ScriptInterpreter> interp;

} // namespace

void ScriptEngine::initialize(std::string text, int forAppVersion) {
    script = std::move(text);
    appVersion = forAppVersion;
    // The old state goes first, so a script that fails to parse leaves no interpreter and version
    // 0, not the previous rules.
    version = 0;
    interp.reset();
    try {
        interp = std::make_unique<platform::ScriptInterpreter>(script);
    } catch (const ScriptError& error) {
        trace("The rule script does not parse: {}", error.what());
        return;
    }
    // Comes after `appVersion` and the interpreter are set, since `get` needs both.
    version = get(VERSION_QUERY).toNumber();
    trace("Rule script version {} for app version {}", version, appVersion);
}

bool ScriptEngine::isReady() {
    return interp != nullptr;
}

ScriptValue ScriptEngine::get(int type, Arg arg0, Arg arg1, Arg arg2, Arg arg3) {
    if (!interp)
        throw ScriptError("there is no rule script");

    // App versions up to 2000 use the old names; 2001 is the first with the new ones.
    const Names& names = appVersion > LAST_VERSION_WITH_OLD_NAMES ? NAMES : OLD_NAMES;
    auto name = names.begin();
    interp->setVariable(*name, type);
    for (const ScriptValue* argument : {&arg0, &arg1, &arg2, &arg3}) {
        // Advances for a null argument too, so the later ones keep their own names.
        ++name;
        if (!argument->isNull())
            interp->setVariable(*name, *argument);
    }

    try {
        return interp->execute();
    } catch (const ScriptError& error) {
        trace("Error exp execute in type: {} ({}, {}, {}, {}): {}", type, arg0.toString(), arg1.toString(),
              arg2.toString(), arg3.toString(), error.what());
        // A failed run becomes a null answer: `getInt` turns it into 0, while `getBool` throws.
        return {};
    }
}

int ScriptEngine::getInt(int type, Arg arg0, Arg arg1, Arg arg2, Arg arg3) {
    return get(type, arg0, arg1, arg2, arg3).toInt();
}

bool ScriptEngine::getBool(int type, Arg arg0, Arg arg1, Arg arg2, Arg arg3) {
    const ScriptValue answer = get(type, arg0, arg1, arg2, arg3);
    if (!answer.isBool())
        throw ScriptError("Class cast error");
    return answer.isTrue();
}

} // namespace core
