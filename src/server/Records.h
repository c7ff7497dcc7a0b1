#pragma once

#include "platform/wire/SFSCommands.h"
#include "platform/wire/ServerObject.h"

namespace core {
class IntIntMap;
}

namespace server {

using platform::AdminCommands;
using platform::ServerArray;
using platform::ServerObject;
using platform::ServerValue;
using platform::SFSCommands;

/// A map as the client reads one: an array of {"key", "value"} records.
ServerArray toArray(const core::IntIntMap& map);
core::IntIntMap toMap(const ServerArray& array);

/// The record {"response": code}.
inline ServerObject response(int code) {
    return {{"response", code}};
}

} // namespace server
