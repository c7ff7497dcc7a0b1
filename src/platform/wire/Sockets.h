#pragma once

#include "base/Scheduler.h"
#include "platform/wire/Link.h"

namespace platform {

/// TCP links. All waiting happens on a thread of its own; the links' events arrive through the scheduler, which must
/// outlive this object. Links that outlive it fall silent.
class Sockets final : public Dialer {
public:
    explicit Sockets(base::Scheduler& scheduler);
    ~Sockets() override;

    base::Ref<Link> dial(const std::string& host, int port) override;

    /// Hands every incoming connection to `accept` and returns the port, which the system chooses if `port` is 0.
    /// With `connectionsPerAddress` above 0, a further connection from an address that holds that many is closed at
    /// once, and `accept` never hears of it. Throws `std::runtime_error` when the address cannot be had.
    int listen(const std::string& address, int port, std::function<void(base::Ref<Link>)> accept,
               int connectionsPerAddress = 0);

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
};

} // namespace platform
