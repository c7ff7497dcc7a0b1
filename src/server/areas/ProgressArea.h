#pragma once

#include "server/Area.h"

namespace server {

/// The trophy road, the quests and the list of challenges.
class ProgressArea final : public Area {
public:
    explicit ProgressArea(Server& server);

    void onLogin(Session& session, Account& account, ServerObject& reply) override;

private:
    ServerObject collectRoadReward(const Request& request);
    ServerObject questInit(const Request& request);
    ServerObject collectQuestReward(const Request& request);
};

} // namespace server
