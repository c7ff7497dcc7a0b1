#pragma once

#include <stdexcept>

namespace platform {

/// A script did not parse, failed while it ran, went over its budget or gave an answer that cannot be used.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
