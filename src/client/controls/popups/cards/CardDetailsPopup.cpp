/*
 * Shows one card's picture, rarity, description and features, with buttons to upgrade or use it.
 * The frame and the card view are made on initialising, and the rest is added by `showElements`,
 * which stops after the features if the player does not own the card. Both choices leave through
 * `choose`, which dispatches the card's type and closes, so spending and deck changes are up to
 * the listener. When closing starts, the content is removed and the skin stays.
 */
#include "client/controls/popups/cards/CardDetailsPopup.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/buttons/QorinButton.h"
#include "client/controls/groups/ColorGroup.h"
#include "client/controls/groups/Devider.h"
#include "client/controls/items/cards/CardFeatureItemRenderer.h"
#include "client/managers/UserPrefs.h"
#include "client/themes/MainTheme.h"
#include "core/Player.h"
#include "core/constants/PrefsTypes.h"
#include "core/scripts/ScriptEngine.h"
#include "platform/toolkit/List.h"

namespace client {
namespace {

using core::Card;
using core::ScriptEngine;

constexpr double PADDING = 50;
/// The band that holds the card and its description.
constexpr double BAND_TOP = 130;
constexpr double BAND_HEIGHT = 450;
constexpr double CARD_WIDTH = 280;
// The text column starts after the card and a padding on either side of it: 280 + 2 * 50 = 380.
constexpr double TEXT_START = CARD_WIDTH + 2 * PADDING;

// Shared by the button's look and its handler, so both apply the same limit. Holding exactly the
// needed number is enough.
bool hasEnoughCards(const Card& card) {
    return card.count() >= Card::get_upgradeCards(card.level, card.rarity);
}

} // namespace

void CardDetailsPopup::initialize() {
    title = loc(fmt::format("card_title_{}", cardType));
    // `showButton` has to be set before this point; later changes do not resize the popup. The
    // features and buttons rely on the same width, the stage's less 96.
    transitionIn = TransitionData::growInto(centeredOnStage(stageWidth() - 96, showButton ? 1280 : 940));
    transitionIn->transition = Ease::Out;
    SimpleHeaderPopup::initialize();

    add<Devider>(WHITE, 0.15, Anchor{.top = BAND_TOP, .left = 8, .right = 8, .height = BAND_HEIGHT});
    cardView_ = add<CardView>({.type = cardType, .showSlider = true},
                              Anchor{.top = BAND_TOP + 24, .start = PADDING, .width = CARD_WIDTH});
}

void CardDetailsPopup::showElements() {
    const auto card = player().cards.get(cardType);
    addDescription();
    // A card the player does not own counts as not upgradable, and its features are still listed.
    addFeatures(card && card->upgradable());
    if (!card)
        return;
    // Opening an unseen card counts as an "update" by itself, without a tap and without closing.
    // It goes out before the level is handed to the card view.
    if (card->level == Card::UNSEEN)
        dispatch(Event::UPDATE, cardType);
    cardView_->setLevel(card->level);
    addButtons(*card);
}

void CardDetailsPopup::addDescription() {
    const int rarity = ScriptEngine::getInt(ScriptEngine::T00_RARITY, cardType, 1);
    const auto badge = add<ColorGroup>(Anchor{.top = BAND_TOP + 24, .start = TEXT_START, .end = PADDING});
    badge->backgroundColor = core::CardTypes::getRarityColor(rarity);
    badge->setLabel(loc(fmt::format("card_rarity_{}", rarity)));

    add<RTLLabel>({.text = loc(fmt::format("card_message_{}", cardType)),
                   .align = TextAlign::Justify,
                   .wordWrap = true,
                   .fontSize = 0.9},
                  Anchor{.top = BAND_TOP + 148, .start = TEXT_START, .end = PADDING});
}

void CardDetailsPopup::addFeatures(bool upgradable) {
    std::vector<int> features = core::CardTypes::getRelatedTo(cardType);
    // The quantity is listed only when the card brings more than one, so a single unit gets no
    // such row.
    if (ScriptEngine::get(ScriptEngine::T03_QUANTITY, cardType).toNumber() > 1)
        features.push_back(ScriptEngine::T03_QUANTITY);
    // The grid gets the popup's width less its paddings: on a stage 1080 wide, 1080 - 96 - 100 =
    // 884. Change the 96 together with the one in `initialize`.
    const auto grid =
        CardFeatureItemRenderer::makeGrid({.cardType = cardType, .upgradable = upgradable}, std::move(features),
                                          {.width = stageWidth() - 96 - 2 * PADDING, .gap = 16});
    grid->setAnchor({.top = BAND_TOP + BAND_HEIGHT + 36, .left = PADDING});
    addChild(grid);
}

void CardDetailsPopup::addButtons(const Card& card) {
    const auto row = add<LayoutGroup>(Anchor{.bottom = PADDING, .centerX = 0, .height = 170});
    row->setLayout<HorizontalLayout>({.gap = 36, .vAlign = VAlign::Justify, .followsReading = true});
    addUpgradeButton(*row, card);
    // A card already in the selected deck gets the upgrade button alone.
    if (player().getSelectedDeck().existsValue(cardType))
        return;
    row->add<QorinButton>({loc("usage_label"), MainTheme::STYLE_BUTTON_HILIGHT, "use"}, Anchor{.width = 340})
        ->on(Event::TRIGGERED, this, [this] { choose(Event::SELECT); });
}

void CardDetailsPopup::addUpgradeButton(LayoutGroup& row, const Card& card) {
    const int cost = Card::get_upgradeCost(card.level, card.rarity);
    const bool enoughCoins = player().get_softs() >= cost;
    // The style marks a lack of cards, while the colour of the price marks a lack of coins. The
    // handler is attached in either case, so a tap with too few cards gets an explanation.
    const auto style = hasEnoughCards(card) ? MainTheme::STYLE_BUTTON_NORMAL : MainTheme::STYLE_BUTTON_DISABLE;
    QorinButton* button = row.add<QorinButton>({QorinButton::getLabel(cost), style, "upgrade"}, {.width = 340}).get();
    button->setMessage(loc("upgrade_label"));
    button->setMessagePosition(QorinButton::MessagePosition::Top);
    button->setLabelFactory([color = enoughCoins ? DEFAULT_TEXT_COLOR : 0xFF0000] {
        return make<ShadowLabel>(ShadowLabel::Options{.color = color});
    });
    button->setIconTexture(QorinButton::getIcon(core::ResourceType::R3_CURRENCY_SOFT, 1),
                           QorinButton::DEFAULT_ICON_SIZE);
    button->defaultIcon()->setAlpha(enoughCoins ? 1 : 0.8);
    button->on(Event::TRIGGERED, this, &CardDetailsPopup::upgradeButton_triggeredHandler);

    // The tutorial hint waits for the fade to end, and appears only for the initial card during
    // the deck tutorial. That is also the moment at which the tutorial step counts as reached.
    tween(*button, 0.3s).delay(0.1s).from(Prop::alpha, 0).to(Prop::alpha, 1).onComplete([this, button] {
        if (!player().inDeckTutorial() || cardType != core::CardTypes::INITIAL)
            return;
        reachTutorStep(core::PrefsTypes::T_017_CARD_OPENED);
        button->showTutorHint();
    });
}

void CardDetailsPopup::upgradeButton_triggeredHandler() {
    // The card is looked up again at the tap, so the count is the current one and not that of when
    // the button was built. Coins are not tested here; the listener of "update" has to deal with a
    // price the player cannot pay.
    if (hasEnoughCards(player().cards.at(cardType)))
        choose(Event::UPDATE);
    else
        navigator().addLog(loc("popup_upgrade_building_error", {title}));
}

void CardDetailsPopup::choose(std::string_view event) {
    dispatch(event, cardType);
    close();
}

void CardDetailsPopup::transitionOutStarted() {
    SimpleHeaderPopup::transitionOutStarted();
    // Disposes children from the top down until the skin is the last one, so whatever lies beneath
    // the skin stays too. The loop ends only if the skin is still a child and `dispose` takes a
    // child out of the list. The `Ref` keeps each child alive while it is being disposed of.
    while (children().back() != skin_)
        Ref<DisplayObject>(children().back())->dispose();
}

} // namespace client
