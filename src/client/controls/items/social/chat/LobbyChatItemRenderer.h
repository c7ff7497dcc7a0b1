#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"

#include <map>

namespace client {

class LobbyChatItemSegment;

/// Shows a `ChatMessage` through the part for its kind, and nothing for a kind without one.
class LobbyChatItemRenderer : public AbstractTouchableListItemRenderer {
public:
    /// Both are sent on the list: the first with the row, a `LobbyChatItemRenderer*`, at every tap; the second with an
    /// `Answer` when a button of a join request is pressed.
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view ROOT_CREATED = "rootCreated";

    struct Answer {
        const LobbyChatItemRenderer* row;
        int code;
    };

protected:
    void initialize() override;
    void commitData() override;
    void onDispose() override;

private:
    enum Type { TYPE_MESSAGE = 0, TYPE_COMMENT = 10, TYPE_BATTLE = 30, TYPE_CONFIRM = 40, TYPE_EMOTE = 51 };

    Ref<LobbyChatItemSegment> makeSegment(int type);

    /// By type; kept for the next message of the same.
    std::map<int, Ref<LobbyChatItemSegment>> segments_;
    Ref<LobbyChatItemSegment> segment_;
};

} // namespace client
