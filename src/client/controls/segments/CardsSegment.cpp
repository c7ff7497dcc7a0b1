/*
 * Shows the deck header over two grids of cards, owned and not owned, and handles both deck
 * editing and upgrades. A tapped card opens a popup, from which the player goes on to the details
 * or to edit mode. Edit mode hides the grids and hands the header to a DeckEditor, whose result is
 * written to the deck. Upgrades are applied to the local player first and then sent to the server.
 * Both paths end in refresh(), which brings the header and the grids in line with the player's
 * data.
 */
#include "client/controls/segments/CardsSegment.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/overlays/CardUpgradeOverlay.h"
#include "client/controls/popups/RequirementConfirmPopup.h"
#include "client/controls/popups/cards/CardDetailsPopup.h"
#include "client/controls/popups/cards/CardSelectPopup.h"
#include "client/controls/segments/DeckEditor.h"
#include "client/managers/ExchangeManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/utils/ResourceTexts.h"
#include "core/Game.h"
#include "platform/toolkit/List.h"

#include <utility>

namespace client {

void CardsSegment::init() {
    Segment::init();
    // The flag is set and tested in one step: the first call builds the page, and later calls stop
    // here.
    if (std::exchange(initializeCompleted, true))
        return;
    // The game may have been left between the tutorial's upgrade and the end of its show.
    if (player().inDeckTutorial())
        CardUpgradeOverlay::recordTutorialUpgrade();
    // Must come before the grids are added, as an empty unownedCards_ means that its heading and
    // grid are left out.
    updateData();

    scroller_ = add<ScrollContainer>(Anchor{.top = 0, .bottom = 0, .left = paddingH, .right = paddingH});
    scroller_->setLayout<VerticalLayout>(
        {.gap = 32, .padding = {DeckHeader::HEIGHT + 16, 16, 16, 16}, .hAlign = HAlign::Justify});
    scroller_->setScrollBarVisible(false);
    scroller_->setTouchable(false);
    scroller_->setAlpha(0);

    ownedGrid_ = addGrid(ownedCards_, {.showElixir = true});
    if (!unownedCards_->empty()) {
        scroller_->add<ShadowLabel>(
            {.text = loc("unavailable_cards"), .color = 0xCCEEFF, .align = TextAlign::Center, .fontSize = 0.8});
        addGrid(unownedCards_, {.showLevel = false, .showSlider = false});
    }

    // Added after the scroller, so that the header lies over the cards that scroll beneath it.
    deckHeader_ = add<DeckHeader>(Anchor{.left = paddingH, .right = paddingH});
    deckHeader_->setAlpha(0);
    deckHeader_->on(Event::SELECT, this, &CardsSegment::selectCard);

    if (player().inDeckTutorial())
        return playTutorialIntro();
    fadeIn(*scroller_, 0.1s, {});
    // The longer of the two fades ends the setup, so touches on the cards are accepted when both
    // parts are visible.
    fadeIn(*deckHeader_, 0.2s, [this] { finalize(); });
}

void CardsSegment::updateData() {
    // With unlockable types 1, 2 and 3, a deck that holds 1 and a player who owns 1 and 2, owned
    // gets 2 and unowned gets 3. The collections are refilled and not replaced, because the grids
    // are bound to them.
    std::vector<int> owned, unowned;
    for (const int type : core::Card::get_unlockes(game()).keys())
        if (!player().getSelectedDeck().existsValue(type))
            (player().cards.exists(type) ? owned : unowned).push_back(type);
    ownedCards_->assign(std::move(owned));
    unownedCards_->assign(std::move(unowned));
}

Ref<List> CardsSegment::addGrid(const Ref<Collection>& cards, CardItemRenderer::Options options) {
    constexpr int columns = 4;
    constexpr double gap = 16;
    // On a stage 1080 wide, three gaps take 48, and (1080 - 48 - 64) / 4 gives tiles of 242.
    const double tileWidth = (stageWidth() - (columns - 1) * gap - 64) / columns;
    const auto grid = scroller_->add<List>();
    grid->setLayout<TiledRowsLayout>({.columns = columns,
                                      .gap = gap,
                                      .verticalGap = 52,
                                      .padding = {.top = 52, .bottom = 52},
                                      .typicalItemWidth = tileWidth,
                                      .typicalItemHeight = tileWidth * CardView::VERICAL_SCALE});
    grid->setVirtualLayout(false);
    // The outer scroller moves both grids together, so a grid must not scroll by itself.
    grid->setScrollEnabled(false);
    options.scroller = scroller_.get();
    grid->setRenderer<CardItemRenderer>(options);
    grid->setItems(cards);
    return grid;
}

/// Shows a newcomer the end of the collection, and then travels up to the deck.
void CardsSegment::playTutorialIntro() {
    // The listener is set before the scroll starts, so that its end cannot be missed.
    const auto scrollTo = [this](double position, Seconds duration, std::function<void()> then) {
        scroller_->once(Scroller::SCROLL_COMPLETE, this, std::move(then));
        scroller_->scrollToPosition(position, duration);
    };
    const auto showDeck = [this] { fadeIn(*deckHeader_, 0.3s, [this] { finalize(); }); };
    // The steps run after this method has returned, so the lambdas capture one another by copy.
    // From the first scroll to finalize() they take 0.5 + 0.2 + 0.5 + 1 + 0.3 = 2.5 seconds.
    const auto travelUp = [=, this] { after(0.5s, [=] { scrollTo(0, 1s, showDeck); }); };
    scroller_->setScrollEnabled(false);
    // This first scroll is not seen, as the scroller still has an alpha of 0.
    scrollTo(2900, 0.5s, [=, this] { fadeIn(*scroller_, 0.2s, travelUp); });
}

// Starts from alpha 0 even if the part is visible. An empty `then` means that nothing follows.
void CardsSegment::fadeIn(DisplayObject& part, Seconds duration, std::function<void()> then) {
    tween(part, duration).from(Prop::alpha, 0).to(Prop::alpha, 1).onComplete(std::move(then));
}

// Runs once, when the opening animation is over. Until then the scroller takes no touches and the
// grid's selections have no handler.
void CardsSegment::finalize() {
    scroller_->setTouchable(true);
    scroller_->on(Event::SCROLL, this, &CardsSegment::scroller_scrollHandler);
    ownedGrid_->on(CardItemRenderer::FOCUS_IN, this, &CardsSegment::selectCard);
    exchangeManager().on(ExchangeManager::END_INTERACTION, this, &CardsSegment::refresh);
}

/// The deck leaves with the content, and comes back as soon as the player scrolls up.
void CardsSegment::scroller_scrollHandler() {
    // Positions above the top count as 0, so a bounce there does not move the header. Scrolling
    // from 100 to 160 gives moved = -60 and lifts the header by 60; going back to 140 lowers it by
    // 20.
    const double position = std::max(0.0, scroller_->scrollPosition());
    const double moved = std::exchange(startScrollBarIndicator_, position) - position;
    deckHeader_->setY(std::clamp(deckHeader_->y() + moved, -DeckHeader::HEIGHT, 0.0));
    deckHeader_->setVisible(deckHeader_->y() > -DeckHeader::HEIGHT);
}

void CardsSegment::refresh() {
    deckHeader_->update();
    updateData();
}

void CardsSegment::selectCard(const Event& event) {
    const CardView& card = *event.data<Ref<CardView>>();
    const auto popup = make<CardSelectPopup>(card.type(), card.boundsOnStage(), boundsOnStage());
    // Without this the card would stay selected, and a second tap on it would be no change.
    popup->on(Event::CLOSE, this, [this] { ownedGrid_->setSelectedIndex(-1); });
    // The handler keeps the type and not the card view, which it may outlive.
    popup->on(Event::OPEN, this, [this, type = card.type()] { showCardDetails(type); });
    showPopup(popup);
}

void CardsSegment::showCardDetails(int type) {
    const auto popup = make<CardDetailsPopup>(type);
    popup->on(Event::UPDATE, this, [this, type] { requestUpgrade(type); });
    // Held weakly, so this field does not keep a closed popup alive.
    detailsPopup_ = popup;
    showPopup(popup);
}

/// Either of the two card popups.
void CardsSegment::showPopup(const Ref<AbstractPopup>& popup) {
    // The short delay lets the popup finish handling its own event before the page changes.
    popup->on(Event::SELECT, this,
              [this](const Event& event) { after(10ms, [this, type = event.data<int>()] { enterEditMode(type); }); });
    popup->on(AbstractPopup::ONLY_CLOSE, this, [this] {
        if (!deckHeader_->cards.empty())
            deckHeader_->cards.front()->showHint();
    });
    navigator().addPopup(popup);
}

void CardsSegment::enterEditMode(int type) {
    // A second request during edit mode is ignored, so there is one editor at a time.
    if (editor_)
        return;
    // Going back to the top also brings the header down through scroller_scrollHandler(), and the
    // player needs it in view to pick a slot.
    scroller_->scrollToPosition(0);
    scroller_->setVisible(false);
    editor_ = add<DeckEditor>(deckHeader_, type, Anchor::fill());
    editor_->once(Event::COMPLETE, this, [this, type](const Event& event) {
        if (const int slot = event.data<int>(); slot != DeckHeader::NO_SLOT)
            pushToDeck(slot, type);
        leaveEditMode();
    });
}

// Changes the picture, the player's deck and the server's deck, without waiting for an answer. The
// card that was in the slot returns to the grid with the refresh() in leaveEditMode().
void CardsSegment::pushToDeck(int slot, int type) {
    deckHeader_->cards[slot]->iconDisplay().setType(type);
    player().getSelectedDeck().set(slot, type);
    connection().sendExtensionRequest(SFSCommands::CHANGE_DECK,
                                      {{"index", slot}, {"type", type}, {"deckIndex", player().selectedDeckIndex}});
}

void CardsSegment::leaveEditMode() {
    // editor_ is null before the editor is disposed, while the returned reference keeps the object
    // alive until dispose() is done.
    std::exchange(editor_, nullptr)->dispose();
    refresh();
    scroller_->setVisible(true);
    fadeIn(*scroller_, 0.3s, {});
    // The counterpart of the "ready" with false that the editor bubbles on a touch.
    bubble(Event::READY, true);
}

void CardsSegment::requestUpgrade(int type) {
    const auto card = player().cards.get(type);
    if (!card)
        return;
    const core::IntIntMap requirements = card->get_upgradeRequirements();
    if (player().has(requirements))
        return upgrade(type, 0);

    const auto confirm = make<RequirementConfirmPopup>(loc("popup_cardtogem_message"), requirements);
    // The price is worked out on confirmation and not when the popup opens, so resources gained in
    // between lower it.
    confirm->on(Event::SELECT, this, [this, type, requirements] {
        upgrade(type, core::Exchanger::toHard(player().deductions(requirements)));
    });
    confirm->on(Event::ERROR, this, [this] {
        navigator().gotoShop(core::ResourceType::R3_CURRENCY_SOFT);
        logNotEnough(core::ResourceType::R3_CURRENCY_SOFT);
        // The details popup may be gone or on its way out by now, so it is closed only if it is
        // still open.
        if (const auto details = detailsPopup_.lock(); details && !details->isClosing())
            details->close();
    });
    navigator().addPopup(confirm);
}

void CardsSegment::upgrade(int type, int confirmedHards) {
    core::Card& card = player().cards.at(type);
    // Read before card.upgrade(), which can change the answer. The overlay needs the state from
    // before.
    const bool hadAllNeeds = card.upgradable();
    // If the local upgrade is refused, nothing is sent and no overlay appears.
    if (!card.upgrade(confirmedHards))
        return;
    connection().sendExtensionRequest(SFSCommands::CARD_UPGRADE, {{"type", type}, {"confirmedHards", confirmedHards}});
    navigator().addOverlay(make<CardUpgradeOverlay>(type, hadAllNeeds));
    refresh();
}

} // namespace client
