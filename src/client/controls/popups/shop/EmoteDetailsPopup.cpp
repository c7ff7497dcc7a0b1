/*
 * Shows one emote for sale with its countdown and, if asked for, a price button. The frame and the
 * button are built in initialize, while the emote is added in showElements. The popup buys nothing
 * itself: it announces the choice and leaves the exchange to whoever listens.
 */
#include "client/controls/popups/shop/EmoteDetailsPopup.h"

#include "client/controls/buttons/QorinButton.h"
#include "client/controls/items/EmoteItemRenderer.h"
#include "client/controls/texts/OfferCountdown.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/managers/TimeManager.h"

namespace client {

namespace {

constexpr double BUTTON_WIDTH = 440;

} // namespace

EmoteDetailsPopup::EmoteDetailsPopup(std::shared_ptr<core::ExchangeItem> exchange, bool showButton)
    : exchange_(std::move(exchange)), showButton_(showButton) {
    title = loc(fmt::format("emote_title_{}", exchange_->outcome));
    hasCloseButton = false;
}

void EmoteDetailsPopup::initialize() {
    // Without the button the popup is 180 lower, 640 instead of 820.
    transitionIn = TransitionData::growInto(centeredOnStage(stageWidth() - 240, showButton_ ? 820 : 640));
    transitionIn->transition = Ease::Out;
    SimpleHeaderPopup::initialize();
    setName("emote-details");
    titleDisplay_->setAnchor({.top = 15, .start = padding_});

    // The countdown is shown from the first second on.
    timeManager().once(Event::CHANGE, this, [this] {
        // Added on the next change of the time manager, and listened for once, so that later
        // changes don't stack up further countdowns.
        add<OfferCountdown>(exchange_->expiredAt, Anchor{.top = 12, .end = 20, .width = 300})->iconPosition =
            isRightToLeft() ? HAlign::Left : HAlign::Right;
    });
    if (!showButton_)
        return;

    const int price = exchange_->requirements.firstValue();
    const auto button = add<QorinButton>({.label = QorinButton::getLabel(price), .name = "accept"},
                                         Anchor{.bottom = 56, .centerX = 0, .width = BUTTON_WIDTH, .height = 140});
    button->setIconTexture(QorinButton::getIcon(exchange_->requirements.firstKey(), price),
                           QorinButton::DEFAULT_ICON_SIZE);
    // The item is sent before closing starts, and a second tap sends nothing.
    button->once(Event::TRIGGERED, this, [this] {
        dispatch(Event::SELECT, *exchange_);
        close();
    });
}

void EmoteDetailsPopup::showElements() {
    const auto emote = EmoteItemRenderer::buildEmote();
    // The middle is worked out once from the popup's present size, so a later resize would not
    // move the emote.
    emote->setPosition(width() / 2, height() / 2);
    emote->setScale(1.4);
    emote->play(EmoteItemRenderer::animationOf(exchange_->outcome));
    addChild(emote);
}

} // namespace client
