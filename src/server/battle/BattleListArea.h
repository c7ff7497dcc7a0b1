#pragma once

#include "server/Area.h"

#include <map>

namespace server {

/// Keeps the list of running battles in a room, for the administrators who follow it.
class BattleListArea final : public Area {
public:
    explicit BattleListArea(Server& server);

    void onBattleStarted(int, const std::vector<int>&) override { publish(); }
    void onBattleEnded(int, const std::vector<int>&) override { publish(); }

private:
    ServerObject follow(const Request& request);
    void publish();
    ServerArray battles() const;

    /// By name: the client finds the room under the one that it asked for.
    std::map<std::string, int> roomIds_;
};

} // namespace server
