/*
 * Builds the game's list of areas by adding each type to the server in a fixed sequence, so a new
 * area needs both its include and a call here.
 */
#include "server/Server.h"
#include "server/areas/AccountArea.h"
#include "server/areas/CardsArea.h"
#include "server/areas/ProfileArea.h"
#include "server/areas/ProgressArea.h"
#include "server/areas/RestoreArea.h"
#include "server/areas/ShopArea.h"
#include "server/areas/social/BuddyArea.h"
#include "server/areas/social/BuddyBattleArea.h"
#include "server/areas/social/ChatArea.h"
#include "server/areas/social/ClanArea.h"
#include "server/areas/social/ClanBattleArea.h"
#include "server/areas/social/InboxArea.h"
#include "server/areas/social/MembershipArea.h"
#include "server/areas/social/ModerationArea.h"
#include "server/battle/BattleArea.h"
#include "server/battle/BattleListArea.h"

namespace server {

// The sequence of calls matters, unlike that of the includes, so don't sort them alike: BattleArea
// is included after the social areas but added before them, and its hooks therefore run ahead of
// theirs.
void addAreas(Server& server) {
    server.add<AccountArea>();
    server.add<RestoreArea>();
    server.add<ProfileArea>();
    server.add<CardsArea>();
    server.add<ProgressArea>();
    server.add<ShopArea>();
    server.add<BattleArea>();
    server.add<BattleListArea>();
    server.add<ChatArea>();
    server.add<MembershipArea>();
    server.add<ClanArea>();
    server.add<ClanBattleArea>();
    server.add<BuddyArea>();
    server.add<BuddyBattleArea>();
    server.add<InboxArea>();
    server.add<ModerationArea>();
}

} // namespace server
