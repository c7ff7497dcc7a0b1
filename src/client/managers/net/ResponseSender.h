#pragma once

#include <string_view>

namespace platform {
class ServerObject;
}

namespace client {

class BattleData;

/// The commands of a running battle. Nothing happens locally: a summon becomes a unit when the server relays it.
class ResponseSender {
public:
    explicit ResponseSender(const BattleData& battleData) : battleData_(battleData) {}

    /// The point is in the frame of side 0, and the time in the game clock's milliseconds.
    void summonUnit(int type, double x, double y, double time) const;
    void sendSticker(int stickerType) const;
    /// The only command that a spectator may send.
    void leave() const;

    /// Nothing is sent while this is false.
    bool actived = true;

private:
    /// Answers whether the command went out.
    bool send(std::string_view command, platform::ServerObject params, bool playersOnly = true) const;

    const BattleData& battleData_;
};

} // namespace client
