/*
 * Plays a timed show: the card levels up at 0.5 s, its features appear at 1.8 s, and from 2.5 s a
 * tap closes the window. The steps share `cardView_`, which starts at the level before the upgrade
 * and is switched by `levelUp()`. For the `INITIAL` card the tutorial is told at the same moment
 * as the tap button appears.
 */
#include "client/controls/overlays/CardUpgradeOverlay.h"

#include "client/controls/buttons/SimpleLayoutButton.h"
#include "client/controls/items/cards/CardFeatureItemRenderer.h"
#include "client/controls/overlays/rewards/OpenBookOverlay.h"
#include "client/controls/screens/DashboardScreen.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/managers/ExchangeManager.h"
#include "client/managers/TutorialManager.h"
#include "client/managers/UserPrefs.h"
#include "client/models/AppModel.h"
#include "client/views/effects/UIParticleSystem.h"
#include "core/Player.h"
#include "core/constants/PrefsTypes.h"
#include "platform/toolkit/List.h"

namespace client {
namespace {

using core::CardTypes::INITIAL;
using namespace core::PrefsTypes;

constexpr Size CARD{240, 240 * CardView::VERICAL_SCALE};
constexpr Point CARD_MIDDLE{120, 170};
constexpr Seconds END = 2500ms;

} // namespace

// `level_` is taken as the level after the upgrade, so the player's card must have been raised
// before this is built.
CardUpgradeOverlay::CardUpgradeOverlay(int cardType, bool showGains)
    : cardType_(cardType), level_(player().cards.at(cardType).level), showGains_(showGains) {}

void CardUpgradeOverlay::recordTutorialUpgrade() {
    const auto card = player().cards.get(INITIAL);
    // The player may not have the card yet, and just level 2 counts: at level 3 nothing is
    // recorded.
    if (!player().inTutorial() || !card || card->level != 2)
        return;
    reachTutorStep(T_018_CARD_UPGRADED);
    exchangeManager().dispatch(ExchangeManager::END_INTERACTION, core::ExchangeItem(DashboardScreen::CARD_UPGRADED));
}

Ref<DisplayObject> CardUpgradeOverlay::defaultOverlayFactory() {
    return makeBackdrop(0, 1);
}

void CardUpgradeOverlay::initialize() {
    RevealOverlay::initialize();
    addChildAt(BaseOverlay::defaultOverlayFactory(), 1);
    cardView_ = add<CardView>({.type = cardType_, .level = level_ - 1}, Anchor{.centerX = 0, .width = CARD.width});
    cardView_->setY((height() - CARD.height) / 2);

    after(500ms, [this] { levelUp(); });
    after(1800ms, [this] { showFeatures(); });
    after(END, [this] { awaitTap(); });
    // The tutorial goes on even if the back key has cut the show short.
    if (cardType_ == INITIAL)
        tutorials().after(END, recordTutorialUpgrade);
}

void CardUpgradeOverlay::levelUp() {
    add<ShadowLabel>({.text = loc(fmt::format("card_title_{}", cardType_)), .fontSize = 1.5},
                     Anchor{.top = (height() - CARD.height) / 3, .centerX = 0});
    cardView_->setLevel(level_);
    tween(*cardView_, 0.3s, Ease::Out).from(Prop::scale, 2.4).to(Prop::scale, 1.6);
    // Counted from the start of the show, the rise runs from 1.2 s to 1.7 s, and so ends before
    // the features appear.
    tween(*cardView_, 0.5s, Ease::InOut).delay(0.7s).to(Prop::y, cardView_->y() - 150);
    addEffects();
    playSound("upgrade");
}

void CardUpgradeOverlay::addEffects() {
    const auto behindCard = [this](const Ref<DisplayObject>& effect) {
        effect->setTouchable(false);
        effect->setPosition(CARD_MIDDLE);
        // At index 0 of the card the effect lies behind its picture, and moves and grows with it.
        // A later effect slips under an earlier one, so the explosion ends up below the shine.
        cardView_->addChildAt(effect, 0);
    };
    const auto shine = OpenBookOverlay::factory().buildArmatureDisplay("shine");
    behindCard(shine);
    shine->play("rotate", 10);
    tween(*shine, 0.3s, Ease::OutBack).from(Prop::scale, 0.1).to(Prop::scale, 2.5);

    const auto explosion = make<UIParticleSystem>("explode", 2);
    explosion->config.startSize *= 4;
    behindCard(explosion);

    const auto scraps = make<UIParticleSystem>("scrap", 5);
    scraps->config.startSize *= 4;
    scraps->setPosition(stageWidth() / 2, -0.1 * height());
    // Index 1 is right above the opaque backdrop and pushes the half-transparent one up to 2.
    addChildAt(scraps, 1);
}

void CardUpgradeOverlay::showFeatures() {
    add<ShadowLabel>({.text = loc("upgrade_message", {loc(fmt::format("num_{}", level_))})},
                     Anchor{.top = 0.62 * height(), .centerX = 0});
    // On a stage 1080 wide the grid is 680 wide and an item 329.5, so two items and the gap take
    // 679 and fit in one row.
    const auto grid = CardFeatureItemRenderer::makeGrid(
        {.cardType = cardType_, .inDetails = false, .upgradable = showGains_}, core::CardTypes::getRelatedTo(cardType_),
        {.width = stageWidth() - 400, .gap = 20, .itemWidth = (stageWidth() - 421) / 2, .hAlign = HAlign::Justify});
    grid->setAnchor(Anchor::center(0, 560));
    addChild(grid);
}

void CardUpgradeOverlay::awaitTap() {
    // Added last, the button lies over the other children and takes a tap anywhere in the window.
    const auto button = add<SimpleLayoutButton>(Anchor::fill());
    button->setName("dismiss-upgrade");
    button->on(Event::TRIGGERED, this, [this] { close(); });
}

} // namespace client
