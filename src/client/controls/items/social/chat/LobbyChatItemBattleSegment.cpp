/*
 * Shows a friendly battle by its state, as a message and, where there is something to do, a
 * button. textsOf() chooses both texts, and commitData() derives the button's visibility and the
 * message's width from whether there is an action.
 */
#include "client/controls/items/social/chat/LobbyChatItemBattleSegment.h"

#include "client/controls/texts/ShadowLabel.h"
#include "client/models/vo/ChatMessage.h"
#include "client/themes/MainTheme.h"

namespace client {

namespace {

struct BattleTexts {
    std::string message;
    std::string action;
};

BattleTexts textsOf(const ChatMessage& battle, bool itsMe) {
    const std::string& sender = battle.sender;
    const std::string& other = battle.other;
    switch (battle.battleState) {
    // Whoever asked for the battle is offered to cancel it, and the others to accept it.
    case ChatMessage::REQUESTED:
        return {loc(itsMe ? "lobby_battle_me" : "lobby_battle_request", {sender}),
                loc(itsMe ? "popup_cancel_label" : "lobby_battle_accept")};
    case ChatMessage::RUNNING: return {loc("lobby_battle_in", {sender, other}), loc("lobby_battle_spectate")};
    // The action is left empty, which is the sign for no button.
    case ChatMessage::ENDED: return {loc("lobby_battle_ended", {sender, other})};
    default: return {};
    }
}

} // namespace

void LobbyChatItemBattleSegment::init() {
    LobbyChatItemSegment::init();
    setHeight(220);
    backgroundFactory();
    messageDisplay_ = add<ShadowLabel>({.align = TextAlign::Center, .wordWrap = true});
    actionButton_ = add<Button>({.styleName = MainTheme::STYLE_BUTTON_SMALL_DANGER, .name = "battle-action"},
                                Anchor{.end = 64, .centerY = -6, .width = 250, .height = 110});
}

void LobbyChatItemBattleSegment::commitData(const ChatMessage& message) {
    LobbyChatItemSegment::commitData(message);
    const BattleTexts texts = textsOf(message, itsMe_);
    actionButton_->setLabel(texts.action);
    actionButton_->setVisible(!texts.action.empty());
    // A withdrawn battle is about to leave the list, and says what it said before until then.
    if (message.battleState <= ChatMessage::ENDED)
        messageDisplay_->setText(texts.message);
    // Beside a button the message ends at 340: the button's margin of 64, its width of 250 and a
    // gap of 26.
    messageDisplay_->setAnchor({.start = 64, .end = texts.action.empty() ? 64 : 340, .centerY = -6});
}

} // namespace client
