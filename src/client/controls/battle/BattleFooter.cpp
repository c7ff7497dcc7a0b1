/*
 * Runs the local player's hand. The battle data's deck is the source of the cards: dealing takes
 * cards from its queue, and the front of what remains is shown as the next card. A finished drag
 * arrives in summon, which swaps the card, lowers the elixir bar and sends the request to the
 * server, while the elixir in the battle data changes with the server's update. Hints and drag
 * share the list of slots, so they are created after the hand has been dealt.
 */
#include "client/controls/battle/BattleFooter.h"

#include "client/controls/CardView.h"
#include "client/controls/battle/BattleDeckCard.h"
#include "client/controls/battle/CardDrag.h"
#include "client/controls/battle/SummonHints.h"
#include "client/controls/sliders/battle/ElixirBar.h"
#include "client/managers/TimeManager.h"
#include "client/managers/UserPrefs.h"
#include "client/managers/net/ResponseSender.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/AppModel.h"
#include "client/models/vo/BattleData.h"
#include "client/themes/MainTheme.h"
#include "client/views/BattleFieldView.h"
#include "platform/toolkit/LinearLayout.h"

namespace client {

using core::BattleField;

namespace {

constexpr int HAND_SIZE = 4;
constexpr double PADDING = 16;
constexpr double NEXT_CARD_WIDTH = 160;

} // namespace

void BattleFooter::initialize() {
    VornsLayout::initialize();
    battleData_ = appModel().battleFieldView->battleData;
    setHeight(HEIGHT);
    setBackgroundSkin(make<Quad>(1, 1, 0));
    backgroundSkin()->setAlpha(0.7);

    // The hand is dealt first, since the next card is whatever the queue has left at its front.
    dealHand();
    preparedCard_ = add<CardView>(Anchor{.bottom = 0, .left = PADDING, .width = NEXT_CARD_WIDTH});
    preparedCard_->setName("next-card");
    preparedCard_->setTouchable(false);
    showNextCard();

    if (!battleData_->isSpectator()) {
        stickerButton =
            add<QorinButton>({.styleName = MainTheme::STYLE_BUTTON_SMALL_NEUTRAL, .name = "stickers"},
                             Anchor{.top = PADDING, .left = PADDING, .width = NEXT_CARD_WIDTH, .height = 110});
        stickerButton->setIconTexture(getTexture("tooltip-bg-bot-left"));
        stickerButton->on(Event::TRIGGERED, this, [this] { dispatch(BEGIN_INTERACTION); });
    }

    elixirBar_ = add<ElixirBar>(battleData_->battleField,
                                Anchor{.bottom = PADDING, .left = NEXT_CARD_WIDTH + 2 * PADDING, .right = 2 * PADDING});
    const auto showElixir = [this] {
        elixirBar_->setValue(battleData_->getAlliseEllixir());
        // The bar and the hand are refreshed together, because each change of elixir can make
        // cards affordable or too dear.
        updateHand();
    };
    showElixir();
    // The battle screen has listened for longer, so it has put the new amount into the simulation by now.
    connection().onResponse(*this, SFSCommands::BATTLE_ELIXIR_UPDATE,
                            [showElixir](const ServerObject&) { showElixir(); });

    hints_ = make<SummonHints>(battleData_->battleField, cards_);
    drag_ = make<CardDrag>(*this, cards_);
    drag_->on(Event::COMPLETE, this, [this](const Event& event) { summon(event.data<CardDrop>()); });
}

// Both helpers are created at the end of initialize, so they are still null if the footer is
// disposed before that.
void BattleFooter::onDispose() {
    if (drag_)
        drag_->dispose();
    if (hints_)
        hints_->dispose();
    VornsLayout::onDispose();
}

void BattleFooter::transitionInCompleteHandler() {
    // The layout is brought up to date first, so that the hints find the cards at their final
    // places.
    validate();
    hints_->start();
}

// A new round is passed on when the local side's score stands at one, and not for later goals.
void BattleFooter::updateScore(const ScoreChange& change) {
    if (hints_ && change.allise == 1)
        hints_->newRound(change.round);
}

void BattleFooter::removeHints() {
    if (hints_)
        hints_->removeAll();
}

void BattleFooter::dealHand() {
    const auto hand = add<LayoutGroup>(Anchor{.top = 0, .left = 0, .right = 0});
    hand->setLayout<HorizontalLayout>(
        {.gap = 24, .padding = Insets::all(24), .hAlign = HAlign::Right, .vAlign = VAlign::Justify});
    core::IntCardMap& deck = battleData_->getAlliseDeck();
    // Dealing takes the cards out of the battle's own deck. A deck with three cards gives three
    // slots, and no empty fourth one.
    for (int slot = 0; slot < HAND_SIZE && !deck._queue.empty(); ++slot) {
        cards_.push_back(hand->add<BattleDeckCard>(deck.dequeue()));
        cards_.back()->setName(fmt::format("hand-{}", slot));
    }
}

void BattleFooter::updateHand() {
    for (const auto& card : cards_)
        card->updateData(battleData_->getAlliseEllixir());
}

void BattleFooter::showNextCard() {
    const auto& cardQueue = battleData_->getAlliseDeck()._queue;
    preparedCard_->setVisible(!cardQueue.empty());
    if (!cardQueue.empty())
        preparedCard_->setType(cardQueue.front());
}

void BattleFooter::summon(const CardDrop& drop) {
    // Type and cost are read now, because cycle puts another card into this very slot.
    const int type = drop.card->type();
    const int cost = drop.card->elixir();
    // A hint may prescribe where the units land, and then the place where the player let go is
    // ignored.
    Point point = hints_->takeForcedPoint().value_or(drop.point);
    drag_->land(point);
    cycle(*drop.card);
    // Only the bar shows the payment at once; the simulation waits for the server's word.
    elixirBar_->setValue(elixirBar_->value() - cost);
    // The slot holds a new card by now, whose cost has yet to be compared with the elixir in the
    // battle data.
    updateHand();

    BattleField& field = *battleData_->battleField;
    // The player on side 1 sees the field turned by half a circle, so both coordinates are
    // mirrored before sending. A drop at x 100 becomes the field's width less 100. The card itself
    // has already landed at the unturned point.
    if (field.side == 1)
        point = {BattleField::WIDTH - point.x, BattleField::HEIGHT - point.y};
    // The clock is brought up to date just before its time is sent along, so that the request does
    // not carry the time of the last tick.
    timeManager().forceUpdate();
    appModel().battleFieldView->responseSender->summonUnit(type, point.x, point.y, timeManager().millis());

    reachTutorStep(battleData_->getBattleStep() + 2);
    ++field.numSummonedUnits;
    hints_->cover();
}

// The played card joins the queue before the new one is drawn, so there is a card to draw even if
// the queue was empty; in that case the same card comes back.
void BattleFooter::cycle(BattleDeckCard& slot) {
    core::IntCardMap& deck = battleData_->getAlliseDeck();
    deck.enqueue(slot.type());
    slot.setType(deck.dequeue());
    showNextCard();

    // A copy of the drawn card flies from the next card's place to the slot and grows to its
    // width. It stays out of the layout, which would otherwise fight the tween over its position.
    const auto flying = add<CardView>({.type = slot.type()}, Anchor{.width = NEXT_CARD_WIDTH});
    flying->setIncludeInLayout(false);
    flying->setTouchable(false);
    flying->setPosition(preparedCard_->position());
    const Rect place = slot.boundsIn(*this);
    tween(*flying, 0.4s, Ease::InOut)
        .moveTo({place.x, place.y})
        .to(Prop::width, place.width)
        .onComplete([&slot, flying = flying.get()] {
            // The slot appears just as its copy goes, so the player sees one card arrive.
            slot.setVisible(true);
            flying->dispose();
        });
}

} // namespace client
