#pragma once

#include <string>

namespace client {

/// What the player calls a `core::ResourceType`.
std::string resourceTitle(int type);
/// Tells the player in a log line that they have too little of it.
void logNotEnough(int type);

} // namespace client
