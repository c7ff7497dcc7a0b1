#pragma once

#include "platform/wire/Frame.h"
#include "platform/wire/Link.h"

namespace platform {

/// Frames over an open link, with heartbeats that expose a peer gone silent.
///
/// Sends "frame" with a `Frame*` that the listener may move from, and "close" with the reason as a `std::string`,
/// after which it is disposed. Disposing it closes the link.
class FrameChannel : public base::EventDispatcher {
public:
    static constexpr std::string_view FRAME = "frame";
    static constexpr std::chrono::seconds HEARTBEAT{5};
    /// Beats are counted, rather than time, so that a stall of our own is not blamed on the peer.
    static constexpr int MAX_SILENT_BEATS = 4;

    /// With `maxPartialBeats` above 0, a frame that is still incomplete after that many beats closes the channel,
    /// however slowly its bytes keep coming.
    FrameChannel(base::Ref<Link> link, std::size_t maxIncomingBytes, int maxPartialBeats = 0);

    void send(const Frame& frame);
    /// Ends the connection and says so with "close".
    void close(std::string reason);

protected:
    void onDispose() override;

private:
    void receive(std::string_view bytes);
    void lose(const std::string& reason);
    void beat();

    base::Ref<Link> link_;
    FrameDecoder decoder_;
    int silentBeats_ = 0;
    int maxPartialBeats_;
    int partialBeats_ = 0;
};

} // namespace platform
