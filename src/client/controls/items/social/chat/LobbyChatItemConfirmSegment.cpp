/*
 * Shows a join request as text on a balloon with three buttons, and turns each press into one
 * "triggered" event that carries a message code. The code is fixed when the button is built, so a
 * listener can act on it without knowing which button was pressed. The children are built once,
 * and after that just the text changes from message to message.
 */
#include "client/controls/items/social/chat/LobbyChatItemConfirmSegment.h"

#include "client/controls/buttons/IndicatorButton.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/models/vo/ChatMessage.h"
#include "client/themes/MainTheme.h"
#include "core/constants/MessageTypes.h"

namespace client {

using namespace core::MessageTypes;

void LobbyChatItemConfirmSegment::init() {
    LobbyChatItemSegment::init();
    setHeight(300);
    backgroundFactory();
    messageDisplay_ = add<ShadowLabel>({.align = TextAlign::Center, .wordWrap = true},
                                       Anchor{.left = 150, .right = 150, .centerY = -68});

    const auto report = [this](const Ref<Button>& button, int code) {
        button->on(Event::TRIGGERED, this, [this, code] { dispatch(Event::TRIGGERED, code); });
    };
    report(add<Button>({loc("popup_accept_label"), MainTheme::STYLE_BUTTON_SMALL_NORMAL, "admit"},
                       Anchor{.bottom = 44, .centerX = 160, .width = 280, .height = 100}),
           M16_COMMENT_JOIN_ACCEPT);
    report(add<Button>({loc("popup_cancel_label"), MainTheme::STYLE_BUTTON_SMALL_DANGER, "reject"},
                       Anchor{.bottom = 44, .centerX = -160, .width = 280, .height = 100}),
           M17_COMMENT_JOIN_REJECT);
    report(add<IndicatorButton>({"i", MainTheme::STYLE_BUTTON_SMALL_NEUTRAL, "requester"},
                                Anchor{.top = 32, .end = 56, .width = 76, .height = 76}),
           M10_COMMENT_JOINT);
}

void LobbyChatItemConfirmSegment::commitData(const ChatMessage& message) {
    // The base call builds the children for the first message, so it has to come before
    // `messageDisplay_` is used.
    LobbyChatItemSegment::commitData(message);
    messageDisplay_->setText(loc("lobby_join_request", {message.other}));
}

} // namespace client
