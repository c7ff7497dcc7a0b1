#include "server/Server.h"
#include "server/areas/AccountArea.h"
#include "server/areas/CardsArea.h"
#include "server/areas/ProfileArea.h"
#include "server/areas/ProgressArea.h"
#include "server/areas/RestoreArea.h"
#include "server/areas/ShopArea.h"
#include "server/battle/BattleArea.h"
#include "server/battle/BattleListArea.h"

namespace server {

void addAreas(Server& server) {
    server.add<AccountArea>();
    server.add<RestoreArea>();
    server.add<ProfileArea>();
    server.add<CardsArea>();
    server.add<ProgressArea>();
    server.add<ShopArea>();
    server.add<BattleArea>();
    server.add<BattleListArea>();
}

} // namespace server
