#pragma once

#include "core/Player.h"

namespace server {

/// Draws the coins and the cards of a book of this kind and league, within the ranges that its details show.
/// The cards are of types that the player owns: new ones come from the trophy road only.
core::IntIntMap drawBookContents(const core::Player& player, int book, int league);

} // namespace server
