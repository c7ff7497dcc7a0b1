/*
 * Reads a variant as the type the caller asks for. The readers rest on valueOrEmpty, which returns
 * the held value or a static empty one, so references stay valid even on a mismatch. Only numbers
 * convert into each other: a bool or a text such as "12" reads as the number 0.
 */
#include "platform/wire/ServerObject.h"

#include <cmath>

#include <fmt/format.h>

namespace platform {

namespace {

template <class T, class Variant>
const T& valueOrEmpty(const Variant& variant) {
    static const T empty{};
    const T* value = std::get_if<T>(&variant);
    return value ? *value : empty;
}

std::string nestedText(const ServerValue& value) {
    return value.type() == ServerValue::Type::Text ? '"' + value.asText() + '"' : value.toString();
}

} // namespace

bool ServerValue::asBool() const {
    return valueOrEmpty<bool>(value_);
}

int ServerValue::asInt() const {
    return static_cast<int>(asLong());
}

std::int64_t ServerValue::asLong() const {
    if (const double* real = std::get_if<double>(&value_)) {
        constexpr double LONG_BOUND = 0x1p63;
        // Casting a double outside the range of the integer is undefined, so such values read as
        // 0. NaN fails the comparison and gives 0 too, as does exactly -2^63. Within the bound,
        // 2.9 gives 2 and -2.9 gives -2.
        return std::abs(*real) < LONG_BOUND ? static_cast<std::int64_t>(*real) : 0;
    }
    return valueOrEmpty<std::int64_t>(value_);
}

double ServerValue::asDouble() const {
    return type() == Type::Integer ? static_cast<double>(asLong()) : valueOrEmpty<double>(value_);
}

const std::string& ServerValue::asText() const {
    return valueOrEmpty<std::string>(value_);
}

const ServerObject& ServerValue::asObject() const {
    return valueOrEmpty<ServerObject>(value_);
}

const ServerArray& ServerValue::asArray() const {
    return valueOrEmpty<ServerArray>(value_);
}

std::string ServerValue::toString() const {
    std::vector<std::string> parts;
    switch (type()) {
    case Type::None: break;
    case Type::Bool: return fmt::to_string(asBool());
    case Type::Integer: return fmt::to_string(asLong());
    case Type::Double: return fmt::to_string(asDouble());
    case Type::Text: return asText();
    case Type::Object:
        // Only nested texts are quoted, so a record prints as {a: 1, b: "x"} while a text on its
        // own prints as x.
        for (const ServerField& field : asObject())
            parts.push_back(field.key + ": " + nestedText(field.value));
        return fmt::format("{{{}}}", fmt::join(parts, ", "));
    case Type::Array:
        for (const ServerValue& value : asArray())
            parts.push_back(nestedText(value));
        return fmt::format("[{}]", fmt::join(parts, ", "));
    }
    return {};
}

// The held types must match first, so the integer 1 and the double 1.0 are not equal.
bool ServerValue::operator==(const ServerValue& other) const = default;

} // namespace platform
