/*
 * Arranges what lies over the battlefield and reacts to time, scores and stickers. Each change of
 * the clock updates the countdown and then announces the phases that begin at that second. Scores
 * go through updateScores, which stores them in the battle data before it tells the hand, the
 * score board and the toasts. The hand comes later, through showDeck, and is gone again after end,
 * so code that uses it checks for null. The end of the battle stops the timers and clears away all
 * but the bubbles and the score board.
 */
#include "client/controls/battle/BattleHUD.h"

#include "base/Random.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/battle/BattleFooter.h"
#include "client/controls/battle/BattleScoreBoard.h"
#include "client/controls/battle/StickerBubble.h"
#include "client/controls/battle/StickerPicker.h"
#include "client/controls/buttons/CustomButton.h"
#include "client/controls/headers/AttendeeHeader.h"
#include "client/controls/overlays/EndOverlay.h"
#include "client/controls/sliders/battle/BattleCountdown.h"
#include "client/controls/toasts/BattleExtraTimeToast.h"
#include "client/controls/toasts/BattleTurnToast.h"
#include "client/controls/toasts/LastSecondsToast.h"
#include "client/managers/SoundManager.h"
#include "client/managers/TimeManager.h"
#include "client/managers/UserPrefs.h"
#include "client/managers/net/ResponseSender.h"
#include "client/models/AppModel.h"
#include "client/models/vo/BattleData.h"
#include "client/themes/MainTheme.h"
#include "client/views/BattleFieldView.h"
#include "client/views/units/UnitView.h"
#include "core/LoginData.h"
#include "core/Player.h"
#include "core/constants/StickerType.h"
#include "core/socials/Challenge.h"
#include "platform/device/Analytics.h"

