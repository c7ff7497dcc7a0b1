/*
 * Turns one login frame into one reply. run first proves who is asking, then decides inside a
 * transaction between a maintenance notice, a ban, the offer of the device's earlier account and
 * the full game state. A failed check throws out of run, and the caller answers it through refuse.
 * Only admit binds the session to an account, so a reply that is returned before that point leaves
 * the client connected but not logged in.
 */
#include "server/Login.h"

#include "base/Text.h"
#include "base/Trace.h"
#include "server/Server.h"
#include "server/store/PlayerRecord.h"
#include "server/web/AssetCatalog.h"

namespace server {

using platform::FrameKind;
using platform::LoginErrors;

namespace {

/// The "id" of a device whose player has turned down the account that it had before.
constexpr int DECLINED = -2;

// Model and market are cut to 64 UTF-16 units because the client chooses their length. The udid
// stays whole, as decide looks the device up by the same uncut text.
Device readDevice(const ServerObject& params) {
    return {.udid = params.getText("udid"),
            .model = std::string(base::utf16Prefix(params.getText("device"), 64)),
            .market = std::string(base::utf16Prefix(params.getText("market"), 64)),
            .appVersion = params.getInt("appver")};
}

} // namespace

// Only references into the frame are kept, so the frame must outlive this object.
Login::Login(Server& server, Session& session, const ServerObject& frame)
    : server_(server), session_(session), frame_(frame), params_(frame.getObject("params")) {}

void Login::run() {
    const std::optional<int> id = authenticate();
    // This comes after the password check, so a wrong password throws first and cannot end the
    // session that the player has running.
    if (Session* earlier = id ? server_.sessions().find(*id) : nullptr)
        earlier->channel().close("logged in elsewhere");
    server_.transact([&] { session_.send({FrameKind::LoginReply, {{"params", decide(id)}}}); });
}

void Login::refuse(int code) {
    // The error carries the value that was turned down: the zone if that was unknown, otherwise
    // the user name.
    const std::string& subject = frame_.getText(code == LoginErrors::UNKNOWN_ZONE ? "zone" : "user");
    session_.send({FrameKind::LoginError, {{"code", code}, {"params", ServerArray{subject}}}});
}

std::optional<int> Login::authenticate() const {
    require(!session_.isLoggedIn(), "logged in already", LoginErrors::ALREADY_LOGGED_IN);
    require(frame_.getText("zone") == server_.settings().zone, "unknown zone", LoginErrors::UNKNOWN_ZONE);
    const std::optional<int> id = base::parseInt(frame_.getText("user"));
    require(id.has_value(), "the user name is no id", LoginErrors::UNKNOWN_ACCOUNT);
    // Zero or a negative number claims no account, so no password is checked; decide then goes by
    // the device instead.
    if (*id <= 0)
        return std::nullopt;

    Accounts& accounts = server_.accounts();
    require(accounts.exists(*id), "unknown account", LoginErrors::UNKNOWN_ACCOUNT);
    require(accounts.checkPassword(*id, frame_.getText("password")), "wrong password", LoginErrors::WRONG_PASSWORD);
    return id;
}

ServerObject Login::decide(std::optional<int> id) {
    const std::int64_t maintenanceLeft = server_.settings().maintenanceUntil - server_.now();
    // Administrators pass, but only with a proven id, so a device without an account gets the
    // notice too. The value is a duration: with 90 seconds to go, "umt" is 90.
    if (maintenanceLeft > 0 && !(id && core::Player::isAdmin(*id)))
        return {{"umt", maintenanceLeft}};

    Accounts& accounts = server_.accounts();
    if (id) {
        const std::optional<Ban> ban = server_.bans().active(*id);
        const ServerObject reply = ban ? ServerObject{{"ban", ban->toRecord()}} : ServerObject{};
        // A ban that does not block the login still reaches the client, as its record is the start
        // of the reply that admit fills.
        return ban && ban->blocksLogin() ? reply : admit(accounts.get(*id), reply);
    }

    // A known device is offered its account, with a password to log in with, before a second
    // account is created for it. An "id" of -2 skips the offer and falls through to a new account.
    if (const auto known = accounts.findByDevice(params_.getText("udid")); known && params_.getInt("id") != DECLINED)
        return {{"exists", true},
                {"id", *known},
                {"name", accounts.nameOf(*known)},
                {"password", accounts.issuePassword(*known)}};

    Account& account = accounts.create();
    return admit(account, {{"password", accounts.issuePassword(account.id(), Accounts::Delivery::Certain)}});
}

ServerObject Login::admit(Account& account, ServerObject reply) {
    const Settings& settings = server_.settings();
    const Device device = readDevice(params_);
    reply.putAll(server_.accounts().noteLogin(account.id(), device));
    reply.putAll({{"id", account.id()},
                  {"serverTime", server_.now()},
                  {"forceVersion", settings.forceVersion},
                  {"noticeVersion", settings.noticeVersion}});
    // The login has been noted by now, but the session is not bound. With a forceVersion of 2700,
    // version 2699 gets only what was put so far, and 2700 goes on.
    if (device.appVersion < settings.forceVersion)
        return reply;

    reply.putAll({{"coreVersion", account.game().loginData.coreVersion},
                  {"assets", server_.assets().manifest(settings)},
                  {"hasOperations", false},
                  {"tutorialMode", account.player().tutorialMode},
                  {"inBattle", false},
                  {"friends", ServerArray()}});

    server_.sessions().bind(session_, account.id());
    base::trace("{} logged in", session_.label());
    for (const auto& area : server_.areas())
        area->onLogin(session_, account, reply);
    // Written after the areas have run, so that what they change in the game at login is in the
    // record that the client gets.
    return reply.putAll(PlayerRecord::write(account.game()));
}

} // namespace server
