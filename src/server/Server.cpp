/*
 * Takes each client link from its opening to its close and hands its commands to the areas'
 * handlers. accept opens a session and starts its timers, receive sorts the frames by kind, and
 * receiveRequest runs the handler inside transact. That method keeps the database, the loaded
 * accounts and the outgoing frames in step, with inTransaction_ telling an outer call from a
 * nested one. The areas register their handlers while the server is being constructed, so the
 * table is filled before the first link is accepted.
 */
#include "server/Server.h"

#include "base/Numbers.h"
#include "base/Scheduler.h"
#include "base/Trace.h"
#include "core/scripts/ScriptEngine.h"
#include "server/Login.h"
#include "server/web/AssetCatalog.h"

#include <utility>

namespace server {

using base::Event;
using platform::Frame;
using platform::FrameChannel;
using platform::FrameKind;

Server::Server(Settings settings, Database& database, const AssetCatalog& assets)
    : settings_(std::move(settings)), clock_(base::Scheduler::current().clock()), database_(database), assets_(assets),
      accounts_(database, clock_, settings_), bans_(database, clock_), clans_(database), rooms_(sessions_) {
    loadRules();
    // Comes last, because the areas' constructors already use the database and register handlers
    // through this server.
    addAreas(*this);
}

// Popping from the back fixes the order, which the vector's own destructor does not promise.
Server::~Server() {
    // Later areas may use earlier ones.
    while (!areas_.empty())
        areas_.pop_back();
}

void Server::loadRules() const {
    core::ScriptEngine::initialize(assets_.read("script-data.lua"), settings_.forceVersion);
    if (!core::ScriptEngine::isReady())
        throw core::ScriptError("the rule script does not parse");
}

int Server::now() const {
    return base::wrap(nowMillis() / 1000);
}

// emplace leaves an existing entry alone and reports it, so a second handler for a command fails
// loudly and does not replace the first.
void Server::addHandler(std::string_view command, Handler handler) {
    if (!handlers_.emplace(command, std::move(handler)).second)
        throw std::logic_error(fmt::format("Two handlers for \"{}\"", command));
}

void Server::transact(const std::function<void()>& work) {
    // A nested call joins the outer transaction, which alone commits or rolls back; what the
    // nested work throws passes through to it.
    if (std::exchange(inTransaction_, true))
        return work();

    // Held before the work starts, so that no client hears of a change that is not committed yet.
    sessions_.holdFrames();
    try {
        database_.begin();
        work();
        // Saving is part of the transaction: if a save fails, or an area throws in
        // onAccountChanged, the work is undone as well.
        accounts_.saveTouched([this](Account& account) {
            for (const auto& area : areas_)
                area->onAccountChanged(account);
        });
        database_.commit();
    } catch (...) {
        // Without this, the next call would take itself for a nested one and run without a
        // transaction of its own.
        inTransaction_ = false;
        database_.rollBack();
        accounts_.forgetTouched();
        sessions_.releaseFrames(Sessions::Release::WithoutResponses);
        throw;
    }
    inTransaction_ = false;
    accounts_.keepTouched();
    sessions_.releaseFrames(Sessions::Release::All);
}

void Server::accept(base::Ref<platform::Link> link) {
    Session& session = sessions_.open(std::move(link));
    // With the default settings, a client that sends no login is closed after 30 seconds, and one
    // that tried but was not let in after 600. Both timers start here and look at the session only
    // when they fire, so a login has nothing to cancel.
    session.channel().after(settings_.loginDeadline, [&session] {
        if (!session.isLoggedIn() && !session.hasTriedLogin())
            session.close("no login in time");
    });
    closeUnlessLoggedIn(session, settings_.notLetInDeadline);
    session.channel().on(FrameChannel::FRAME, this,
                         [this, &session](Event& event) { receive(session, *event.data<Frame*>()); });
    session.channel().on(Event::CLOSE, this, [this, &session](Event& event) {
        base::trace("{} closed: {}", session.label(), event.data<std::string>());
        // The logout needs the session's player, so it comes before the removal, after which the
        // reference must not be used.
        base::guarded([&] { logout(session); });
        sessions_.remove(session);
    });
}

void Server::closeUnlessLoggedIn(Session& session, std::chrono::seconds within) {
    session.channel().after(within, [&session] {
        if (!session.isLoggedIn())
            session.close("not let in in time");
    });
}

void Server::receive(Session& session, const Frame& frame) {
    // The frame may lead to the session being closed and removed from sessions_, so this reference
    // keeps it alive until the call returns.
    const auto alive = session.shared_from_this();
    switch (frame.kind) {
    case FrameKind::Login: return receiveLogin(session, frame.body);
    case FrameKind::Logout:
        logout(session);
        closeUnlessLoggedIn(session, settings_.notLetInDeadline);
        return session.send({FrameKind::LoggedOut});
    case FrameKind::Request: return receiveRequest(session, frame.body);
    case FrameKind::LeaveRoom:
        // An unknown room, or one that may not be left, is ignored without an answer.
        if (Room* room = rooms_.find(frame.body.getInt("room")); room && room->mayBeLeft())
            room->leave(session.playerId());
        return;
    default: return session.close("protocol error: a frame that only the server may send");
    }
}

void Server::receiveLogin(Session& session, const ServerObject& body) {
    // Noted before anything can fail, so that the shorter loginDeadline no longer applies to this
    // client.
    session.noteLoginTried();
    Login login(*this, session, body);
    try {
        // In a test, a client with a damaged download may have replaced the script that the process shares.
        if (!core::ScriptEngine::isReady())
            loadRules();
        login.run();
    } catch (const Refusal& refusal) {
        base::trace("{} may not log in: {}", session.label(), refusal.what());
        login.refuse(refusal.code());
        // A second login on a session that is already logged in is refused too; the timer then
        // finds it logged in and leaves it open.
        closeUnlessLoggedIn(session, settings_.refusedLoginDeadline);
    } catch (...) {
        base::reportUncaught(std::current_exception());
        login.refuse(platform::LoginErrors::FAILED);
        // The exception may have come after admit bound the session, so the binding is undone.
        logout(session);
        closeUnlessLoggedIn(session, settings_.refusedLoginDeadline);
    }
}

void Server::receiveRequest(Session& session, const ServerObject& body) {
    const std::string& command = body.getText("cmd");
    // Stays the answer for every exception that is not a Refusal, whose details go to the report
    // only.
    int code = MessageTypes::RESPONSE_UNKNOWN_ERROR;
    try {
        return transact([&] { runHandler(session, body); });
    } catch (const Refusal& refusal) {
        // A command without a handler is logged as "?", because its name is the client's own text.
        base::trace("{} refused \"{}\": {}", session.label(), handlers_.contains(command) ? command : "?",
                    refusal.what());
        code = refusal.code();
    } catch (...) {
        base::reportUncaught(std::current_exception());
    }
    // Sent after transact has thrown, so this answer is not among the responses that were dropped
    // with the failed work.
    if (SFSCommands::getDeadline(command) != SFSCommands::NO_DEADLINE)
        session.push(command, response(code));
}

void Server::runHandler(Session& session, const ServerObject& body) {
    require(session.isLoggedIn(), "not logged in");
    const auto found = handlers_.find(body.getText("cmd"));
    require(found != handlers_.end(), "no such command", MessageTypes::RESPONSE_NOT_FOUND);
    // The name is taken from the table's key, since the request keeps only a view of it.
    const auto& [command, handler] = *found;

    Room* room = rooms_.find(body.getInt("room"));
    // A room that the player is not in is passed as null, so a handler may take a room it gets as
    // proof of membership.
    const Request request(session, accounts_.get(session.playerId()), command, body.getObject("params"),
                          room && room->contains(session.playerId()) ? room : nullptr);
    require(handler.access == Access::Player || request.isAdmin(), "not an administrator");
    handler.run(request);
}

void Server::logout(Session& session) {
    if (!session.isLoggedIn())
        return;
    // The id is read before unbinding, as the rooms and areas still need it. Unbinding comes
    // before they run, so a second call, such as the one on close after a logout frame, returns at
    // once.
    const int playerId = session.playerId();
    sessions_.unbind(session);
    rooms_.leaveAll(playerId);
    transact([&] {
        for (const auto& area : areas_)
            area->onLogout(playerId);
    });
}

} // namespace server