namespace client {
namespace {

constexpr double PADDING = 16;
/// The map's phase times.
constexpr int DOUBLE_ELIXIR = 1;
constexpr int REGULAR_END = 2;
constexpr int EXTRA_END = 3;
constexpr Color DOUBLE_ELIXIR_COLOR = 0x008899;
constexpr int WINNING_SCORE = 3;

} // namespace

// With a limit of 3, the opponent is called the trainer at 0, 1 and 2 wins and by name from the
// third win on.
std::string BattleHUD::getAxisName(int battleWins, const std::string& name) {
    return battleWins < appModel().maxTutorBattles ? loc("trainer_label") : name;
}

std::string BattleHUD::getAlliseName(const std::string& name) {
    return name == core::LoginData::GUEST_NAME ? loc("guest_label") : name;
}

// The score board has to exist before the first updateScores. The hand does not exist yet, so it
// is left out of that call.
void BattleHUD::setUp() {
    VornsLayout::setUp();
    battleData_ = appModel().battleFieldView->battleData;

    addHeaders();
    timerSlider_ = add<BattleCountdown>(Anchor{.top = 10, .right = 10});
    // The box shows its first time at the clock's next second.
    tick_ = timeManager().on(Event::CHANGE, this, &BattleHUD::timeManager_changeHandler);

    bubbleAllise_ = add<StickerBubble>(false, Anchor{.bottom = PADDING, .right = PADDING});
    bubbleAxis_ = add<StickerBubble>(true, Anchor{.top = 156, .left = PADDING});
    // The button was hidden when the picker opened, and after a sticker was chosen it stays hidden
    // until a bubble has finished.
    for (const auto& bubble : {bubbleAllise_, bubbleAxis_})
        bubble->on(Event::COMPLETE, this, [this] { setStickerButtonVisible(true); });

    scoreBoard_ = add<BattleScoreBoard>(Anchor{.right = -PADDING, .centerY = -BattleFooter::HEIGHT / 5.0});
    updateScores({.allise = battleData_->allise.score, .axis = battleData_->axis.score});
}

void BattleHUD::addHeaders() {
    add<ImageLoader>({.source = getTexture("theme/gradeint-left"),
                      .scale9Grid = MainTheme::SHADOW_SIDE_SCALE9_GRID,
                      .color = 0,
                      .alpha = 0.5},
                     Anchor{.width = 440, .height = 140});
    const bool spectating = battleData_->isSpectator();
    if (spectating)
        add<CustomButton>({.label = "X", .style = CustomButton::STYLE_DANGER, .name = "leave"},
                          Anchor{.top = PADDING, .left = PADDING, .width = 120, .height = 120})
            ->on(Event::TRIGGERED, this, [this] { dispatch(Event::CLOSE); });

    // Points are shown to administrators; other players get 0 passed to the header.
    const auto pointsOf = [](const BattleSide& attendee) { return player().admin ? attendee.point : 0; };
    add<AttendeeHeader>(getAxisName(player().get_battleswins(), battleData_->axis.name), pointsOf(battleData_->axis),
                        Anchor{.top = 0, .left = spectating ? 150 : 0});
    // A player sees the own side as the hand, so a header for it is added just for spectators, who
    // also get the name as it is stored.
    if (spectating)
        add<AttendeeHeader>(battleData_->allise.name, pointsOf(battleData_->allise), Anchor{.bottom = 0, .left = 0});
}

// The hand starts 500 below its place, which hides its full height of 360, and slides up within
// 0.9 s including the wait. The tutorial's hints start after that, when the cards have stopped
// moving.
void BattleHUD::showDeck() {
    deck_ = add<BattleFooter>();
    deck_->on(BattleFooter::BEGIN_INTERACTION, this, &BattleHUD::showStickerPicker);
    const auto place = [this](double bottom) { deck_->setAnchor({.bottom = bottom, .left = 0, .right = 0}); };
    place(-500);
    tween(*deck_, 0.4s, Ease::Out).delay(0.5s).value(-500, 0, place).onComplete([this] {
        deck_->transitionInCompleteHandler();
    });
}

void BattleHUD::stopTimers() {
    tick_.cancel();
    timerSlider_->stopTweens();
}

void BattleHUD::removeHints() {
    if (deck_)
        deck_->removeHints();
}

// Ends the battle's display and makes room for the result. The flag set here also turns away
// badges that arrive late.
void BattleHUD::end(const Ref<EndOverlay>& overlay) {
    ended_ = true;
    stopTimers();
    // The loop runs over a copy, because disposing a child takes it out of the live list.
    const Children present = children();
    for (auto child = present.rbegin(); child != present.rend(); ++child)
        if (*child != bubbleAllise_ && *child != bubbleAxis_ && *child != scoreBoard_)
            (*child)->dispose();
    // From here on the null checks elsewhere skip the disposed hand.
    deck_ = nullptr;
    // Both go to the bottom, the score board last, so it ends up beneath the overlay and the
    // sticker bubbles stay above both.
    addChildAt(overlay, 0);
    addChildAt(scoreBoard_, 0);
}

// Takes a badge over from elsewhere on the stage without a visible jump: its stage position is
// turned into a local one before the move to the corner begins. Once the battle has ended, or
// while this is off the stage, the badge is left untouched.
void BattleHUD::keepBadge(const Ref<Control>& badge, Point stagePoint) {
    if (ended_ || !stage())
        return;
    badge->setIncludeInLayout(false);
    badge->setPosition(globalToLocal(stagePoint));
    addChild(badge);
    tween(*badge, 0.8s, Ease::InOutBack).moveTo({860, 150}).to(Prop::scale, 0.6);
}

void BattleHUD::timeManager_changeHandler() {
    showTimeLeft();
    // The second that is now running counts as reached: at a duration of 119.4 s, second 120 is
    // announced.
    announce(static_cast<int>(battleData_->battleField->getDuration() + 1));
}

void BattleHUD::showTimeLeft() {
    const core::BattleField& field = *battleData_->battleField;
    const auto secondsUntil = [&](int phase) { return field.startAt + field.getTime(phase) - timeManager().now(); };
    // The countdown aims at the regular end until that has passed, then at the end of extra time.
    // With a start at 1000 and a regular end of 180, it shows 80 at 1100; at 1190 the difference
    // is -10, so the later end is used.
    timerSlider_->setValue(secondsUntil(secondsUntil(REGULAR_END) < 0 ? EXTRA_END : REGULAR_END));
}

// Each check asks for an exact second, so an announcement is missed if the clock skips that
// second, and repeated if the method is called twice within it.
void BattleHUD::announce(int second) {
    // The old theme is stopped first, so that two pieces of music do not play over each other.
    // These two moments are fixed, unlike the phases below, which come from the map.
    if (second == 120 || second == 180) {
        appModel().sounds->stopAll(SoundManager::CATE_THEME);
        appModel().sounds->addAndPlay(
            fmt::format("battle-{}", second),
            {.category = SoundManager::CATE_THEME, .singlePlaying = SoundManager::SINGLE_BYPASS_THIS, .repeats = 4});
    }

    const core::BattleField& field = *battleData_->battleField;
    if (second == field.getTime(DOUBLE_ELIXIR)) {
        timerSlider_->enableStars(DOUBLE_ELIXIR_COLOR);
        addShadow(DOUBLE_ELIXIR_COLOR);
        navigator().addPopup(make<BattleExtraTimeToast>(BattleExtraTimeToast::MODE_ELIXIR_2X));
    }
    // Extra time is announced only for a draw at the regular end.
    if (second == field.getTime(REGULAR_END) && battleData_->allise.score == battleData_->axis.score) {
        navigator().addPopup(make<BattleExtraTimeToast>(BattleExtraTimeToast::MODE_EXTRA_TIME));
        addShadow(0xAA0000);
        timerSlider_->enableStars(0xFF0000);
    }
    // The toast starts early enough to count down to either end. If it lasted 10 seconds and the
    // regular end were at 180, it would appear at second 170.
    if (const int end = second + LastSecondsToast::SECONDS;
        end == field.getTime(REGULAR_END) || end == field.getTime(EXTRA_END))
        add<LastSecondsToast>()->setPosition(appModel().battleFieldView->position() + Point{0, 20});
}

void BattleHUD::addShadow(Color color) {
    const auto shadow = make<ImageLoader>(ImageLoader::Options{.source = getTexture("radial-gradient-shadow-larg"),
                                                               .scale9Grid = Rect{63, 63, 2, 2},
                                                               .color = color,
                                                               .alpha = 0.8,
                                                               .touchable = false});
    shadow->setAnchor(Anchor::fill());
    // At the bottom of the children the glow lies behind the controls, and it lets touches
    // through.
    addChildAt(shadow, 0);
    animateShadow(1, *shadow);
}

// Flickers without end by starting itself again with another seed: 1 at first, then 0 and 0.6 in
// turn. If the random number were 0.5 each time, the alpha would go to 0.6, then 0.1, then 0.4,
// each within 0.6 s. The shadow is held by reference, so it must outlive its tween.
void BattleHUD::animateShadow(double alphaSeed, DisplayObject& shadow) {
    base::Random& random = base::Random::shared();
    const Seconds duration(random.real() + 0.1);
    tween(shadow, duration).to(Prop::alpha, random.real() * alphaSeed + 0.1).onComplete([this, alphaSeed, &shadow] {
        animateShadow(alphaSeed == 0 ? 0.6 : 0, shadow);
    });
}

void BattleHUD::updateScores(const ScoreChange& change) {
    battleData_->allise.score = change.allise;
    battleData_->axis.score = change.axis;
    // Each goal of the local side has a tutorial step of its own: the first reports the battle's
    // step plus 3, the second plus 4. Playing a card reports plus 2.
    if (!battleData_->isSpectator() && change.winnerSide == 0 && change.allise > 0)
        reachTutorStep(battleData_->getBattleStep() + 2 + change.allise);
    if (deck_)
        deck_->updateScore(change);
    scoreBoard_->update(change.allise, change.axis);
    announceRound(change);
}

void BattleHUD::announceRound(const ScoreChange& change) {
    core::BattleField& field = *battleData_->battleField;
    // In extra time the first score ends the battle.
    if (field.getDuration() > field.getTime(REGULAR_END))
        return;
    // In touchdown mode the unit that scored is highlighted. It may be missing or not be a view,
    // and the cast then gives null and nothing is shown.
    if (field.field->mode == core::Challenge::MODE_1_TOUCHDOWN)
        if (auto* scorer = dynamic_cast<UnitView*>(field.units.get(change.unitId)))
            scorer->showWinnerFocus();

    // A toast is due while the leading score is 1 or 2. At 0 there is nothing to announce, as when
    // the HUD is being set up, and at 3 the battle is won.
    const int best = std::max(change.allise, change.axis);
    if (best <= 0 || best >= WINNING_SCORE)
        return;
    // The winner's side is turned into a colour index, where 0 stands for the side whose score is
    // in allise.
    const int side = field.getColorIndex(change.winnerSide);
    navigator().addPopup(make<BattleTurnToast>(side, side == 0 ? change.allise : change.axis));
}

void BattleHUD::showStickerPicker() {
    setStickerButtonVisible(false);
    // The picker is built at its first use and kept, so its listeners are attached just once.
    if (!stickerPicker_) {
        stickerPicker_ =
            add<StickerPicker>(core::StickerType::getAll(battleData_->battleField->friendlyMode), Anchor::fill());
        stickerPicker_->on(Event::CANCEL, this, [this] { setStickerButtonVisible(true); });
        stickerPicker_->on(Event::SELECT, this, [this](const Event& event) { sendSticker(event.data<int>()); });
    }
    // Adding it again lifts it above children that have joined since the last opening.
    addChild(stickerPicker_);
    stickerPicker_->open();
}

void BattleHUD::sendSticker(int type) {
    appModel().battleFieldView->responseSender->sendSticker(type);
    // The bubble appears at once, without waiting for an answer from the server.
    showBubble(type);
    if (Analytics& analytics = *services().analytics; analytics.isInitialized())
        analytics.addDesignEvent(fmt::format("sticker:st{}", type));
}

void BattleHUD::showBubble(int type, bool itsMe) {
    const auto& bubble = itsMe ? bubbleAllise_ : bubbleAxis_;
    addChild(bubble);
    bubble->say(type);
}

// Does nothing for a spectator, who has no sticker button, nor before the hand is shown or after
// the battle has ended.
void BattleHUD::setStickerButtonVisible(bool visible) {
    if (deck_ && deck_->stickerButton)
        deck_->stickerButton->setVisible(visible);
}

} // namespace client
