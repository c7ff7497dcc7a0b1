#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// What goes into a script or comes out of it: null, a boolean, a number, a text or a list of such values.
/// Reading a value as what it is not gives a neutral answer.
class ScriptValue {
public:
    using List = std::vector<ScriptValue>;

    ScriptValue() = default;
    ScriptValue(bool value) : value_(value) {}
    ScriptValue(int value) : value_(static_cast<double>(value)) {}
    ScriptValue(double value) : value_(value) {}
    ScriptValue(const char* value) : value_(std::string(value)) {}
    ScriptValue(std::string_view value) : value_(std::string(value)) {}
    ScriptValue(std::string value) : value_(std::move(value)) {}
    explicit ScriptValue(List value) : value_(std::move(value)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isList() const { return std::holds_alternative<List>(value_); }

    bool isTrue() const { return isBool() && std::get<bool>(value_); }
    /// A number as it is, the infinities and not-a-number too; a boolean counts as 1 or 0, anything else as 0.
    double toNumber() const {
        if (const double* number = std::get_if<double>(&value_))
            return *number;
        return isTrue() ? 1 : 0;
    }
    /// `toNumber` rounded, halves upward.
    int toInt() const;
    const std::string& text() const;
    const List& list() const;
    /// An entry of a list; null where there is none.
    const ScriptValue& operator[](std::size_t index) const;

    /// For the debug trace.
    std::string toString() const;

private:
    std::variant<std::monostate, bool, double, std::string, List> value_;
};

} // namespace platform
