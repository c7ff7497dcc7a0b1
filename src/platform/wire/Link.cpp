/*
 * Ends a link by dispatching the reason and then disposing it; `overflowed` puts this off, which
 * keeps the event out of a running `send`.
 */
#include "platform/wire/Link.h"

namespace platform {

void Link::closed(std::string reason) {
    const auto alive = keepAlive();
    dispatch(base::Event::CLOSE, std::move(reason));
    dispose();
}

void Link::overflowed() {
    after({}, [this] { closed("the peer does not read"); });
}

} // namespace platform
