#pragma once

#include "server/Area.h"

namespace server {

/// Editing the deck and upgrading cards.
class CardsArea final : public Area {
public:
    explicit CardsArea(Server& server);

private:
    ServerObject changeDeck(const Request& request);
    ServerObject upgrade(const Request& request);
};

} // namespace server
