#include "client/controls/buttons/home/RoadRewardButton.h"

#include "base/Random.h"
#include "client/controls/CardView.h"
#include "client/controls/items/dashboard/ChallengeIndexItemRenderer.h"
#include "client/controls/popups/shop/BundleDetailsPopup.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/themes/MainTheme.h"
#include "client/utils/ResourceTexts.h"
#include "core/constants/ResourceType.h"

#include <numbers>

namespace client {
namespace {

using namespace core::ResourceType;

constexpr double PICTURE_HEIGHT = 240;
constexpr double CARD_WIDTH = PICTURE_HEIGHT / CardView::VERICAL_SCALE;
constexpr double IMAGE_WIDTH = 216;
/// The picture starts 430 from the button's left.
constexpr Point pictureCenter(bool card) {
    return {430 + (card ? CARD_WIDTH : IMAGE_WIDTH) / 2, 0.43 * RoadRewardButton::HEIGHT};
}

std::string captionOf(const core::TrophyReward& reward) {
    if (isBook(reward.key))
        return loc(fmt::format("exchange_title_{}", reward.key));
    if (isCard(reward.key))
        return loc("new_card_label");
    return loc("count_mid", {reward.value, resourceTitle(reward.key)});
}

} // namespace

void RoadRewardButton::initialize() {
    SimpleLayoutButton::initialize();
    setName(fmt::format("reward-{}", reward_.step));
    setSize(WIDTH, HEIGHT);
    setPivot(WIDTH / 2, HEIGHT / 2);

    const bool claimed = reward_.reached() && !reward_.collectible();
    const int look = reward_.collectible() ? 10 : claimed ? 1 : 0;
    setBackgroundSkin(
        makeSkin(getTexture(fmt::format("events/index-bg-{}-up", look)), ChallengeIndexItemRenderer::BG_SCALE_GRID));
    addPicture();
    add<ShadowLabel>({.text = captionOf(reward_), .align = TextAlign::Center, .wordWrap = true, .fontSize = 0.85},
                     Anchor{.left = 30, .centerY = pictureCenter(false).y - HEIGHT / 2, .width = 360});
    if (claimed)
        add<ImageLoader>({.source = MainTheme::pickerListItemSelectedIconTexture(), .color = 0x1BFD06},
                         Anchor{.bottom = 70, .left = 30})
            ->setName("claimed");

    if (reward_.collectible()) {
        // One attempt for each build of the row: a refused claim leaves the button deaf.
        once(Event::TRIGGERED, this, [this] { dispatch(Event::SELECT); });
        pulse();
    }
}

void RoadRewardButton::addPicture() {
    const bool card = isCard(reward_.key);
    const Point center = pictureCenter(card);
    const auto shine = add<Image>(getTexture("shop/shine-under-item"));
    shine->alignPivot();
    shine->setSize(card ? 288 : 216, card ? 288 : 216);
    shine->setPosition(center);
    shine->setColor(0xFFFFCC);
    shine->setAlpha(0.8);
    tween(*shine, 14s).to(Prop::rotation, 2 * std::numbers::pi).repeat(40);

    const Anchor box{.centerX = center.x - WIDTH / 2,
                     .centerY = center.y - HEIGHT / 2,
                     .width = card ? CARD_WIDTH : IMAGE_WIDTH,
                     .height = PICTURE_HEIGHT};
    if (card)
        add<CardView>({.type = reward_.key}, box)->setAvailablity(core::CardTypes::AVAILABLITY_EXISTS);
    else
        add<ImageLoader>(getTexture(BundleDetailsPopup::getTexturURL(reward_.key)), box);
}

void RoadRewardButton::pulse() {
    after(Seconds(base::Random::shared().real(1, 2)), [this] {
        tween(*this, 0.8s, Ease::OutBack).from(Prop::scale, 1.1).to(Prop::scale, 1).onComplete([this] { pulse(); });
    });
}

} // namespace client
