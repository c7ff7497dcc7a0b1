/*
 * Offers a video in return for tickets and reports the player's choice as an event. The content is
 * built and measured first, since its height decides where the opening transition ends, and it is
 * attached after the base has been set up. Accepting sends "select" and then closes the popup;
 * showing the video is left to whoever listens.
 */
#include "client/controls/popups/shop/AdConfirmPopup.h"

#include "client/controls/buttons/CloseButton.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/themes/MainTheme.h"
#include "core/Game.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/LinearLayout.h"

namespace client {

void AdConfirmPopup::initialize() {
    const auto content = makeContent();
    const Size stage{stageWidth(), stageHeight()};
    content->setWidth(0.8 * stage.width);
    // Only the width is given, so the layout has to run now for height() to hold the wrapped texts
    // and the pictures. On a stage 1000 wide the content is 800 wide and starts at 100, leaving
    // 100 on either side.
    content->validate();
    transitionIn = {.sourceBound = {0.1 * stage.width, 0.35 * stage.height, 0.75 * stage.width, 0.3 * stage.height},
                    .destinationBound = {0.1 * stage.width, 0.3 * stage.height, content->width(), content->height()}};
    SimplePopup::initialize();
    setName("ad-confirm");
    content->setAnchor(Anchor::center());
    addChild(content);

    // Its listeners hear "close" from the button and again from the closing.
    add<CloseButton>(CloseButton::CORNER)->once(Event::TRIGGERED, this, [this] {
        dispatch(Event::CLOSE);
        close();
    });
}

Ref<LayoutGroup> AdConfirmPopup::makeContent() {
    const core::ExchangeItem& ticket = exchanger().items.at(core::ExchangeType::C71_TICKET);
    const auto content = make<LayoutGroup>();
    content->setLayout<VerticalLayout>(
        {.gap = 24, .padding = Insets::all(48), .hAlign = HAlign::Justify, .vAlign = VAlign::Bottom});

    RTLLabel::Options text{.text = loc("popup_ad_title"),
                           .align = TextAlign::Center,
                           .wordWrap = true,
                           .lastAlign = TextAlign::Center,
                           .fontSize = 1.2};
    content->add<ShadowLabel>(text);
    // The item's outcome is the key into its own outcomes, which gives the number of tickets named
    // in the text. The options are reused from the title, so centring and wrapping carry over and
    // only what differs is set.
    text.text = loc("popup_ad_message", {ticket.outcomes.get(ticket.outcome)});
    text.color = 0x000000;
    text.fontSize = 0.8;
    content->add<RTLLabel>(text);

    const auto pictures = content->add<LayoutGroup>();
    pictures->setBackgroundSkin(makeSkin(MainTheme::roundMediumSkin(), MainTheme::ROUND_MEDIUM_SCALE9_GRID));
    pictures->setLayout<HorizontalLayout>(
        {.gap = 20, .padding = Insets::all(40), .hAlign = HAlign::Center, .vAlign = VAlign::Middle});
    pictures->add<ImageLoader>(getTexture("shop/video"));
    const auto playback = pictures->add<LayoutGroup>();
    // The padding adds to the row's gap, so this picture stands 20 + 36 = 56 from the video's.
    playback->setLayout<HorizontalLayout>({.padding = {.left = 36}});
    playback->add<ImageLoader>(getTexture("shop/playback"));
    pictures->add<ImageLoader>(getTexture("shop/currency-71"));

    const auto accept = content->add<Button>({loc("popup_ad_accept"), MainTheme::STYLE_BUTTON_SMALL_NORMAL, "accept"});
    accept->setPadding(Insets::all(24));
    // Heard once, so that a second tap while the popup is closing sends no second "select".
    accept->once(Event::TRIGGERED, this, [this] {
        dispatch(Event::SELECT);
        close();
    });
    return content;
}

} // namespace client
