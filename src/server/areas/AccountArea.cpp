/*
 * Keeps a player's preferences in the game data, and the digest of an outside identity and a push
 * token in two tables of its own. The constructor creates the tables and registers the handlers,
 * which read their fields through the request's checks.
 */
#include "server/areas/AccountArea.h"

#include "core/constants/PrefsTypes.h"
#include "server/Server.h"
#include "server/store/Secrets.h"

namespace server {
namespace {

// Together with the next limit this bounds what a player can store: 256 keys, from 0 to 255, with
// up to 64 UTF-16 units each.
constexpr int MAX_PREF_KEY = 255;
constexpr int MAX_PREF_LENGTH = 64;
constexpr int MAX_IDENTITY_LENGTH = 256;
constexpr int MAX_TOKEN_LENGTH = 4096;

} // namespace

AccountArea::AccountArea(Server& server) : Area(server) {
    database().define(R"(
        CREATE TABLE IF NOT EXISTS identities (
            digest TEXT PRIMARY KEY,
            account_id INTEGER NOT NULL REFERENCES accounts);
        CREATE TABLE IF NOT EXISTS push_tokens (
            account_id INTEGER PRIMARY KEY REFERENCES accounts,
            token TEXT NOT NULL))");
    handle(SFSCommands::PREFS, &AccountArea::prefs);
    handle(SFSCommands::OAUTH, &AccountArea::oauth);
    handle(SFSCommands::REGISTER_PUSH, &AccountArea::registerPush);
}

ServerObject AccountArea::prefs(const Request& request) {
    request.player().prefs.set(request.integer("k", 0, MAX_PREF_KEY), request.text("v", 0, MAX_PREF_LENGTH));
    return response(MessageTypes::RESPONSE_SUCCEED);
}

ServerObject AccountArea::oauth(const Request& request) {
    // Smallest and largest value are the same, so this only checks that the one supported account
    // type was sent; the result is not needed.
    request.integer("accountType", core::PrefsTypes::AUTH_41_GOOGLE, core::PrefsTypes::AUTH_41_GOOGLE);
    const std::string identity = digestOf(request.text("accountId", 1, MAX_IDENTITY_LENGTH));
    // The first link wins. If account 7 has linked the identity, the insert for account 9 is
    // ignored, the query below gives 7, and the reply leads the client to account 7.
    database().run("INSERT OR IGNORE INTO identities (digest, account_id) VALUES (?, ?)",
                   {identity, request.playerId()});
    const int linked = database().value("SELECT account_id FROM identities WHERE digest = ?", {identity}).asInt();
    return {{"playerId", linked},
            {"playerName", accounts().nameOf(linked)},
            {"playerPassword", accounts().issuePassword(linked)}};
}

void AccountArea::registerPush(const Request& request) {
    // The account is the primary key, so a new token takes the place of the player's earlier one.
    database().run("REPLACE INTO push_tokens (account_id, token) VALUES (?, ?)",
                   {request.playerId(), request.text("fcmToken", 1, MAX_TOKEN_LENGTH)});
}

} // namespace server
