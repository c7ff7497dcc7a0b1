/*
 * Reads a value as the kind that the caller wants. Where the kind does not fit, the accessors
 * return references to static empty objects, which stay valid after the call.
 */
#include "platform/script/ScriptValue.h"

#include "base/Numbers.h"

#include <fmt/format.h>

namespace platform {

int ScriptValue::toInt() const {
    return base::roundToInt(toNumber());
}

const std::string& ScriptValue::text() const {
    static const std::string empty;
    return isText() ? std::get<std::string>(value_) : empty;
}

const ScriptValue::List& ScriptValue::list() const {
    static const List empty;
    return isList() ? std::get<List>(value_) : empty;
}

const ScriptValue& ScriptValue::operator[](std::size_t index) const {
    static const ScriptValue null;
    // Anything but a list counts as an empty one here, so a chain such as `value[2][0]` ends in
    // null.
    return index < list().size() ? list()[index] : null;
}

std::string ScriptValue::toString() const {
    if (isNull())
        return "null";
    if (isBool())
        return isTrue() ? "true" : "false";
    if (isNumber())
        return fmt::to_string(std::get<double>(value_));
    if (isText())
        return text();

    std::vector<std::string> entries;
    // Lists nest as in `[1,[true,null]]`. Texts get no quotes, so the text 1 looks like the number
    // 1.
    for (const ScriptValue& entry : list())
        entries.push_back(entry.toString());
    return fmt::format("[{}]", fmt::join(entries, ","));
}

} // namespace platform
