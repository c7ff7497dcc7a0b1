/*
 * Builds the home page in stages and decides what to lead the player to next. The battle controls
 * go in at once, because the tutorial check after them points at the battle button; the books line
 * follows 0.2 seconds later. Battles won, set against `maxTutorBattles`, pick the rest: a progress
 * bar below that limit, or the profile, leagues, stars, quests and ranking from it on, with a
 * possible offer after 1.5 seconds. The tutorial check runs again when the built page gets focus.
 * The offer flags belong to the class and so outlive a page.
 */
#include "client/controls/segments/HomeSegment.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/buttons/IconButton.h"
#include "client/controls/buttons/home/BattleButton.h"
#include "client/controls/buttons/home/CollectableLeaguesButton.h"
#include "client/controls/buttons/home/CollectableQuestsButton.h"
#include "client/controls/buttons/home/CollectableStarsButton.h"
#include "client/controls/groups/HomeBooksLine.h"
#include "client/controls/groups/Profile.h"
#include "client/controls/indicators/Indicator.h"
#include "client/controls/items/dashboard/ChallengeIndexItemRenderer.h"
#include "client/controls/popups/dashboard/RankingPopup.h"
#include "client/controls/popups/dashboard/SelectNamePopup.h"
#include "client/controls/popups/shop/BundleDetailsPopup.h"
#include "client/controls/screens/DashboardScreen.h"
#include "client/controls/screens/ScreenIds.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/controls/tooltips/BaseTooltip.h"
#include "client/managers/ExchangeManager.h"
#include "client/managers/TimeManager.h"
#include "client/managers/TutorialManager.h"
#include "client/managers/UserPrefs.h"
#include "client/managers/oauth/OAuthManager.h"
#include "client/models/AppModel.h"
#include "client/models/ChosenChallenge.h"
#include "client/themes/MainTheme.h"
#include "core/Game.h"
#include "core/constants/PrefsTypes.h"
#include "core/constants/SegmentType.h"
#include "platform/display/Stage.h"

#include <utility>

