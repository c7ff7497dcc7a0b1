#pragma once

#include "platform/wire/ServerObject.h"

namespace platform {

/// An entry of the buddy list. The client keeps one object up to date for as long as it is listed.
struct Buddy {
    int id = 0;
    /// The buddy's login name: the id as decimal text.
    std::string name;
    bool isOnline = false;
    ServerObject variables;
};

} // namespace platform
