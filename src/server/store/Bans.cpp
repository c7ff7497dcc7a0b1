/*
 * Logs bans in SQLite: a ban's end is fixed as a clock time when it is added, and the time left is
 * worked out anew at each question. Whether a player is banned depends on the row with the highest
 * id alone, while the count and the history draw on the older rows too.
 */
#include "server/store/Bans.h"

#include "server/store/Database.h"

namespace server {

Bans::Bans(Database& database, const base::Clock& clock) : database_(database), clock_(clock) {
    database_.define(R"(
        CREATE TABLE IF NOT EXISTS bans (
            id INTEGER PRIMARY KEY,
            account_id INTEGER NOT NULL REFERENCES accounts,
            mode INTEGER NOT NULL,
            made_at_ms INTEGER NOT NULL,
            ends_at_ms INTEGER NOT NULL,
            message TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS bans_by_account ON bans (account_id))");
}

void Bans::add(int playerId, const Ban& ban) {
    const std::int64_t now = clock_.unixMillis();
    database_.run("INSERT INTO bans (account_id, mode, made_at_ms, ends_at_ms, message) VALUES (?, ?, ?, ?, ?)",
                  {playerId, ban.mode, now, now + base::toMillis(ban.length), ban.message});
}

std::optional<Ban> Bans::active(int playerId) const {
    const auto latest = database_.row(
        "SELECT mode, ends_at_ms, message FROM bans WHERE account_id = ? ORDER BY id DESC LIMIT 1", {playerId});
    const std::chrono::milliseconds left(latest ? latest->getLong("ends_at_ms") - clock_.unixMillis() : 0);
    // Also taken when the player has no row, so `latest` holds a value below.
    if (left.count() <= 0)
        return std::nullopt;
    // Rounded up: with 1 ms left the ban still blocks and reports 1 second, not 0.
    return Ban{latest->getInt("mode"), std::chrono::ceil<std::chrono::seconds>(left), latest->getText("message")};
}

int Bans::count(int playerId) const {
    return database_.value("SELECT count(*) FROM bans WHERE account_id = ?", {playerId}).asInt();
}

// Rows are numbered before the limit cuts them, so of 120 bans the list shows 120 down to 21.
ServerArray Bans::history(int playerId) const {
    return database_.rows(R"(
        SELECT account_id AS id, name, mode, row_number() OVER (ORDER BY bans.id) AS time, made_at_ms AS timestamp,
               ends_at_ms AS expire_at, message
        FROM bans JOIN accounts ON accounts.id = account_id
        WHERE account_id = ? ORDER BY bans.id DESC LIMIT 100)",
                          {playerId});
}

} // namespace server
