/*
 * Loads player records as live games, caches them and writes back those that changed. Finding or
 * creating an account marks it as touched. At the end of a transaction saveTouched writes the
 * differences; then keepTouched leaves the cache as it is, or forgetTouched drops the touched
 * accounts so that the next find reads the database again. Passwords and device identities are
 * stored as digests.
 */
#include "server/store/Accounts.h"

#include "base/Text.h"
#include "server/Refusal.h"
#include "server/Settings.h"
#include "server/store/Database.h"
#include "server/store/PlayerRecord.h"
#include "server/store/Secrets.h"

#include <charconv>
#include <utility>

namespace server {
namespace {

constexpr int PASSWORD_LENGTH = 24;
constexpr int TAG_BASE = 36;
constexpr int INVITATION_CODE_LENGTH = 8;
/// Offered passwords that nobody has logged in with are dropped beyond this many.
constexpr int MAX_UNUSED_PASSWORDS = 8;

/// A device's identity gets its account offered, so it is kept like a password.
ServerValue deviceKey(std::string_view udid) {
    // No identity gives an empty value, not the digest of an empty text, so that devices without
    // one do not share a key.
    return udid.empty() ? ServerValue() : digestOf(udid);
}

} // namespace

Accounts::Accounts(Database& database, const base::Clock& clock, const Settings& settings)
    : database_(database), clock_(clock), settings_(settings) {
    // The unique index leaves guests out, so many accounts can be called guest while other names
    // are unique in any ASCII case. The literal must agree with GUEST_NAME.
    database_.define(R"(
        CREATE TABLE IF NOT EXISTS accounts (
            id INTEGER PRIMARY KEY,
            name TEXT NOT NULL COLLATE NOCASE,
            points INTEGER NOT NULL DEFAULT 0,
            invitation_code TEXT NOT NULL UNIQUE,
            device_key TEXT,
            device TEXT NOT NULL DEFAULT '',
            market TEXT NOT NULL DEFAULT '',
            app_version INTEGER NOT NULL DEFAULT 0,
            sessions_count INTEGER NOT NULL DEFAULT 0,
            created_at INTEGER NOT NULL,
            last_login INTEGER NOT NULL,
            record BLOB);
        CREATE UNIQUE INDEX IF NOT EXISTS accounts_by_name ON accounts (name) WHERE name <> 'guest';
        CREATE INDEX IF NOT EXISTS accounts_by_points ON accounts (points);
        CREATE TABLE IF NOT EXISTS passwords (
            id INTEGER PRIMARY KEY,
            account_id INTEGER NOT NULL REFERENCES accounts,
            digest TEXT NOT NULL,
            used INTEGER NOT NULL,
            UNIQUE (account_id, digest));
        CREATE TABLE IF NOT EXISTS devices (
            device_key TEXT PRIMARY KEY,
            account_id INTEGER NOT NULL REFERENCES accounts))");
}

Account& Accounts::create(std::optional<int> id) {
    // The outer max keeps new ids above SUPPORT_ID: an empty table gives max(0, 10000) + 1 =
    // 10001, and a highest id of 10500 gives 10501.
    if (!id)
        id = database_.value("SELECT max(coalesce(max(id), 0), ?) + 1 FROM accounts", {SUPPORT_ID}).asInt();
    database_.run(
        "INSERT INTO accounts (id, name, invitation_code, created_at, last_login) VALUES (?1, ?2, ?3, ?4, ?4)",
        {*id, core::LoginData::GUEST_NAME, randomCode(INVITATION_CODE_LENGTH), clock_.unixMillis() / 1000});
    // The insert leaves the record null and the saved copy is empty, so the next saveTouched sees
    // a difference and writes the starting values.
    return keep(PlayerRecord::initial(*id), {});
}

Account* Accounts::find(int id) {
    if (const auto found = loaded_.find(id); found != loaded_.end()) {
        // Marked even for a mere read, since the caller may change the account through the
        // pointer.
        touched_.insert(id);
        return &found->second;
    }
    const auto row = database_.row("SELECT record FROM accounts WHERE id = ?", {id});
    return row ? &keep(PlayerRecord::read(id, row->getObject("record")), row->getObject("record")) : nullptr;
}

Account& Accounts::keep(std::unique_ptr<core::Game> game, ServerObject saved) {
    const int id = game->player->id;
    game->player->tutorialMode = settings_.tutorialMode;
    touched_.insert(id);
    // Map entries do not move, so the reference holds until forgetTouched erases the account.
    return loaded_.try_emplace(id, std::move(game), std::move(saved)).first->second;
}

Account& Accounts::get(int id) {
    Account* account = find(id);
    require(account != nullptr, "no such account", MessageTypes::RESPONSE_NOT_FOUND);
    return *account;
}

std::string Accounts::tagOf(int id) {
    // Eight characters suffice: the largest 32-bit int is "zik0zj" in base 36, and a minus sign
    // would add one. Id 10001 gives "7pt".
    char digits[8];
    return {digits, std::to_chars(digits, std::end(digits), id, TAG_BASE).ptr};
}

std::optional<int> Accounts::idOfTag(std::string_view tag) {
    int id = 0;
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), id, TAG_BASE);
    // The whole text must be used up: "7pt" and "7PT" both give 10001, while "7pt!", an empty text
    // or a number too large for an int gives none.
    return error == std::errc() && end == tag.data() + tag.size() ? std::optional(id) : std::nullopt;
}

