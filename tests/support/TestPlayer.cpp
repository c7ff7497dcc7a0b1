/*
 * Turns the client library's events into stored results that a test can read after a plain call.
 * Lasting listeners record logins, errors, lost connections and responses, while `open`, `login`
 * and `ask` start something and let `wait_` run until its outcome shows. A wait may end without an
 * outcome, so these calls look at the result afterwards and do not assume success.
 */
#include "support/TestPlayer.h"

#include "support/Time.h"

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

namespace platform {

// GoogleTest finds these overloads through the namespace of the argument's type, so they must stay
// in `platform`.
void PrintTo(const ServerValue& value, std::ostream* out) {
    *out << value.toString();
}

void PrintTo(const ServerObject& object, std::ostream* out) {
    PrintTo(ServerValue(object), out);
}

void PrintTo(const ServerArray& array, std::ostream* out) {
    PrintTo(ServerValue(array), out);
}

} // namespace platform

namespace tests {

using namespace platform;

TestPlayer::TestPlayer(Dialer& dialer, HttpClient& http, Wait wait)
    : GameServerClient(dialer, http), wait_(wait ? std::move(wait) : [](const auto&) { settle(); }) {
    on(ServerEvent::LOGIN, this, [this](ServerEvent& event) { loginReply = event.params; });
    on(ServerEvent::LOGIN_ERROR, this, [this](ServerEvent& event) { loginError = event.errorCode; });
    on(ServerEvent::CONNECTION_LOST, this, [this](ServerEvent& event) { lostBecause = event.reason; });
    on(ServerEvent::EXTENSION_RESPONSE, this,
       [this](ServerEvent& event) { responses_.emplace_back(event.cmd, event.params); });
}

TestPlayer::TestPlayer(LocalServer& server, const Credentials& credentials) : TestPlayer(server, server) {
    // This player's own set-up should not suffer the faults that a test has ordered.
    const base::Seconds latency = std::exchange(server.faults.latency, {});
    // With no tampering set while `open` dials, this connection gets no tampering wrapper, and
    // restoring the fault below does not add one. The latency has to be zero because the default
    // wait runs only what is due now and would return before a delayed login reply.
    auto tamper = std::exchange(server.faults.tamper, {});
    open();
    login(credentials);
    server.faults.latency = latency;
    server.faults.tamper = std::move(tamper);
}

bool TestPlayer::open(ServerConfig config) {
    bool ended = false;
    // The handlers below refer to `ended` on this stack frame, so they are tied to an object that
    // goes with it.
    base::Object listener;
    for (const auto type : {ServerEvent::CONNECTION, ServerEvent::SOCKET_ERROR})
        on(type, &listener, [&] { ended = true; });
    lostBecause.reset();
    connect(std::move(config));
    wait_([&] { return ended; });
    return isConnected();
}

const ServerObject& TestPlayer::login(const Credentials& credentials, const ServerObject& params) {
    // The wait ends as soon as either record is filled, so one left from an earlier login would
    // end it at once.
    loginReply = {};
    loginError.reset();
    sendLogin(std::to_string(credentials.id), credentials.password, "",
              ServerObject{{"id", credentials.id}, {"udid", ""}, {"appver", 1'000'000}}.putAll(params));
    wait_([&] { return !loginReply.empty() || loginError; });
    id = loginReply.getInt("id");
    return loginReply;
}

ServerObject TestPlayer::ask(std::string_view command, ServerObject params, const Room* room) {
    // Lets in the responses that are already due, so that they are counted in `before` and not
    // taken for the answer.
    settle();
    const std::size_t before = received(command).size();
    sendRequest(command, std::move(params), room);
    wait_([&] { return received(command).size() > before; });
    const std::vector<ServerObject> replies = received(command);
    // With two earlier responses under this name, index 2 is the first new one, even if several
    // arrived during the wait.
    return replies.size() > before ? replies[before] : ServerObject();
}

int TestPlayer::code(std::string_view command, ServerObject params, const Room* room) {
    const ServerObject reply = ask(command, std::move(params), room);
    // An expectation does not end the test; it prints the whole reply, and the steps after it
    // still run.
    EXPECT_TRUE(reply.containsKey("response")) << command << " answered " << testing::PrintToString(reply);
    return reply.getInt("response");
}

std::vector<ServerObject> TestPlayer::received(std::string_view command) const {
    std::vector<ServerObject> found;
    for (const auto& [name, params] : responses_)
        if (name == command)
            found.push_back(params);
    return found;
}

ServerObject TestPlayer::last(std::string_view command) const {
    const std::vector<ServerObject> found = received(command);
    return found.empty() ? ServerObject() : found.back();
}

const Room* TestPlayer::roomOf(std::string_view group) const {
    // The pointer refers to a room that the list's entry holds, so look it up again after the
    // rooms have changed.
    const auto found = std::ranges::find(roomList(), group, &Room::groupId);
    return found == roomList().end() ? nullptr : found->get();
}

} // namespace tests