namespace client {
namespace {

using namespace core::PrefsTypes;

constexpr double MARGIN = 32;
constexpr double BUTTON_SIDE = 140;
constexpr double STARS_WIDTH = 410;
constexpr double STARS_TOP = 330;

bool isPastTutorialBattles() {
    return player().get_battleswins() >= appModel().maxTutorBattles;
}

/// Places a part by the height of the stage, now and whenever the window is resized.
void followStage(Control& part, std::function<Anchor()> anchor) {
    // The anchor comes as a function because it depends on `stageHeight()`; a value worked out
    // once would keep the old height after a resize.
    part.setAnchor(anchor());
    Stage::current().on(Event::RESIZE, &part, [&part, anchor] { part.setAnchor(anchor()); });
}

// The height is capped: a stage 1920 high gives 0.23 * 1920 = 441.6, cut to 410, while one 1600
// high gives 368.
Anchor tileAnchor() {
    return {
        .centerX = 0, .centerY = -0.05 * stageHeight(), .width = 840, .height = std::min(410.0, 0.23 * stageHeight())};
}

Anchor battleButtonAnchor() {
    return {
        .centerX = 0, .centerY = 0.1 * stageHeight(), .width = 420, .height = std::min(260.0, 0.16 * stageHeight())};
}

// The part grows around its centre, so 60 more in width is 30 at each side. `centerY`, `width` and
// `height` are dereferenced and must be set in the anchor passed in, as the tile's and the battle
// button's are.
Anchor plateBehind(Anchor part, double raise, double moreHeight) {
    *part.centerY -= raise;
    *part.width += 60;
    *part.height += moreHeight;
    return part;
}

/// For the two buttons beside the battle button.
Anchor inLowerRow(Anchor side) {
    // `left` or `right` stays as the caller gave it, which puts the two buttons at opposite sides
    // of one row.
    side.centerY = 0.15 * stageHeight();
    side.width = side.height = BUTTON_SIDE;
    return side;
}

} // namespace

// While the model is not loaded this returns before `initializeCompleted` is set, so the page
// tries again the next time it comes to rest.
void HomeSegment::init() {
    Segment::init();
    if (initializeCompleted || !appModel().isLoaded())
        return;
    initializeCompleted = true;

    // Has to precede `checkTutorial()`, which uses `battleButton_` without a null test.
    addBattleControls();
    after(0.2s, [this] {
        addBooksLine();
        if (player().admin)
            addAdminButton();
    });
    checkTutorial();
    // The page is not built twice, so this choice holds for as long as it lives.
    if (!isPastTutorialBattles())
        return addTutorialProgress();
    addProgression();
    after(1.5s, [this] { showOffers(); });
}

void HomeSegment::focus() {
    if (initializeCompleted)
        checkTutorial();
}

void HomeSegment::addBattleControls() {
    const ImageLoader::Options plate{
        .source = MainTheme::roundBigSkin(), .scale9Grid = MainTheme::ROUND_BIG_SCALE9_GRID, .color = 0x194685};
    // The plates are added before the parts they lie behind. At a stage height of 1920 the tile's
    // plate is 900 by 450 and the button's 480 by 350.
    followStage(*add<ImageLoader>(plate), [] { return plateBehind(tileAnchor(), 0.002 * stageHeight(), 40); });
    followStage(*add<ImageLoader>(plate), [] { return plateBehind(battleButtonAnchor(), 0, 90); });

    const auto challenge = add<ChallengeIndexItemRenderer>({.inHome = true});
    followStage(*challenge, tileAnchor);
    challenge->setItem(chosenChallenge());
    // The wins are counted at the tap, so the tile begins to work once the tutorial battles are
    // won, without a rebuild; until then a tap does nothing.
    onTap(*challenge, "eventsButton", [] {
        if (isPastTutorialBattles())
            navigator().pushScreen(CHALLENGES_SCREEN);
    });

    battleButton_ = add<BattleButton>({.background = "button-battle",
                                       .label = loc("button_battle"),
                                       .scale9Grid = Rect{75, 75, 1, 35},
                                       .shadowRect = {.bottom = 30}});
    followStage(*battleButton_, battleButtonAnchor);
    // The challenge is looked up at the tap, so one chosen after the page was built is the one
    // played.
    onTap(*battleButton_, "battleButton", [] { navigator().runBattle(chosenChallenge()); });
}

void HomeSegment::addBooksLine() {
    const auto line = add<HomeBooksLine>();
    followStage(*line, [this] { return Anchor{.bottom = 0.015 * stageHeight(), .left = paddingH, .right = paddingH}; });
    tween(*line, 0.2s).from(Prop::alpha, 0).to(Prop::alpha, 1);
}

void HomeSegment::addAdminButton() {
    const auto button = add<SimpleLayoutButton>();
    followStage(*button, [this] {
        return Anchor{.bottom = HomeBooksLine::HEIGHT(), .right = paddingH, .width = 200, .height = 200};
    });
    button->setName("adminButton");
    button->setAlpha(0);
    // A press held for one second opens the admin screen. Each change of state first cancels the
    // running countdown, so letting go early opens nothing.
    button->on(SimpleLayoutButton::STAGE_CHANGE, this, [this](const Event& event) {
        longPress_.cancel();
        if (event.data<SimpleLayoutButton::State>() == SimpleLayoutButton::State::Down)
            longPress_ = after(1s, [] { navigator().pushScreen(ADMIN_SCREEN); });
    });
}

void HomeSegment::addTutorialProgress() {
    constexpr int tutorialBattles = 60;
    const auto box = add<LayoutGroup>();
    // As high as nothing, so that the captions can stand on the indicator's top edge.
    followStage(*box, [] { return Anchor{.top = 0.21 * stageHeight(), .left = 0, .right = 0, .height = 0}; });
    const double height = 0.031 * stageHeight();
    const auto progress = box->add<Indicator>(
        {.type = tutorialBattles, .hasProgressbar = true, .hasIncreaseButton = false, .autoApdate = false},
        Anchor{.top = 0, .centerX = 10, .width = 0.56 * stageWidth(), .height = height});
    progress->initializeNow();
    progress->iconDisplay().setAnchor({.left = -60, .centerY = 0, .width = height + 76, .height = height + 76});
    progress->progressBar().formatValueFactory = LabeledProgressBar::formatFraction;
    progress->setData(0, player().get_battleswins(), appModel().maxTutorBattles, 1s);

    // The box has no height, so `bottom` measures up from its top edge: on a stage 1920 high that
    // edge is at 403.2, the title ends at 268.2 and the message at 343.2.
    box->add<ShadowLabel>({.text = loc("tutor_home_title"), .color = 0x3ECAFF}, Anchor{.bottom = 135, .centerX = 0});
    box->add<ShadowLabel>({.text = loc("tutor_home_message"), .fontSize = 0.7}, Anchor{.bottom = 60, .centerX = 0});
}

void HomeSegment::addProgression() {
    // `paddingH` lies beyond the screen, so adding it leaves 32 of visible margin.
    const double side = paddingH + MARGIN;
    add<Profile>(Anchor{.top = 130, .left = paddingH + 120, .right = side})->setName("profile");

    onTap(*add<CollectableLeaguesButton>(Anchor{.top = 120, .left = side}), "leaguesButton",
          [] { navigator().pushScreen(LEAGUES_SCREEN); });

    const Anchor stars{.top = STARS_TOP, .right = side, .width = STARS_WIDTH, .height = BUTTON_SIDE};
    onTap(*add<CollectableStarsButton>(stars), "starsButton", [] {
        if (const auto chest = exchanger().items.get(core::ExchangeType::C104_STARS))
            exchangeManager().process(*chest);
    });

    const auto quests = add<CollectableQuestsButton>();
    followStage(*quests, [side] { return inLowerRow({.left = side}); });
    onTap(*quests, "questsButton", [] { navigator().pushScreen(QUESTS_SCREEN); });

    const auto ranking = addIconButton("home/ranking", {});
    followStage(*ranking, [side] { return inLowerRow({.right = side}); });
    onTap(*ranking, "rankButton", [] { navigator().addPopup(make<RankingPopup>()); });

    if (player().get_battleswins() > 6 && !player().prefs.getAsBool(AUTH_41_GOOGLE))
        addSignInButton();
}

void HomeSegment::addSignInButton() {
    // Stands beside the stars in the same row: they end 32 + 410 = 442 from the screen's right
    // edge and this button starts at 446, which leaves a gap of 4.
    googleButton_ = addIconButton("settings/41", {.top = STARS_TOP, .right = paddingH + 36 + STARS_WIDTH});
    onTap(*googleButton_, "googleButton", [] { OAuthManager::instance().signin(); });
    // `googleButton_` is emptied as the button goes, so that `showOffers()` finds null and does
    // not point at a disposed button.
    OAuthManager::instance().once(OAuthManager::SINGIN, this, [this] { std::exchange(googleButton_, {})->dispose(); });
}

Ref<Control> HomeSegment::addIconButton(std::string_view icon, Anchor anchor) {
    anchor.width = anchor.height = BUTTON_SIDE;
    return add<IconButton>(
        {.texture = getTexture(icon), .bgTexture = getTexture("home/button-bg-0"), .bgScaleGrid = Rect{22, 38, 4, 4}},
        anchor);
}

void HomeSegment::onTap(DisplayObject& part, std::string name, std::function<void()> action) {
    part.setName(std::move(name));
    part.on(Event::TRIGGERED, this, std::move(action));
}

// Makes at most one offer a call. The `exchange` comes last in each condition, so a flag is used
// up only when its offer is shown. If the bundle was already shown in this run, the sign-in hint
// gets its turn.
void HomeSegment::showOffers() {
    // The player may have changed tabs during the delay; leaving here spends neither flag.
    if (*DashboardScreen::TAB_INDEX != core::SegmentType::S2_HOME)
        return;
    const auto bundle = exchanger().items.get(core::ExchangeType::C31_BUNDLE);
    if (bundle && bundle->expiredAt > timeManager().now() && !std::exchange(*OFFER_BUNDLE, true))
        navigator().addPopup(make<BundleDetailsPopup>(bundle));
    else if (googleButton_ && !std::exchange(*OFFER_SOCIAL_AUTH, true))
        add<BaseTooltip>({.message = loc("socials_signin_warn"), .position = googleButton_->boundsInParent()});
}

void HomeSegment::checkTutorial() {
    const int step = player().getTutorStep();
    const bool pickedChallenge =
        step == T_211_CHALLENGES_SELECTED || step == T_221_CHALLENGES_SELECTED || step == T_231_CHALLENGES_SELECTED;
    // Moving one step on keeps a later focus from taking the same choice for a new one.
    if (pickedChallenge)
        reachTutorStep(step + 1);
    // The hint ends the check, so the nickname and the challenge lesson wait for a later focus.
    // One win at `T_018_CARD_UPGRADED` is enough for it; from two wins on it takes a challenge
    // just picked.
    if (pickedChallenge || (player().get_battleswins() < 2 && step >= T_018_CARD_UPGRADED))
        return battleButton_->showTutorHint();

    // The name itself is tested, so the popup returns at a later focus while the player is still
    // called the guest's name.
    if (isPastTutorialBattles() && player().nickName == core::LoginData::GUEST_NAME)
        askForNickname();
    if (ChallengeIndexItemRenderer::taughtChallenge())
        tutorials().show({.name = std::string(ChallengeIndexItemRenderer::TUTORIAL),
                          .tasks = {{.message = fmt::format("tutor_challenge_{}", step)}}});
}

void HomeSegment::askForNickname() {
    const auto popup = make<SelectNamePopup>();
    popup->once(Event::COMPLETE, this, [] {
        reachTutorStep(T_72_NAME_SELECTED);
        navigator().pushScreen(LEAGUES_SCREEN);
    });
    navigator().addPopup(popup);
}

} // namespace client
