#include "client/controls/overlays/rewards/FortuneOverlay.h"

#include "base/Random.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/overlays/rewards/OpenBookOverlay.h"
#include "client/views/effects/UIParticleSystem.h"
#include "core/constants/ExchangeType.h"
#include "platform/toolkit/ImageLoader.h"

#include <algorithm>
#include <numbers>

namespace client {

namespace {

constexpr int BOOKS_ON_WHEEL = 6;
constexpr double TOP_SPEED = 0.25;
constexpr double WIDEST_RADIUS = 720;

} // namespace

void FortuneOverlay::abandon() {
    if (bookOverlay_)
        bookOverlay_->abandon();
    EarnOverlay::abandon();
}

void FortuneOverlay::initialize() {
    EarnOverlay::initialize();
    setName("fortune");
    wheel_ = add<Sprite>();
    for (int place = 0; place < BOOKS_ON_WHEEL; ++place) {
        const auto book = OpenBookOverlay::buildBook(core::ExchangeType::BOOK_51_METAL + place, 2);
        spinners_.push_back({book, 2 * std::numbers::pi * place / BOOKS_ON_WHEEL, book->scaleX()});
    }
    turnWheel();
    wheel_->everyFrame([this](double) { turnWheel(); });

    shadow_ = add<ImageLoader>({.source = getTexture("radial-gradient-shadow"),
                                .scale9Grid = Rect{2, 2, 12, 12},
                                .alpha = 0,
                                .touchable = false},
                               Anchor::fill());
    flicker(1s, false);
    spin();
}

void FortuneOverlay::spin() {
    const Seconds time = 3.5s + base::Random::shared().real() * 2s;
    after(time - 2s, [] { playSound("book-appear"); });
    tween(*wheel_, time, Ease::In)
        .value(delta_, TOP_SPEED, [this](double speed) { delta_ = speed; })
        .onComplete([this] { stopWheel(); });

    const auto setRadius = [this](double radius) { fortuneHeight_ = radius; };
    const double narrow = fortuneHeight_;
    tween(*wheel_, 3s, Ease::OutBack).value(narrow, WIDEST_RADIUS, setRadius);
    after(time - 1s, [=, this] { tween(*wheel_, 1s, Ease::In).value(fortuneHeight_, narrow, setRadius); });
}

void FortuneOverlay::turnWheel() {
    for (Spinner& spinner : spinners_) {
        spinner.angle -= delta_;
        spinner.order = 0.1 + (std::sin(spinner.angle) + 1) * 0.45;
        spinner.display->setVisible(spinner.order > 0.3);
        spinner.display->setPosition(stageWidth() / 2, height() / 2 + fortuneHeight_ * std::cos(spinner.angle));
        spinner.display->setScale(spinner.order * spinner.scaleFactor);
    }
    std::ranges::sort(spinners_, {}, &Spinner::order);
    for (const Spinner& spinner : spinners_)
        wheel_->addChild(spinner.display);
}

void FortuneOverlay::flicker(Seconds delay, bool dark) {
    base::Random& random = base::Random::shared();
    const Seconds time = 0.1s + random.real() * 1s;
    tween(*shadow_, time).delay(delay).to(Prop::alpha, 0.1 + random.real() * (dark ? 0.7 : 0)).onComplete([=, this] {
        flicker(0s, !dark);
    });
}

void FortuneOverlay::stopWheel() {
    spinners_.clear();
    wheel_->dispose();
    shadow_->dispose();

    const auto prize = add<Sprite>();
    prize->setTouchable(false);
    prize->setPosition(stageWidth() / 2, height() / 2);
    prize->add<UIParticleSystem>("explode", 1)->config.startSize *= 4;
    const auto popUp = [&](const Ref<Armature>& armature, double scale) {
        prize->addChild(armature);
        tween(*armature, 0.3s, Ease::OutBack).from(Prop::scale, 0.1).to(Prop::scale, scale);
    };
    const auto shine = OpenBookOverlay::factory().buildArmatureDisplay("shine");
    shine->play("rotate", 10);
    popUp(shine, 4);
    popUp(OpenBookOverlay::buildBook(type, 1), 2.5);
    addTapArea([this] { openBook(); });
}

void FortuneOverlay::openBook() {
    if (bookOverlay_)
        return;
    bookOverlay_ = make<OpenBookOverlay>(type);
    navigator().addOverlay(bookOverlay_);
    handOver();
}

void FortuneOverlay::handOver() {
    if (!bookOverlay_ || !outcomes())
        return;
    bookOverlay_->setOutcomes(*outcomes());
    after(500ms, [this] { close(); });
}

} // namespace client
