#include "client/controls/overlays/rewards/RewardCard.h"

#include "client/controls/indicators/IndicatorCard.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/views/effects/UIParticleSystem.h"
#include "core/Game.h"

namespace client {

namespace {

/// From the card's middle to where the details start from, and to where they stand.
constexpr double DETAILS_FROM = 52;
constexpr double DETAILS_TO = 204;
constexpr double DETAILS_WIDTH = 500;

/// Halfway to white, so that a dark colour can be read on the dark backdrop.
constexpr Color lighten(Color color) {
    return ((color >> 1) & 0x7F7F7F) + 0x808080;
}

} // namespace

RewardCard::RewardCard(int type, int count, Point middle) : type_(type), count_(count), middle_(middle) {}

void RewardCard::setUp() {
    VornsLayout::setUp();
    setName(fmt::format("reward-{}", type_));
    setTouchable(false);
    setVisible(false);
    details_ = add<LayoutGroup>();
    card_ = add<CardView>({.type = type_, .quantity = count_}, Anchor{.width = WIDTH, .height = HEIGHT});
    card_->setAvailablity(core::CardTypes::AVAILABLITY_EXISTS);
    card_->setPivot(WIDTH / 2, HEIGHT / 2);
    card_->setIncludeInLayout(false);
    card_->setPosition(middle_);
}

void RewardCard::present() {
    setVisible(true);
    const bool isCard = core::ResourceType::isCard(type_);
    const int rarity = card_->rarity();

    const auto title = details_->add<ShadowLabel>(
        {.text = loc(fmt::format("{}_title_{}", isCard ? "card" : "resource", type_)), .fontSize = 1.4});
    title->setScale(std::min(1.0, DETAILS_WIDTH / title->textSize().width));
    slideIn(*title, rarity > 0 ? -178 : -54, 0s);
    if (isCard)
        addCountBar();
    if (rarity <= 0)
        return;

    slideIn(*details_->add<ShadowLabel>({.text = loc(fmt::format("card_rarity_{}", rarity)),
                                         .color = lighten(core::CardTypes::getRarityColor(rarity)),
                                         .fontSize = 0.9}),
            -62, 0.2s);
    addSparkles();
}

void RewardCard::layDown(const Rect& cell) {
    setVisible(true);
    details_->dispose();
    if (sparkles_)
        sparkles_->dispose();
    tween(*card_, 0.5s, Ease::OutBack).moveTo(cell.center()).to(Prop::scale, cell.width / WIDTH);
}

void RewardCard::leave(Seconds delay) {
    tween(*this, 0.4s, Ease::InBack).delay(delay).to(Prop::y, -300).to(Prop::alpha, 0);
}

void RewardCard::slideIn(Control& detail, double offsetY, Seconds delay) {
    detail.setIncludeInLayout(false);
    detail.setPosition(middle_ + Point{DETAILS_FROM, offsetY});
    tween(detail, 0.3s, Ease::OutBack)
        .delay(delay)
        .from(Prop::alpha, 0)
        .to(Prop::alpha, 1)
        .to(Prop::x, middle_.x + DETAILS_TO);
}

void RewardCard::addCountBar() {
    const auto holder = details_->add<LayoutGroup>();
    const auto bar =
        holder->add<IndicatorCard>(TextDirection::Ltr, type_, false, Anchor{.left = 40, .width = 340, .height = 84});
    const int total = player().getResource(type_);
    bar->setData(0, total - count_, Indicator::UNLIMITED);
    slideIn(*holder, 76, 0.1s);
    bar->after(0.4s, [bar = bar.get(), total] { bar->setData(0, total, Indicator::UNLIMITED, 1s); });
}

void RewardCard::addSparkles() {
    const bool rarest = card_->rarity() > 1;
    const auto sparkles = add<UIParticleSystem>("kira", 1);
    sparkles_ = sparkles;
    sparkles->setName("kira");
    sparkles->setPosition(middle_);
    sparkles->config.startSize *= 4;
    sparkles->config.capacity = rarest ? 200 : 80;
    sparkles->config.speed = rarest ? 180 : 30;
    sparkles->config.startColor = rarest ? ParticleColor{1, 0, 0.8, 0.9} : ParticleColor{1, 0.5, 0, 0.5};
}

} // namespace client
