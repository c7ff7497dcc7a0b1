/*
 * Runs the parts that chats share: a list that follows its newest row and a footer that swaps a
 * button for a text input. `showElements()` makes them all, so the other methods need it to have
 * run. Scrolling sets `autoScroll_`, which decides whether a resized list jumps back to its end.
 * Opening and locking the input both go through methods that ignore a repeated value, so listeners
 * hear of real changes.
 */
#include "client/controls/segments/social/ChatSegment.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/buttons/QorinButton.h"
#include "client/controls/texts/CustomTextInput.h"
#include "client/controls/texts/RTLLabel.h"
#include "client/models/AppModel.h"
#include "client/themes/MainTheme.h"
#include "core/utils/ChatText.h"

#include <algorithm>
#include <utility>

namespace client {

namespace {

constexpr int MAX_CHARS = 160;
constexpr int MAX_LINES = 3;
/// A longer move towards older rows, in one frame, is the player's wish to stay there.
constexpr double DELIBERATE_MOVE = 10;

/// Every break that the text layout makes counts, "\r\n" as one.
bool hasAllowedLines(std::string_view text) {
    return core::ChatText::countLines(text) <= MAX_LINES;
}

} // namespace

void ChatSegment::showElements() {
    chatList_ = add<List>(Anchor::fill());
    chatList_->setName("messages");
    // The bottom padding is 120 + 32 = 152. The footer takes up 120 + 16 = 136 of it, so the
    // newest row ends 16 above the footer.
    chatLayout_ = &chatList_->setLayout<VerticalLayout>({.gap = 2 * padding,
                                                         .padding = {.top = 32, .bottom = footerSize + 2 * padding},
                                                         .hAlign = HAlign::Justify,
                                                         .vAlign = VAlign::Bottom});
    chatList_->setScrollBarVisible(false);
    chatList_->once(Event::CREATION_COMPLETE, this, &ChatSegment::chatList_createCompleteHandler);

    chatTextInput_ =
        add<CustomTextInput>({.name = "chat-input", .textAlign = appModel().align, .maxChars = MAX_CHARS},
                             Anchor{.bottom = padding, .left = padding, .right = padding, .height = footerSize});
    chatTextInput_->setVisible(false);
    chatTextInput_->on(TextInput::ENTER, this, &ChatSegment::sendButton_triggeredHandler);
    // Closing clears the focus as well; should that report another loss of focus, the later call
    // finds the chat closed and does nothing.
    chatTextInput_->on(TextInput::FOCUS_OUT, this, [this] { after(100ms, [this] { enabledChatting(false); }); });

    chatEnableButton_ = addFooterButton("chat", "socials/icon-text", {.right = padding});
    chatEnableButton_->on(Event::TRIGGERED, this, &ChatSegment::chatButton_triggeredHandler);
}

Ref<QorinButton> ChatSegment::addFooterButton(std::string name, std::string_view icon, Anchor anchor) {
    anchor.bottom = padding;
    anchor.width = anchor.height = footerSize;
    auto button =
        add<QorinButton>({.styleName = MainTheme::STYLE_BUTTON_SMALL_NEUTRAL, .name = std::move(name)}, anchor);
    button->setIconTexture(getTexture(icon));
    return button;
}

void ChatSegment::chatList_createCompleteHandler() {
    scrollToEnd();
    chatList_->on(Event::RESIZE, this, [this] {
        if (autoScroll_)
            scrollToEnd();
    });
    // Scrolling is not watched during the first second, so the list can settle without switching
    // `autoScroll_` off. The position is taken just before listening starts, to give the first
    // difference a true base.
    after(1s, [this] {
        lastScrollPosition_ = std::max(0.0, chatList_->scrollPosition());
        chatList_->on(Event::SCROLL, this, &ChatSegment::chatList_scrollHandler);
    });
}

void ChatSegment::chatList_scrollHandler() {
    const double position = std::max(0.0, chatList_->scrollPosition());
    // Old minus new: a move from 500 to 480 gives 20, which passes `DELIBERATE_MOVE` and stops the
    // following, while 500 to 495 gives 5 and does not.
    scrollChatList(std::exchange(lastScrollPosition_, position) - position);
}

void ChatSegment::scrollChatList(double changes) {
    // The list also moves back when it loses a row or springs back from its end; it is then still at the newest row.
    if (chatList_->scrollPosition() >= chatList_->maxScrollPosition())
        autoScroll_ = true;
    else if (changes > DELIBERATE_MOVE)
        autoScroll_ = false;
}

void ChatSegment::scrollToEnd() {
    chatList_->scrollToEnd();
    autoScroll_ = true;
}

void ChatSegment::chatButton_triggeredHandler() {
    enabledChatting(true);
    scrollToEnd();
}

void ChatSegment::enabledChatting(bool value) {
    if (std::exchange(chatEnabled_, value) == value)
        return;
    chatEnableButton_->setVisible(!value);
    // The input is shown before it is given the focus.
    chatTextInput_->setVisible(value);
    if (value)
        chatTextInput_->setFocus();
    else
        chatTextInput_->clearFocus();
    dispatch(FOCUS_IN, value);
}

void ChatSegment::setButtonsEnabled(bool value) {
    if (std::exchange(buttonsEnabled_, value) == value)
        return;
    chatTextInput_->setEnabled(value);
    chatEnableButton_->setEnabled(value);
    chatList_->setScrollEnabled(value);
    bubble(Event::READY, value);
}

// True means that the text must not be sent. Three lines pass; a fourth clears the input and logs
// a notice.
bool ChatSegment::isInvalidMessage(const std::string& message) {
    if (hasAllowedLines(message))
        return message.empty();
    chatTextInput_->setText("");
    navigator().addLog(loc("lobby_message_unauthorized"));
    return true;
}

} // namespace client
