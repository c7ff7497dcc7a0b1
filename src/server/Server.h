#pragma once

#include "server/Area.h"
#include "server/Settings.h"
#include "server/session/Rooms.h"
#include "server/session/Sessions.h"
#include "server/store/Accounts.h"
#include "server/store/Bans.h"
#include "server/store/Clans.h"
#include "server/store/Database.h"

namespace server {

class AssetCatalog;

/// The game server without its ports: it is handed links and runs on the current scheduler.
class Server : public base::Object {
public:
    struct Handler {
        Access access;
        std::function<void(const Request&)> run;
    };

    /// Throws when the assets lack the rule script.
    Server(Settings settings, Database& database, const AssetCatalog& assets);
    ~Server() override;

    /// Takes a client's open link.
    void accept(base::Ref<platform::Link> link);

    Settings& settings() { return settings_; }
    Database& database() { return database_; }
    const AssetCatalog& assets() const { return assets_; }
    Accounts& accounts() { return accounts_; }
    Bans& bans() { return bans_; }
    Clans& clans() { return clans_; }
    Sessions& sessions() { return sessions_; }
    Rooms& rooms() { return rooms_; }

    /// The time since 1970, in seconds and in milliseconds.
    int now() const;
    std::int64_t nowMillis() const { return clock_.unixMillis(); }

    /// Runs `work`, saves the accounts that it touched, commits, and only then lets out what it sent. If it throws,
    /// the database and the accounts are as before and its responses are dropped. Inside another, it just runs.
    void transact(const std::function<void()>& work);

    template <class T>
    void add() {
        areas_.push_back(base::make<T>(*this));
    }
    /// Another area, for those that work together; throws if it has not been added.
    template <class T>
    T& area() {
        for (const auto& area : areas_)
            if (T* found = dynamic_cast<T*>(area.get()))
                return *found;
        throw std::logic_error("No such area");
    }
    const std::vector<base::Ref<Area>>& areas() const { return areas_; }

    void addHandler(std::string_view command, Handler handler);

private:
    void loadRules() const;
    void receive(Session& session, const platform::Frame& frame);
    /// Unless the connection is logged in by then, it is closed.
    void closeUnlessLoggedIn(Session& session, std::chrono::seconds within);
    void receiveLogin(Session& session, const ServerObject& body);
    void receiveRequest(Session& session, const ServerObject& body);
    void runHandler(Session& session, const ServerObject& body);
    void logout(Session& session);

    Settings settings_;
    const base::Clock& clock_;
    Database& database_;
    const AssetCatalog& assets_;
    Accounts accounts_;
    Bans bans_;
    Clans clans_;
    Sessions sessions_;
    Rooms rooms_;
    std::map<std::string, Handler, std::less<>> handlers_;
    std::vector<base::Ref<Area>> areas_;
    bool inTransaction_ = false;
};

} // namespace server
