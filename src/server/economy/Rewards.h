#pragma once

#include "core/Player.h"
#include "server/Records.h"

namespace server {

/// Adds the outcomes to the player, each book replaced by its contents, and answers what was added as the client
/// reveals it: {"t": type, "c": count} records, one for each type. A book's amount is its league.
ServerArray grantRewards(core::Player& player, const core::IntIntMap& outcomes);

} // namespace server
