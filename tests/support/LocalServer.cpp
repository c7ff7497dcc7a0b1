/*
 * Runs a server and its web service inside the test's process and carries the traffic between them
 * and the clients, applying the test's faults on the way. A dialled connection is a pair of pipes
 * whose routes decide how long a frame travels or that it is lost. HTTP requests reach the web
 * service after one timer, and the answer returns after another. Routes and `answer` read `faults`
 * as the traffic passes, so most changes act on open connections, while a refusal, the closing
 * delay and the tampering wrapper are settled when dialling.
 */
#include "support/LocalServer.h"

#include "Paths.h"
#include "base/Pending.h"
#include "base/Scheduler.h"
#include "server/web/AssetCatalog.h"
#include "support/Pipe.h"

#include <fstream>
#include <sstream>

namespace tests {

using namespace platform;

namespace {

/// Each send of a channel is one whole frame; anything else is a test's own garbage, which passes untouched.
Frame peek(std::string_view bytes) {
    FrameDecoder decoder(Frame::MAX_SERVER_BYTES);
    decoder.feed(bytes);
    try {
        return decoder.next().value_or(Frame());
    } catch (const std::exception&) {
        return {};
    }
}

std::string pathOf(const std::string& url) {
    const std::size_t start = std::min(url.find('/', url.find("//") + 2), url.size());
    return url.substr(start, url.find('?', start) - start);
}

// Uses up one counted fault: an entry of 2 gives true twice and false from then on. A name without
// an entry is not inserted.
bool takeOne(std::map<std::string, int>& counts, const std::string& name) {
    const auto found = counts.find(name);
    return found != counts.end() && found->second-- > 0;
}

} // namespace

const server::AssetCatalog& LocalServer::assets() {
    static const server::AssetCatalog catalog(assetsDir() / "served");
    return catalog;
}

LocalServer::LocalServer(server::Settings settings) {
    start(std::move(settings));
}

LocalServer::~LocalServer() {
    // This is static state, which would otherwise carry over into the next test.
    core::Player::administrators = {};
    // The routes hold `this`, and a pipe may outlive the server object. Without its route, a later
    // send cannot call into the destroyed object.
    for (const auto& pipe : pipes_)
        if (const auto alive = pipe.lock())
            alive->route = nullptr;
}

void LocalServer::start(server::Settings settings) {
    // The web service is built on the server, so it goes first and is made last. `database_` stays
    // through both steps, which is how accounts survive a restart.
    web_.reset();
    server_.reset();
    server_ = std::make_unique<server::Server>(std::move(settings), database_, assets());
    web_ = std::make_unique<server::WebService>(*server_);
}

void LocalServer::restart() {
    // The settings are copied into the parameter before `start` destroys the server that owns
    // them.
    start(settings());
}

const core::Game& LocalServer::gameOf(int id) {
    return server_->accounts().get(id).game();
}

const core::Player& LocalServer::playerOf(int id) {
    return server_->accounts().get(id).player();
}

void LocalServer::edit(int id, const std::function<void(server::Account&)>& change) {
    server_->transact([&] { change(server_->accounts().get(id)); });
}

void LocalServer::dropConnections() {
    // Both ends of each pair are in the list, so client and server both hear of the failure. They
    // hear it on a timer, so no handler runs in the middle of this loop.
    for (const auto& pipe : pipes_)
        if (const auto alive = pipe.lock())
            alive->after({}, [&end = *alive] { end.closed("the network failed"); });
}

void LocalServer::push(int id, std::string_view command, ServerObject params) {
    server_->sessions().push(id, command, std::move(params));
}

std::vector<ServerObject> LocalServer::requests(std::string_view command) const {
    std::vector<ServerObject> found;
    for (const ServerObject& request : requests_)
        if (request.getText("cmd") == command)
            found.push_back(request.getObject("params"));
    return found;
}

void LocalServer::forget() {
    requests_ = {};
    logins_ = {};
    fetched_ = {};
}

// Returns the client's end at once and reports the opening or the refusal on a timer, which gives
// the caller time to attach its listeners. The host and port play no part.
base::Ref<Link> LocalServer::dial(const std::string&, int) {
    const auto near = base::make<Pipe>();
    if (faults.socketDown) {
        near->after(faults.latency, [&end = *near] { end.closed("connection refused"); });
        return near;
    }

    const auto far = base::make<Pipe>();
    Pipe::connect(*near, *far);
    near->closingDelay = far->closingDelay = faults.latency;
    // A pipe asks its route only while its peer lives.
    near->route = [this, &far = *far, last = std::int64_t()](std::string& bytes) mutable {
        return routeUp(bytes, far, last);
    };
    // Each route keeps its own `last`, so the two directions and separate connections never hold
    // one another up.
    far->route = [this, last = std::int64_t()](std::string& bytes) mutable { return routeDown(bytes, last); };
    if (faults.tamper)
        far->route = [this, route = far->route](std::string& bytes) {
            // Tampering comes first, so `routeDown` picks late and lost replies by the command in
            // the altered frame.
            tamperWith(bytes);
            return route(bytes);
        };
    pipes_.insert(pipes_.end(), {near, far});
    // The server receives its end before the client can hear OPEN, and is there for the first
    // frame.
    server_->accept(far);
    near->after(faults.latency, [&end = *near] { end.dispatch(base::Event::OPEN); });
    return near;
}

std::optional<base::Seconds> LocalServer::routeUp(std::string_view bytes, Pipe& serverEnd, std::int64_t& lastArrival) {
    // Requests and logins are recorded before any fault is applied, so a test can also see what
    // was lost on the way.
    const Frame frame = peek(bytes);
    if (frame.kind == FrameKind::Request)
        requests_.push_back(frame.body);
    if (frame.kind == FrameKind::Login)
        logins_.push_back(frame.body.getObject("params"));
    if (frame.kind == FrameKind::Login && faults.loginError) {
        // The refusal leaves through the server's end, so latency, silence and tampering apply to
        // it as to a real reply. The login itself goes no further.
        serverEnd.send(
            Frame{FrameKind::LoginError, {{"code", *faults.loginError}, {"params", ServerArray{"refused"}}}}.encode());
        return std::nullopt;
    }
    return faults.silence ? std::nullopt : std::optional(travelTime(lastArrival));
}

std::optional<base::Seconds> LocalServer::routeDown(std::string_view bytes, std::int64_t& lastArrival) const {
    const std::string command = peek(bytes).body.getText("cmd");
    if (faults.silence || faults.lostReplies.contains(command))
        return std::nullopt;
    const auto late = faults.lateReplies.find(command);
    // The extra time is not stored in `lastArrival`, so later frames can overtake this one. With
    // 100 ms latency and 500 ms extra, a reply sent at 0 arrives at 600, while a frame sent at 50
    // arrives at 150.
    return travelTime(lastArrival) + (late == faults.lateReplies.end() ? base::Seconds() : late->second);
}

void LocalServer::tamperWith(std::string& bytes) const {
    // The fault may have been cleared since the connection was dialled; the bytes then pass
    // without being decoded and encoded again.
    if (!faults.tamper)
        return;
    Frame frame = peek(bytes);
    faults.tamper(frame);
    bytes = frame.encode();
}

base::Seconds LocalServer::travelTime(std::int64_t& lastArrival) const {
    const std::int64_t now = base::Scheduler::current().clock().millis();
    // No arrival is set earlier than the one before it. A frame sent at 0 with 100 ms latency
    // arrives at 100; if the latency then falls to 10, a frame sent at 20 is held until 100 as
    // well, and the result is 80.
    lastArrival = std::max(lastArrival, now + base::toMillis(faults.latency));
    return std::chrono::milliseconds(lastArrival - now);
}

base::Handle LocalServer::fetch(base::Object& owner, HttpRequest request, Callback onDone) {
    fetched_.push_back(request.url);
    const auto pending = base::Pending<HttpResponse>::start(owner, std::move(onDone));
    // The outer timer carries the request and the inner one the response. `answer` runs between
    // them, so it meets the faults in force when the request arrives.
    timers_.after(faults.latency, [this, pending, request = std::move(request)] {
        timers_.after(faults.latency, [pending, response = answer(request)] { pending->resolve(response); });
    });
    return base::Handle(pending);
}

HttpResponse LocalServer::answer(const HttpRequest& request) {
    const std::string path = pathOf(request.url);
    const std::string name = path.substr(path.rfind('/') + 1);
    // The counter comes last, so a general outage does not use up a counted failure.
    if (faults.httpDown || faults.silence || takeOne(faults.failingDownloads, name))
        return {.error = "connection refused"};

    server::WebResponse response = web_->handle({path, request.body});
    // The real listener sends a file from off the event thread.
    if (!response.file.empty()) {
        std::ostringstream bytes;
        bytes << std::ifstream(response.file, std::ios::binary).rdbuf();
        response.body = std::move(bytes).str();
    }
    // The status stays as it was, so only the shorter body shows the damage.
    if (takeOne(faults.corruptDownloads, name))
        response.body.resize(response.body.size() / 2);
    return {.status = response.status, .body = std::move(response.body)};
}

} // namespace tests
