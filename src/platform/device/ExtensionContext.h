#pragma once

#include "base/EventDispatcher.h"

#include <map>
#include <variant>

namespace platform {

/// The bridge to a native extension: calls of named functions one way, status messages the other.
class ExtensionContext : public base::EventDispatcher {
public:
    /// Its data is a `Status`.
    static constexpr std::string_view STATUS = "status";

    struct Status {
        std::string code;
        std::string level;
    };

    using Record = std::map<std::string, std::string>;
    using Value = std::variant<std::monostate, bool, int, double, std::string, std::vector<std::string>, Record>;
    using Arguments = std::vector<Value>;

    /// The function's answer; empty when it has none. Throws on arguments that the function cannot take.
    virtual Value call(std::string_view function, const Arguments& arguments) = 0;
};

} // namespace platform
