/*
 * Joins two ends so that bytes sent into one are dispatched by the other on a timer, after the
 * delay that the sender's route returns.
 */
#include "support/Pipe.h"

namespace tests {

void Pipe::connect(Pipe& a, Pipe& b) {
    a.peer_ = base::ref(b);
    b.peer_ = base::ref(a);
}

void Pipe::send(std::string bytes) {
    const auto peer = peer_.lock();
    if (!peer || isDisposed())
        return;
    // A route that returns nothing drops the bytes here, and the sender is not told.
    if (const auto delay = route ? route(bytes) : base::Seconds())
        peer->after(*delay,
                    [&peer = *peer, bytes = std::move(bytes)] { peer.dispatch(DATA, std::string_view(bytes)); });
}

void Pipe::onDispose() {
    if (const auto peer = peer_.lock())
        peer->after(closingDelay, [&peer = *peer] { peer.closed("closed by the peer"); });
    Link::onDispose();
}

} // namespace tests
