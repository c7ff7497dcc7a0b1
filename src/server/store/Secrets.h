#pragma once

#include "platform/wire/Digest.h"

#include <string>

namespace server {

/// A text from the system's random source, five bits to a character, of letters and digits that are hard to confuse.
std::string randomCode(int length);

/// Only this is stored of a secret.
using platform::digestOf;

} // namespace server
