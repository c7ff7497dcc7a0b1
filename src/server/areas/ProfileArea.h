#pragma once

#include "server/Area.h"

namespace server {

/// What players see of each other: names, profiles and the ranking.
class ProfileArea final : public Area {
public:
    explicit ProfileArea(Server& server);

private:
    ServerObject selectName(const Request& request);
    ServerObject profile(const Request& request);
    ServerObject rank(const Request& request);
};

} // namespace server
