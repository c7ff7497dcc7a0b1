#include "server/Server.h"
#include "server/areas/AccountArea.h"

namespace server {

void addAreas(Server& server) {
    server.add<AccountArea>();
}

} // namespace server
