/*
 * Builds a challenge's entry, for use in a list or, without an owner, on its own. commitData works
 * out locked_, disposes the children and builds them again, since lock, mode and cost decide which
 * parts exist. The background is a button beneath the rest, and the pictures and texts that must
 * not block it are made untouchable. Its tap ends in a log line or in a TRIGGERED event that
 * carries the challenge's index. The tutorial hand is shown from commitData when inHome is off,
 * and on a finished tutorial when it is on.
 */
#include "client/controls/items/dashboard/ChallengeIndexItemRenderer.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/buttons/IconButton.h"
#include "client/controls/buttons/IndicatorButton.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/controls/tooltips/BaseTooltip.h"
#include "client/managers/TutorialManager.h"
#include "client/themes/MainTheme.h"
#include "core/Game.h"
#include "core/constants/PrefsTypes.h"
#include "platform/toolkit/List.h"

namespace client {
namespace {

using core::Challenge;

/// Of the title, by battle mode.
constexpr std::array<Color, 5> COLORS{0x3065E4, 0xFFA400, 0xFF4200, 0xE720FF, 0x30E465};

} // namespace

std::optional<int> ChallengeIndexItemRenderer::taughtChallenge() {
    using namespace core::PrefsTypes;
    const int step = player().getTutorStep();
    // The tens of the step give the index: (210 - 200) / 10 = 1, and likewise 220 gives 2 and 230
    // gives 3. Other steps answer nullopt, which equals no index when commitData compares them.
    if (step == T_210_CHALLENGES_FOCUS || step == T_220_CHALLENGES_FOCUS || step == T_230_CHALLENGES_FOCUS)
        return (step - 200) / 10;
    return std::nullopt;
}

void ChallengeIndexItemRenderer::initialize() {
    AbstractListItemRenderer::initialize();
    if (!options_.inHome)
        return;
    // Cancelled at its first match, so the hand comes up once by this route; other tutorials that
    // finish leave it listening.
    tutorialListener_ = tutorials().on(GameEvent::TUTORIAL_TASKS_FINISH, this, [this](const Event& event) {
        if (event.data<TutorialData>().name != TUTORIAL)
            return;
        tutorialListener_.cancel();
        showHand();
    });
}

void ChallengeIndexItemRenderer::commitData() {
    const Challenge& challenge = player().challenges.at(item<int>());
    // Reaching the threshold exactly unlocks: with an unlock value of 500, 499 points leave it
    // locked and 500 do not.
    locked_ = Challenge::getUnlockAt(game(), challenge.index) > player().getResource(core::ResourceType::R7_MAX_POINT);
    // Without a list there is no typical size to take, so the height stays as it was set.
    if (owner())
        setHeight(typicalItemSize().height);
    if (!options_.inHome)
        setName(fmt::format("challenge-{}", challenge.index));

    // In drawing order: the banner lies over the icon's foot, the texts over the buttons.
    disposeChildren();
    addBackground(challenge.mode);
    add<ImageLoader>({.source = getTexture(locked_ ? "events/lock" : fmt::format("events/type-{}", challenge.mode)),
                      .touchable = false},
                     Anchor{.top = 10, .start = 10, .width = 150, .height = 150});
    const Texture banner = getTexture(fmt::format("events/banner-{}", challenge.mode));
    add<ImageLoader>({.source = locked_ ? banner.grey() : banner, .maintainAspectRatio = false, .touchable = false},
                     Anchor{.top = 150, .bottom = 60, .left = 11, .right = 11});
    if (!locked_ && options_.showInfo)
        addInfoButton(challenge.mode);
    if (!locked_ && challenge.type == Challenge::TYPE_2_RANKING)
        add<IconButton>({.texture = getTexture("home/ranking"), .bgTexture = getTexture("events/badge")},
                        Anchor{.top = -24, .end = 100, .width = 96, .height = 103});
    addTexts(challenge);
    if (!locked_ && !options_.isFriendly)
        addCost(challenge);

    if (!options_.inHome && taughtChallenge() == challenge.index)
        showHand();
    // Ends the fade of an earlier commit before a new one starts on the same alpha. The delay
    // grows more slowly down the list: 0 s for index 0, about 0.07 s for 1 and 0.14 s for 3.
    stopTweens();
    tween(*this, 0.25s).delay(std::log(challenge.index + 1) * 0.1s).from(Prop::alpha, 0).to(Prop::alpha, 1);
}

void ChallengeIndexItemRenderer::showHand() {
    background_->showTutorHint();
}

void ChallengeIndexItemRenderer::addBackground(int mode) {
    background_ = add<SimpleLayoutButton>(Anchor::fill());
    background_->setSkin(make<ImageSkin>(getTexture(fmt::format("events/index-bg-{}-up", mode)), BG_SCALE_GRID));
    background_->on(Event::TRIGGERED, this, &ChallengeIndexItemRenderer::background_triggeredHandler);
    background_->on(SimpleLayoutButton::STAGE_CHANGE, this, [this] {
        background_->setAnchor(Anchor::fill(background_->currentState() == SimpleLayoutButton::State::Down ? 4 : 0));
    });
}

void ChallengeIndexItemRenderer::addTexts(const Challenge& challenge) {
    // A locked challenge shows a number counted from 1 instead of its mode's title: index 0 uses
    // num_1.
    const std::string title = locked_ ? loc("challenge_label", {loc(fmt::format("num_{}", challenge.index + 1))})
                                      : loc(fmt::format("challenge_title_{}", challenge.mode));
    const std::string message = loc(locked_ ? "challenge_locked" : fmt::format("challenge_message_{}", challenge.mode));
    // at() throws for a mode outside 0 to 4, so a new mode needs its own entry in COLORS.
    add<RTLLabel>({.text = title, .color = COLORS.at(challenge.mode), .fontSize = 0.9, .touchable = false},
                  Anchor{.top = 12, .start = 160});
    add<RTLLabel>({.text = message, .fontSize = 0.7, .touchable = false}, Anchor{.top = 76, .start = 160});
}

void ChallengeIndexItemRenderer::addInfoButton(int mode) {
    const auto button = add<IndicatorButton>(
        {.label = StrUtils::getNumber("?"), .styleName = MainTheme::STYLE_BUTTON_SMALL_NEUTRAL, .name = "info"},
        Anchor{.top = 20, .end = 20, .width = 64, .height = 68});
    // The raw pointer is enough, since the handler belongs to the button; a captured Ref would
    // have the button keep itself alive.
    button->on(Event::TRIGGERED, this, [mode, button = button.get()] {
        navigator().add<BaseTooltip>(BaseTooltip::Options{.message = loc(fmt::format("challenge_info_{}", mode)),
                                                          .position = button->boundsOnStage()});
    });
}

void ChallengeIndexItemRenderer::addCost(const Challenge& challenge) {
    // Only the first entry of the requirements is shown, and an amount of 0 or less draws nothing.
    const core::IntIntMap& cost = challenge.runRequirements;
    if (cost.firstValue() <= 0)
        return;
    // The two sides are not mirror images of each other.
    const bool rtl = isRightToLeft();
    add<ImageLoader>({.source = getTexture(fmt::format("res-{}", cost.firstKey())), .touchable = false},
                     rtl ? Anchor{.bottom = 70, .left = 66, .width = 74, .height = 74}
                         : Anchor{.bottom = 70, .right = 20, .width = 74, .height = 74});
    // Overlaps the icon: counted from the right, this covers 80 to 134 and the icon 20 to 94.
    // Added later, the number is drawn on top.
    add<ShadowLabel>({.text = StrUtils::getNumber(cost.firstValue()),
                      .align = TextAlign::Center,
                      .fontSize = 1.25,
                      .touchable = false},
                     rtl ? Anchor{.bottom = 48, .left = 24, .width = 54}
                         : Anchor{.bottom = 48, .right = 80, .width = 54});
}

void ChallengeIndexItemRenderer::background_triggeredHandler() {
    const int challenge = item<int>();
    // With inHome on, a locked challenge still sends its event, and the listener decides what
    // follows.
    if (locked_ && !options_.inHome) {
        const auto need = fmt::format("{} {}", loc("resource_title_2"), Challenge::getUnlockAt(game(), challenge));
        return navigator().addLog(loc("availableuntil_messeage", {need, ""}));
    }
    // In a list the event leaves from the list, otherwise from this object, so a listener has to
    // be attached to the matching one.
    if (owner())
        owner()->dispatch(Event::TRIGGERED, challenge);
    else
        dispatch(Event::TRIGGERED, challenge);
}

} // namespace client
