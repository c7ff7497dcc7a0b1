#pragma once

#include "client/controls/segments/Segment.h"
#include "platform/toolkit/LinearLayout.h"
#include "platform/toolkit/List.h"

namespace client {

class CustomTextInput;
class QorinButton;

/// What every chat is built on: a list that keeps to its newest row, over a button named "chat" that turns into a text
/// input named "chat-input". The rows, and where a text goes, are the subclass's.
///
/// Sends "focusIn" with a `bool` as the input comes and goes, and bubbles "ready" with one as it is locked and
/// released.
class ChatSegment : public Segment {
public:
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr double padding = 16;
    static constexpr double footerSize = 120;

    /// These two are for a page that has been built.
    virtual void enabledChatting(bool value);
    virtual void setButtonsEnabled(bool value);
    bool buttonsEnabled() const { return buttonsEnabled_; }

protected:
    /// Builds the list and the footer. The subclass calls it once its data is there, and then gives `chatList_` its
    /// renderer and its items.
    virtual void showElements();
    /// A square button of the footer.
    Ref<QorinButton> addFooterButton(std::string name, std::string_view icon, Anchor anchor);

    /// `changes` is positive towards older rows.
    virtual void scrollChatList(double changes);
    void scrollToEnd();
    virtual void chatButton_triggeredHandler();
    /// The player has pressed the return key in `chatTextInput_`.
    virtual void sendButton_triggeredHandler() = 0;
    /// Tells the player why, unless the text is empty.
    virtual bool isInvalidMessage(const std::string& message);

    Ref<List> chatList_;
    VerticalLayout* chatLayout_ = nullptr;
    Ref<CustomTextInput> chatTextInput_;
    Ref<QorinButton> chatEnableButton_;
    /// Whether a new row should be scrolled to; off while the player reads older ones.
    bool autoScroll_ = true;

private:
    void chatList_createCompleteHandler();
    void chatList_scrollHandler();

    bool buttonsEnabled_ = true;
    bool chatEnabled_ = false;
    double lastScrollPosition_ = 0;
};

} // namespace client
