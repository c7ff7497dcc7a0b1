#pragma once

#include "platform/wire/Link.h"

#include <optional>

namespace tests {

/// One end of a link inside the process. What one end sends, the other receives on a timer.
class Pipe final : public platform::Link {
public:
    /// Sees what is sent, may change it, and tells how long it takes; none loses it.
    using Route = std::function<std::optional<base::Seconds>(std::string& bytes)>;

    static void connect(Pipe& a, Pipe& b);

    void send(std::string bytes) override;
    using Link::closed;

    /// Without one, everything arrives at once.
    Route route;
    /// How long the peer takes to hear that this end has gone.
    base::Seconds closingDelay{};

private:
    void onDispose() override;

    base::Weak<Pipe> peer_;
};

} // namespace tests