bool Accounts::exists(int id) const {
    return database_.row("SELECT id FROM accounts WHERE id = ?", {id}).has_value();
}

std::string Accounts::nameOf(int id) const {
    if (id == SUPPORT_ID)
        return std::string(SUPPORT_NAME);
    return database_.value("SELECT name FROM accounts WHERE id = ?", {id}).asText();
}

bool Accounts::isNameTaken(std::string_view name, int exceptId) const {
    const std::string lower = base::toLower(name);
    // The name is lowered before the comparison, so GUEST_NAME itself has to be in lower case.
    return lower == core::LoginData::GUEST_NAME || lower == base::toLower(SUPPORT_NAME) ||
           database_.row("SELECT id FROM accounts WHERE name = ? AND name <> 'guest' AND id <> ?", {name, exceptId});
}

std::optional<int> Accounts::findByDevice(std::string_view udid) const {
    const auto row = database_.row("SELECT account_id FROM devices WHERE device_key = ?", {deviceKey(udid)});
    return row ? std::optional(row->getInt("account_id")) : std::nullopt;
}

std::string Accounts::lastDeviceOf(int id) const {
    return database_.value("SELECT device_key FROM accounts WHERE id = ?", {id}).asText();
}

std::string Accounts::issuePassword(int id, Delivery delivery) {
    std::string password = randomCode(PASSWORD_LENGTH);
    database_.run("INSERT INTO passwords (account_id, digest, used) VALUES (?, ?, ?)",
                  {id, digestOf(password), delivery == Delivery::Certain});
    // Sorted from the newest, the first eight unused passwords are skipped and the rest deleted,
    // so a ninth offer removes the oldest. SQLite takes OFFSET only after a LIMIT, and -1 means no
    // limit.
    database_.run(R"(
        DELETE FROM passwords WHERE id IN (
            SELECT id FROM passwords WHERE account_id = ? AND NOT used ORDER BY id DESC LIMIT -1 OFFSET ?))",
                  {id, MAX_UNUSED_PASSWORDS});
    return password;
}

bool Accounts::checkPassword(int id, std::string_view password) {
    // One statement both checks and marks: a match changes one row, and from then on the pruning
    // in issuePassword spares that password.
    return database_.run("UPDATE passwords SET used = 1 WHERE account_id = ? AND digest = ?",
                         {id, digestOf(password)}) > 0;
}

ServerObject Accounts::noteLogin(int id, const Device& device) {
    const ServerValue key = deviceKey(device.udid);
    if (!device.udid.empty())
        database_.run("REPLACE INTO devices (device_key, account_id) VALUES (?, ?)", {key, id});
    // RETURNING gives the values after the update, so the count includes this session. The account
    // must exist, as value() throws without a row.
    return database_
        .row(R"(
        UPDATE accounts
        SET device_key = ?, device = ?, market = ?, app_version = ?, last_login = ?, sessions_count = sessions_count + 1
        WHERE id = ? RETURNING sessions_count AS sessionsCount, invitation_code AS invitationCode)",
             {key, device.model, device.market, device.appVersion, clock_.unixMillis() / 1000, id})
        .value();
}

// Passes repeat until one writes nothing. Each walks a copy of the ids, because the callback may
// insert into the set. Accounts already written compare equal in the next pass and are skipped,
// unless a callback has changed them again.
void Accounts::saveTouched(const std::function<void(Account&)>& onChanged) {
    // `onChanged` may touch further accounts.
    for (bool changed = true; std::exchange(changed, false);)
        for (const int id : std::set(touched_))
            if (Account& account = loaded_.at(id); save(account)) {
                onChanged(account);
                changed = true;
            }
}

bool Accounts::save(Account& account) {
    ServerObject record = PlayerRecord::write(account.game());
    if (record == account.saved_)
        return false;
    database_.run("UPDATE accounts SET name = ?, points = ?, record = ? WHERE id = ?",
                  {account.player().nickName, account.player().get_point(), record, account.id()});
    // From here the copy runs ahead of the commit, so a rollback must be followed by
    // forgetTouched, or the lost change would count as saved.
    account.saved_ = std::move(record);
    return true;
}

// References and pointers to the touched accounts are dead after this.
void Accounts::forgetTouched() {
    for (const int id : std::exchange(touched_, {}))
        loaded_.erase(id);
}

} // namespace server
