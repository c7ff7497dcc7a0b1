#pragma once

#include <string>

namespace client::Utils {

/// "1.2.3" gives 1002003; a piece that is missing or no number counts 0.
int getVersionCode(std::string_view version);

/// The device id of systems without device information: this installation's random id.
std::string getPCUniqueCode();

/// The id by which the server knows this device, on any system. It brings an account back, so it is never traced.
std::string getDeviceId();

} // namespace client::Utils
