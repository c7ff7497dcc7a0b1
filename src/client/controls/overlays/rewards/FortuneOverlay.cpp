/*
 * Turns a ring of books, then bursts it and leaves one book of the given type to be tapped.
 * `initialize` sets three things going side by side: `turnWheel` on each frame, the flicker of the
 * shadow, and `spin`, whose end calls `stopWheel`. The tap and the outcomes may come in either
 * order: `handOver` runs after both and acts only when both are there.
 */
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
constexpr int FIRST_BOOK_INDEX = 2;

} // namespace

void FortuneOverlay::abandon() {
    // A book overlay that a tap has opened waits for the same outcomes, so it has to be given up
    // too.
    if (bookOverlay_)
        bookOverlay_->abandon();
    EarnOverlay::abandon();
}

void FortuneOverlay::initialize() {
    EarnOverlay::initialize();
    setName("fortune");
    for (int place = 0; place < BOOKS_ON_WHEEL; ++place) {
        const auto book = OpenBookOverlay::buildBook(core::ExchangeType::BOOK_51_METAL + place, 2);
        addChild(book);
        // The six books start 60 degrees apart. Each keeps its first scale as a factor, because
        // `turnWheel` overwrites the scale on the display.
        spinners_.push_back({book, 2 * std::numbers::pi * place / BOOKS_ON_WHEEL, book->scaleX()});
    }
    turning_ = everyFrame([this](double) { turnWheel(); });

    shadow_ = add<ImageLoader>({.source = getTexture("radial-gradient-shadow"),
                                .scale9Grid = Rect{2, 2, 12, 12},
                                .alpha = 0,
                                .touchable = false},
                               Anchor::fill());
    turnWheel();
    flicker(1s, false);
    spin();
}

void FortuneOverlay::spin() {
    // Everything is timed back from this one end: the sound comes 2 s before it, and the wheel
    // draws in during the last second.
    const Seconds time = 3.5s + base::Random::shared().real() * 2s;
    after(time - 2s, [] { playSound("book-appear"); });
    tween(*this, time, Ease::In).value(delta_, TOP_SPEED, [this](double speed) { delta_ = speed; }).onComplete([this] {
        stopWheel();
    });

    const auto setRadius = [this](double radius) { fortuneHeight_ = radius; };
    const double narrow = fortuneHeight_;
    tween(*this, 3s, Ease::OutBack).value(narrow, WIDEST_RADIUS, setRadius);
    // `fortuneHeight_` is read when the last second starts, not now, so the wheel draws in from
    // the radius it then has. `narrow` was copied before the widening began.
    after(time - 1s, [=, this] { tween(*this, 1s, Ease::In).value(fortuneHeight_, narrow, setRadius); });
}

/// Nearer books are drawn over farther ones: in order of depth they take the children's places from 2 on, which
/// leaves the shadow under them, just above the backdrop.
void FortuneOverlay::turnWheel() {
    for (Spinner& spinner : spinners_) {
        spinner.angle -= delta_;
        // The depth runs from 0.1 at the back, where the sine is -1, to 1 at the front, and serves
        // as the scale too. A book at the side, with a sine of 0, gets 0.55. Those at 0.3 or less,
        // with a sine below about -0.56, are hidden.
        spinner.order = 0.1 + (std::sin(spinner.angle) + 1) * 0.45;
        spinner.display->setVisible(spinner.order > 0.3);
        spinner.display->setPosition(stageWidth() / 2, height() / 2 + fortuneHeight_ * std::cos(spinner.angle));
        spinner.display->setScale(spinner.order * spinner.scaleFactor);
    }
    std::ranges::sort(spinners_, {}, &Spinner::order);
    int index = FIRST_BOOK_INDEX;
    for (const Spinner& spinner : spinners_)
        addChildAt(spinner.display, index++);
}

// Each run ends by starting its opposite without a delay. A light one goes to an alpha of 0.1, a
// dark one to 0.1 plus a random part of 0.7.
void FortuneOverlay::flicker(Seconds delay, bool dark) {
    base::Random& random = base::Random::shared();
    const Seconds time = 0.1s + random.real() * 1s;
    tween(*shadow_, time).delay(delay).to(Prop::alpha, 0.1 + random.real() * (dark ? 0.7 : 0)).onComplete([=, this] {
        flicker(0s, !dark);
    });
}

void FortuneOverlay::stopWheel() {
    turning_.cancel();
    for (const Spinner& spinner : spinners_)
        spinner.display->dispose();
    spinners_.clear();
    // The flicker renews itself whenever its tween completes, so the tween has to be stopped along
    // with the shadow.
    shadow_->stopTweens();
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
    // A second tap before this overlay has closed opens no second book.
    if (bookOverlay_)
        return;
    bookOverlay_ = make<OpenBookOverlay>(type);
    navigator().addOverlay(bookOverlay_);
    handOver();
}

void FortuneOverlay::handOver() {
    if (!bookOverlay_ || !outcomes())
        return;
    // This initializes the book's overlay at once, so it shares the `Hush` before this one closes,
    // and the screen and the music do not come back between the two.
    bookOverlay_->setOutcomes(*outcomes());
    after(500ms, [this] { close(); });
}

} // namespace client
