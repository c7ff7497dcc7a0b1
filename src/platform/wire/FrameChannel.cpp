/*
 * Joins a `Link` to a `FrameDecoder`: incoming bytes become frame events, and outgoing frames are
 * encoded onto the link. A repeating beat sends heartbeats and counts how long the peer has been
 * silent or a frame incomplete. Protocol errors, a lost link and either count running over all end
 * in `close`, which dispatches the reason first and disposes the channel, and with it the link,
 * afterwards.
 */
#include "platform/wire/FrameChannel.h"

#include "platform/wire/Packing.h"

namespace platform {

using base::Event;

FrameChannel::FrameChannel(base::Ref<Link> link, std::size_t maxIncomingBytes, int maxPartialBeats)
    : link_(std::move(link)), decoder_(maxIncomingBytes), maxPartialBeats_(maxPartialBeats) {
    link_->on(Link::DATA, this, [this](Event& event) { receive(event.data<std::string_view>()); });
    link_->on(Event::CLOSE, this, [this](Event& event) { lose(event.data<std::string>()); });
    every(HEARTBEAT, [this] { beat(); });
}

void FrameChannel::send(const Frame& frame) {
    if (!isDisposed())
        link_->send(frame.encode());
}

void FrameChannel::close(std::string reason) {
    // A listener may let go of the last reference during the event, and `dispose` still has to run
    // on a living object.
    const auto alive = keepAlive();
    dispatch(Event::CLOSE, std::move(reason));
    dispose();
}

void FrameChannel::onDispose() {
    link_->dispose();
    EventDispatcher::onDispose();
}

void FrameChannel::receive(std::string_view bytes) {
    // Any bytes count as a sign of life, even a piece of a frame; `partialBeats_` deals with a
    // peer that only trickles.
    silentBeats_ = 0;
    decoder_.feed(bytes);
    try {
        // Tested before each frame because a listener may have disposed the channel while handling
        // the last one.
        while (!isDisposed()) {
            std::optional<Frame> frame = decoder_.next();
            if (!frame)
                return;
            partialBeats_ = 0;
            if (frame->kind != FrameKind::Heartbeat)
                dispatch(FRAME, &*frame);
        }
    } catch (const ProtocolError& error) {
        close(std::string("protocol error: ") + error.what());
    }
}

void FrameChannel::lose(const std::string& reason) {
    close(reason + (decoder_.hasPartialFrame() ? ", with a frame cut short" : ""));
}

void FrameChannel::beat() {
    // The fifth beat in a row without bytes closes the channel, some 20 to 25 seconds after the
    // last ones came.
    if (++silentBeats_ > MAX_SILENT_BEATS)
        return lose("the peer is silent");
    partialBeats_ = decoder_.hasPartialFrame() ? partialBeats_ + 1 : 0;
    if (maxPartialBeats_ > 0 && partialBeats_ > maxPartialBeats_)
        return close("a frame that does not complete in time");
    send({FrameKind::Heartbeat});
}

} // namespace platform
