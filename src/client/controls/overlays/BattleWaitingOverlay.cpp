/*
 * Covers the stage with a poster, a waiting text and, by option, a cancel button and a tip. After
 * its first second it stays up until `disappear()` is called, from outside or after a confirmed
 * cancel. Cancelling goes from the button to the server and, once the reply comes, back to the
 * root screen. `withdrawCancel()` breaks that chain by dropping the reply.
 */
#include "client/controls/overlays/BattleWaitingOverlay.h"

#include "base/Random.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/themes/MainTheme.h"
#include "core/Player.h"
#include "platform/toolkit/Button.h"

#include <utility>

namespace client {
namespace {

constexpr Color SKY_COLOR = 0xBBD0FF;
constexpr Color GROUND_COLOR = 0x1D2B42;
constexpr int TIPS_PER_SET = 10;
constexpr int LAST_TIP_SET = 2;

} // namespace

BattleWaitingOverlay::BattleWaitingOverlay(const Options& options) : options_(options) {
    // Without a backdrop `overlay_` stays null, and neither a touch on the stage nor the back key
    // closes the poster.
    hasOverlay = closeOnStage = closeWithKeyboard = false;
}

void BattleWaitingOverlay::initialize() {
    BaseOverlay::initialize();
    setName("battle-waiting");
    coverStage();
    addPoster();
    if (options_.cancelable)
        addCancelButton();
    addWaitingText();
    if (options_.showTips)
        addTip();
    after(1s, [this] {
        // The flag goes up first, so a listener that reads `ready` during the event finds it true.
        ready = true;
        dispatch(Event::READY);
    });
}

void BattleWaitingOverlay::withdrawCancel() {
    cancelReply_.cancel();
    if (cancelButton_)
        cancelButton_->setTouchable(false);
}

void BattleWaitingOverlay::disappear() {
    // Both the cancel reply and an outside caller can get here, and a second call must not start
    // the tweens and the timer again.
    if (std::exchange(disappearing_, true))
        return;
    if (cancelButton_) {
        cancelButton_->setTouchable(false);
        tween(*cancelButton_, 0.5s, Ease::InBack).delay(0.1s).to(Prop::scale, 0);
    }
    // The text's entrance lasts until 1.1 s and moves the same properties, so it is stopped before
    // the exit begins.
    waitingText_->stopTweens();
    tween(*waitingText_, 0.4s, Ease::InBack).to(Prop::alpha, 0).to(Prop::y, waitingText_->y() - height() / 10);
    after(800ms, [this] { close(); });
}

void BattleWaitingOverlay::addPoster() {
    const Point middle{stageWidth() / 2, stageHeight() / 2};
    add<Quad>(stageWidth(), middle.y, SKY_COLOR);
    add<Quad>(stageWidth(), middle.y, GROUND_COLOR)->setY(middle.y);

    const auto poster = add<Image>(getTexture("poster/center"));
    poster->alignPivot();
    poster->setWidth(stageWidth());
    poster->setScaleY(poster->scaleX());
    poster->setPosition(middle);

    const auto logo = add<Image>(getTexture("poster/logo"));
    logo->alignPivot();
    logo->setPosition(middle.x, stageHeight() * 0.13);
    tween(*logo, 0.5s, Ease::OutBack).from(Prop::scale, 0).to(Prop::scale, 1.2);
}

void BattleWaitingOverlay::addCancelButton() {
    cancelButton_ = add<Button>(
        {.label = loc("cancel_button"), .styleName = MainTheme::STYLE_BUTTON_SMALL_DANGER, .name = "cancel"},
        Anchor{.width = 280, .height = 140});
    cancelButton_->setIncludeInLayout(false);
    // Half of 280 by 140: the position then means the button's middle, and the exit shrinks it
    // towards that point.
    cancelButton_->setPivot(140, 70);
    cancelButton_->setPosition(stageWidth() / 2, stageHeight() * 0.88);
    cancelButton_->on(Event::TRIGGERED, this, &BattleWaitingOverlay::cancelButton_triggeredHandler);
    tween(*cancelButton_, 0.5s).delay(1s).from(Prop::alpha, 0).to(Prop::alpha, 1);
}

void BattleWaitingOverlay::addWaitingText() {
    const bool isMatching = player().get_arena() > 0 && !options_.spactateMode && options_.cancelable;
    waitingText_ = add<ShadowLabel>({.text = loc(isMatching ? "tip_over" : "tip_over_tutor"),
                                     .align = TextAlign::Center,
                                     .fontSize = 1.2,
                                     .touchable = false},
                                    Anchor{.left = 48, .width = stageWidth() - 90});
    tween(*waitingText_, 0.5s, Ease::OutBack)
        .delay(0.6s)
        .from(Prop::alpha, 0)
        .from(Prop::y, stageHeight() * 0.85)
        .to(Prop::alpha, 1)
        .to(Prop::y, stageHeight() * (options_.cancelable ? 0.78 : 0.82));
}

void BattleWaitingOverlay::addTip() {
    // Arenas 1, 2 and 3 give sets 0, 1 and 2, and higher arenas stay at 2.
    const int set = std::min(player().get_arena() - 1, LAST_TIP_SET);
    add<ShadowLabel>({.text = loc(fmt::format("tip_{}_{}", set, base::Random::shared().below(TIPS_PER_SET))),
                      .align = TextAlign::Justify,
                      .wordWrap = true,
                      .lastAlign = TextAlign::Center,
                      .fontSize = 0.8,
                      .touchable = false},
                     Anchor{.top = stageHeight() - 140, .left = 48, .width = stageWidth() - 86});
}

void BattleWaitingOverlay::cancelButton_triggeredHandler() {
    cancelButton_->setTouchable(false);
    // Set on the press and not on the reply, so `isCancelled()` is already true while the request
    // is under way.
    cancelled_ = true;
    cancelReply_ = connection().request(*this, SFSCommands::BATTLE_CANCEL, {}, [this](const ServerObject&) {
        navigator().popToRootScreen();
        // The poster stays up for another 400 ms while the screens below it change.
        after(400ms, [this] { disappear(); });
    });
}

} // namespace client
