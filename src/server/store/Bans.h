#pragma once

#include "base/Clock.h"
#include "server/Records.h"

namespace server {

class Database;

struct Ban {
    static constexpr int MODE_WARNING = 1;
    static constexpr int MODE_CHAT = 2;
    static constexpr int MODE_LOGIN = 3;

    int mode = MODE_CHAT;
    /// How long it still runs.
    std::chrono::seconds length{};
    std::string message;

    bool blocksChat() const { return mode >= MODE_CHAT; }
    bool blocksLogin() const { return mode >= MODE_LOGIN; }
    /// As the banned player's client reads it.
    ServerObject toRecord() const { return {{"mode", mode}, {"until", length.count()}, {"message", message}}; }
};

/// Every ban that was ever given. A player's latest one is in force, so a new ban can also shorten or lift an old one.
class Bans {
public:
    Bans(Database& database, const base::Clock& clock);

    void add(int playerId, const Ban& ban);
    std::optional<Ban> active(int playerId) const;
    int count(int playerId) const;
    /// The records of "bannedDataGet", newest first.
    ServerArray history(int playerId) const;

private:
    Database& database_;
    const base::Clock& clock_;
};

} // namespace server
