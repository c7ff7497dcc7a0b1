/*
 * Shows one reward as a card with its details beside it, then moves it into a grid and at last off
 * the stage. `setUp` builds the card hidden, and `present`, `layDown` and `leave` follow in that
 * order, though `layDown` may come without `present` when a tap is quicker than the animation. The
 * details share one group, so that they can be dropped together.
 */
#include "client/controls/overlays/rewards/RewardCard.h"

#include "client/controls/indicators/IndicatorCard.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/views/effects/UIParticleSystem.h"
#include "core/Game.h"

namespace client {

namespace {

/// Where the details start from, and where the title and the others come to stand.
constexpr double DETAILS_FROM = 400;
constexpr double TITLE_TO = 552;
constexpr double DETAILS_TO = 550;
constexpr double LABEL_WIDTH = 600;

/// From the card's middle to the top of each detail.
double titleOffset(bool isCard, int rarity) {
    // A card of rarity 0 has no rarity line, so its title stands lower, at -30. A resource has no
    // count bar either, and its title goes down to 100.
    if (rarity > 0)
        return -RewardCard::TITLE_ABOVE;
    return isCard ? -30 : 100;
}
constexpr double RARITY_OFFSET = -82;
constexpr double COUNT_BAR_OFFSET = 96;

} // namespace

RewardCard::RewardCard(int type, int count, Point middle) : type_(type), count_(count), middle_(middle) {}

void RewardCard::setUp() {
    VornsLayout::setUp();
    setName(fmt::format("reward-{}", type_));
    setTouchable(false);
    setVisible(false);
    // The group is added before the card and so lies under it. With the card centred at 348, as
    // `OpenBookOverlay` does, its right edge is at 512: the details start behind it at 400 and
    // come out to about 550.
    details_ = add<LayoutGroup>();
    card_ = add<CardView>({.type = type_, .quantity = count_}, Anchor{.width = WIDTH, .height = HEIGHT});
    card_->setAvailablity(core::CardTypes::AVAILABLITY_EXISTS);
    // With the pivot in the middle, the position is the card's centre and scaling leaves that
    // centre in place, which `layDown` and `leave` count on.
    card_->setPivot(WIDTH / 2, HEIGHT / 2);
    card_->setIncludeInLayout(false);
    card_->setPosition(middle_);
}

void RewardCard::present() {
    setVisible(true);
    const bool isCard = core::ResourceType::isCard(type_);
    const int rarity = card_->rarity();

    const auto title =
        details_->add<ShadowLabel>({.text = loc(fmt::format("{}_title_{}", isCard ? "card" : "resource", type_)),
                                    .align = TextAlign::Left,
                                    .fontSize = 1.4});
    title->setWidth(LABEL_WIDTH);
    slideIn(*title, titleOffset(isCard, rarity), TITLE_TO, 0s);
    if (isCard && rarity > 0) {
        const auto rarityLine = details_->add<ShadowLabel>({.text = loc(fmt::format("card_rarity_{}", rarity)),
                                                            .color = core::CardTypes::getRarityColor(rarity),
                                                            .align = TextAlign::Left,
                                                            .fontSize = 0.9});
        rarityLine->setWidth(LABEL_WIDTH);
        slideIn(*rarityLine, RARITY_OFFSET, DETAILS_TO, 0.2s);
    }
    if (isCard)
        addCountBar();
    if (rarity > 0)
        addSparkles();
}

void RewardCard::layDown(const Rect& cell) {
    // A tap may come before `present`, and without this the card would take its place in the grid
    // unseen.
    setVisible(true);
    details_->dispose();
    if (sparkles_)
        sparkles_->dispose();
    // A cell 253 wide gives a scale of 253 / 328, or about 0.77. The height fits as well, since
    // cell and card have the same proportions.
    tween(*card_, 0.5s, Ease::OutBack).moveTo(cell.center()).to(Prop::scale, cell.width / WIDTH);
}

void RewardCard::leave(Seconds delay) {
    // The card turns about its middle, so its top reaches 0 with the middle half its shown height below.
    const double top = card_->scaleY() * HEIGHT / 2;
    tween(*card_, 0.4s, Ease::InBack).delay(delay).to(Prop::y, top).to(Prop::alpha, 0);
}

void RewardCard::slideIn(Control& detail, double offsetY, double toX, Seconds delay) {
    // The position is tweened by hand, so the layout must not place the detail.
    detail.setIncludeInLayout(false);
    detail.setPosition(DETAILS_FROM, middle_.y + offsetY);
    detail.setAlpha(0);
    tween(detail, 0.3s, Ease::OutBack).delay(delay).to(Prop::alpha, 1).to(Prop::x, toX);
}

void RewardCard::addCountBar() {
    const auto bar = details_->add<IndicatorCard>(TextDirection::Ltr, type_, false);
    bar->setSize(340, 84);
    // The player's total already includes this reward. With 30 owned after winning 5, the bar
    // starts at 25 and then runs up to 30.
    const int total = player().getResource(type_);
    bar->setData(0, total - count_, Indicator::UNLIMITED);
    slideIn(*bar, COUNT_BAR_OFFSET, DETAILS_TO, 0.1s);
    // The bar has slid in by then, after 0.1 s of delay and 0.3 s of movement. The callback takes
    // a plain pointer, so the bar's own timer does not keep the bar alive.
    bar->after(0.4s, [bar = bar.get(), total] { bar->setData(0, total, Indicator::UNLIMITED, 1s); });
}

void RewardCard::addSparkles() {
    // `present` calls this for a rarity above 0 only, so the lesser shower is that of rarity 1.
    const bool rarest = card_->rarity() > 1;
    const auto sparkles = add<UIParticleSystem>("kira", 1);
    // `layDown` needs the particles again to dispose of them, and finds this null when the card
    // had none.
    sparkles_ = sparkles;
    sparkles->setName("kira");
    sparkles->setPosition(middle_);
    sparkles->config.startSize *= 4;
    sparkles->config.capacity = rarest ? 200 : 80;
    sparkles->config.speed = rarest ? 180 : 30;
    sparkles->config.startColor = rarest ? ParticleColor{1, 0, 0.8, 0.9} : ParticleColor{1, 0.5, 0, 0.5};
}

} // namespace client
