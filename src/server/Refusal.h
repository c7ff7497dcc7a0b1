#pragma once

#include "core/constants/MessageTypes.h"

#include <stdexcept>
#include <string>

namespace server {

namespace MessageTypes = core::MessageTypes;

/// Thrown by a handler to turn a command down. What the handler stored is undone, and a command with a deadline is
/// answered with the code as its "response". The reason is logged, so it must not quote what the client sent.
class Refusal : public std::runtime_error {
public:
    Refusal(int code, const std::string& reason) : runtime_error(reason), code_(code) {}

    int code() const { return code_; }

private:
    int code_;
};

/// Refuses the command unless `condition` holds.
inline void require(bool condition, const char* reason, int code = MessageTypes::RESPONSE_NOT_ALLOWED) {
    if (!condition)
        throw Refusal(code, reason);
}

} // namespace server
