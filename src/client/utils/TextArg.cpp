/*
 * Writes doubles as text, with negative zero shown as "0".
 */
#include "client/utils/TextArg.h"

#include <fmt/core.h>

namespace client {

TextArg::TextArg(double value) : text(fmt::format("{}", value == 0 ? 0.0 : value)) {}

} // namespace client
