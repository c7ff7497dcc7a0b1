/*
 * Opens the game port and the HTTP port around one server, and drives the current scheduler on the
 * calling thread. A new link goes from the socket listener to the server's accept, while HTTP
 * requests go to the web service built on the same server.
 */
#include "server/Host.h"

#include <condition_variable>

namespace server {

Host::Host(const Settings& settings, Database& database, const AssetCatalog& assets)
    : sockets_(base::Scheduler::current()), server_(settings, database, assets), web_(server_),
      http_(settings.address, settings.httpPort, web_,
            {.requestDeadline = settings.httpRequestDeadline,
             .connectionsPerAddress = settings.httpConnectionsPerAddress}) {
    // The server holds its own copy of the settings, so the ports really bound are written there;
    // the caller's copy keeps a configured 0.
    server_.settings().httpPort = http_.port();
    server_.settings().port = sockets_.listen(
        settings.address, settings.port, [this](base::Ref<platform::Link> link) { server_.accept(std::move(link)); },
        settings.connectionsPerAddress);
}

void runUntil(const std::function<bool()>& done) {
    struct Alarm {
        std::mutex mutex;
        std::condition_variable rung;
        bool ringing = false;
    };
    // Shared with the waker, so that a ring from a waker still held elsewhere finds the mutex
    // alive.
    const auto alarm = std::make_shared<Alarm>();
    base::Scheduler& scheduler = base::Scheduler::current();
    scheduler.setWaker([alarm] {
        const std::lock_guard lock(alarm->mutex);
        alarm->ringing = true;
        alarm->rung.notify_one();
    });

    constexpr std::int64_t LONGEST_SLEEP_MILLIS = 1000;
    for (scheduler.runDue(); !done(); scheduler.runDue()) {
        const std::int64_t now = scheduler.clock().millis();
        const std::int64_t due = scheduler.nextDue().value_or(now + LONGEST_SLEEP_MILLIS);
        std::unique_lock lock(alarm->mutex);
        // A ring that comes before the wait is not lost: the flag is already set and the wait ends
        // at once. Work due in 40 ms gives a sleep of at most 40 ms, and no work at all one of
        // 1000.
        alarm->rung.wait_for(lock, std::chrono::milliseconds(due - now), [&] { return alarm->ringing; });
        alarm->ringing = false;
    }
    scheduler.setWaker({});
}

} // namespace server
