/*
 * Builds a message above a row of two buttons, and sizes the default box from the measured message
 * before the base class opens it. Each button sends its event and then closes the popup.
 * Subclasses reuse the parts after this `initialize` has made them, or override the button
 * handlers.
 */
#include "client/controls/popups/ConfirmPopup.h"

#include "client/themes/MainTheme.h"
#include "platform/toolkit/LinearLayout.h"

namespace client {
namespace {

/// Below the message: the row of buttons and its margin.
constexpr double FOOTER = 180;

} // namespace

// Only an absent label is replaced by the usual one; an empty string that was given is kept.
ConfirmPopup::ConfirmPopup(std::string message, std::optional<std::string> acceptLabel,
                           std::optional<std::string> declineLabel)
    : message(std::move(message)), acceptLabel(acceptLabel ? *acceptLabel : loc("popup_accept_label")),
      declineLabel(declineLabel ? *declineLabel : loc("popup_decline_label")),
      acceptStyle(MainTheme::STYLE_BUTTON_SMALL_NEUTRAL), declineStyle(MainTheme::STYLE_BUTTON_SMALL_DANGER) {}

void ConfirmPopup::initialize() {
    // Made before the base class runs because its height decides the box. It joins the popup
    // further down, once the background is in place.
    messageDisplay_ = make<RTLLabel>(RTLLabel::Options{
        .text = message, .color = 0, .align = TextAlign::Center, .wordWrap = true, .lastAlign = TextAlign::Center});
    if (!transitionIn) {
        // The usual box, made higher only for a message that would run over the buttons.
        const double width = stageWidth() - 240;
        messageDisplay_->setWidth(width - 2 * padding_);
        // A text 300 high needs 300 + 36 + 180 = 516 and raises the box; up to 184 the usual 400
        // is enough.
        const double needed = messageDisplay_->textSize().height + padding_ + FOOTER;
        transitionIn = TransitionData::growInto(centeredOnStage(width, std::max(400.0, needed)));
    }
    SimplePopup::initialize();

    container_ = add<LayoutGroup>(Anchor{.top = padding_, .bottom = FOOTER, .left = padding_, .right = padding_});
    container_->setLayout<VerticalLayout>({.gap = padding_, .hAlign = HAlign::Justify, .vAlign = VAlign::Middle});
    container_->addChild(messageDisplay_);

    // The margin of 60 and the height of 120 add up to FOOTER, so the row ends where the message
    // column begins.
    buttonContainer_ = add<LayoutGroup>(Anchor{.bottom = 60, .centerX = 0, .height = 120});
    buttonContainer_->setLayout<HorizontalLayout>({.gap = padding_, .vAlign = VAlign::Justify});
    declineButton_ = buttonContainer_->add<Button>({declineLabel, declineStyle, "decline"}, Anchor{.width = 300});
    acceptButton_ = buttonContainer_->add<QorinButton>({acceptLabel, acceptStyle, "accept"}, Anchor{.width = 300});

    // Both handlers are virtual, so these pointers reach a subclass's override.
    declineButton_->on(Event::TRIGGERED, this, &ConfirmPopup::decline_triggeredHandler);
    acceptButton_->on(Event::TRIGGERED, this, &ConfirmPopup::acceptButton_triggeredHandler);
}

void ConfirmPopup::acceptButton_triggeredHandler() {
    dispatch(Event::SELECT);
    close();
}

void ConfirmPopup::decline_triggeredHandler() {
    dispatch(Event::CANCEL);
    close();
}

} // namespace client
