/*
 * Hands out short-lived codes and redeems them for the owner's id and a newly issued password. One
 * command does both: a request with a "code" redeems it, and one without asks for a new one.
 * Expired codes and failures are deleted before either path runs, so the later queries need no
 * check of the time. Failures are counted for the account that redeems, not for the one that the
 * code belongs to.
 */
#include "server/areas/RestoreArea.h"

#include "base/Text.h"
#include "server/Server.h"
#include "server/store/Secrets.h"

namespace server {

namespace {

constexpr int CODE_LENGTH = 12;
constexpr int CODE_SECONDS = 24 * 3600;
/// A player who taps twice is shown the first code, so a new one must not end those just before it.
constexpr int CODES_PER_ACCOUNT = 3;
constexpr int MAX_FAILURES = 5;
// Each failure lapses by itself. After failures at 10:00, 10:05, 10:10, 10:15 and 10:20 the
// account must wait until 11:00, when the first one lapses and leaves room for one more try.
constexpr int FAILURE_SECONDS = 3600;

ServerObject invalidCode(int reason) {
    return response(reason).put("id", -1);
}

} // namespace

RestoreArea::RestoreArea(Server& server) : Area(server) {
    database().define(R"(
        CREATE TABLE IF NOT EXISTS restore_codes (
            id INTEGER PRIMARY KEY,
            digest TEXT NOT NULL UNIQUE,
            account_id INTEGER NOT NULL REFERENCES accounts,
            expires_at INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS restore_failures (
            account_id INTEGER NOT NULL REFERENCES accounts,
            expires_at INTEGER NOT NULL))");
    handle(SFSCommands::RESTORE, &RestoreArea::restore);
}

ServerObject RestoreArea::restore(const Request& request) {
    database().run("DELETE FROM restore_codes WHERE expires_at <= ?", {now()});
    database().run("DELETE FROM restore_failures WHERE expires_at <= ?", {now()});
    return request.has("code") ? redeemCode(request.playerId(), request.params().getText("code"))
                               : issueCode(request.playerId());
}

ServerObject RestoreArea::issueCode(int playerId) {
    const std::string code = randomCode(CODE_LENGTH);
    database().run("INSERT INTO restore_codes (digest, account_id, expires_at) VALUES (?, ?, ?)",
                   {digestOf(code), playerId, now() + CODE_SECONDS});
    // A new row's id is above those present, so the order by id is the order by age. SQLite takes
    // an OFFSET only after a LIMIT, and -1 means no limit. Of the ids 4, 6, 7 and 9, the newest
    // three stay and 4 is deleted.
    database().run(R"(
        DELETE FROM restore_codes WHERE id IN (
            SELECT id FROM restore_codes WHERE account_id = ? ORDER BY id DESC LIMIT -1 OFFSET ?))",
                   {playerId, CODES_PER_ACCOUNT});
    return {{"restoreCode", code}};
}

/// A failure is answered and not thrown, since a refusal would undo its being counted.
ServerObject RestoreArea::redeemCode(int playerId, std::string_view code) {
    // This comes before the lookup, so even a right code is refused during the wait.
    if (database().value("SELECT count(*) FROM restore_failures WHERE account_id = ?", {playerId}).asInt() >=
        MAX_FAILURES)
        return invalidCode(MessageTypes::RESPONSE_MUST_WAIT);

    // Digests match only for identical text, so stray spaces and capitals must go before the code
    // is hashed.
    const std::string digest = digestOf(base::toLower(base::trim(code)));
    const auto row = database().row("SELECT account_id FROM restore_codes WHERE digest = ?", {digest});
    if (!row) {
        database().run("INSERT INTO restore_failures (account_id, expires_at) VALUES (?, ?)",
                       {playerId, now() + FAILURE_SECONDS});
        return invalidCode(MessageTypes::RESPONSE_NOT_FOUND);
    }

    const int owner = row->getInt("account_id");
    // Trying one's own code is neither counted as a failure nor uses the code up.
    if (owner == playerId)
        return invalidCode(MessageTypes::RESPONSE_NOT_ALLOWED);
    // All codes of the owner end here, not just the one that was redeemed.
    database().run("DELETE FROM restore_codes WHERE account_id = ?", {owner});
    return {{"id", owner}, {"password", accounts().issuePassword(owner, Accounts::Delivery::Certain)}};
}

} // namespace server
