/*
 * Draws a book slot by rebuilding its whole content from the exchange's state at the present time.
 * A waiting book shows its cooldown, an opening one a countdown that ticks with the time manager,
 * and a ready one a label and an idle animation. When the countdown runs out, the tile sends the
 * same event that it listens to, so the redraw takes the ordinary path through commitData.
 * Separately, once after creation, a book won in battle is flown to an empty slot and written into
 * the exchange on landing.
 */
#include "client/controls/items/shop/ExBookSlotItemRenderer.h"

#include "base/Random.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/groups/GradientHilight.h"
#include "client/controls/overlays/rewards/OpenBookOverlay.h"
#include "client/controls/texts/CountdownLabel.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/managers/ExchangeManager.h"
#include "client/managers/TimeManager.h"
#include "client/models/vo/BattleData.h"
#include "core/Game.h"
#include "core/constants/PrefsTypes.h"
#include "platform/skeleton/ArmatureEvent.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/LinearLayout.h"

#include <algorithm>

namespace client {

using core::ExchangeItem;

namespace {

// Both are multiplied by the book scale in achieve, so the flight shrinks the book from 1.9 to
// 0.68 of it, about 36% of its starting size.
constexpr double BOOK_IN_SLOT = 0.68;
constexpr double BOOK_IN_FLIGHT = 1.9;

// A ready book gets the hand only at one tutorial step, a waiting one for as long as the player's
// R21_BOOK_OPENED_BATTLE count is zero. An empty or opening slot never gets it.
bool needsHand(int state) {
    if (state == ExchangeItem::CHEST_STATE_READY)
        return player().getTutorStep() == core::PrefsTypes::T_012_SLOT_OPENED;
    return state == ExchangeItem::CHEST_STATE_WAIT &&
           player().getResource(core::ResourceType::R21_BOOK_OPENED_BATTLE) == 0;
}

// Each round ends by calling bob again, so the motion goes on for as long as the ribbon lives. The
// random pause of up to three seconds before the second half keeps several ribbons from moving in
// step.
void bob(DisplayObject& ribbon) {
    ribbon.tween(ribbon, 1.5s, Ease::Out).to(Prop::scaleY, 0.95).to(Prop::y, -4).onComplete([&ribbon] {
        ribbon.tween(ribbon, 0.3s, Ease::In)
            .delay(base::Random::shared().real() * 3s)
            .to(Prop::scaleY, 1.1)
            .to(Prop::y, 4)
            .onComplete([&ribbon] { bob(ribbon); });
    });
}

/// Takes the book that the last battle won for this slot out of the battle's record.
std::optional<RewardData> claimWonBook(int slot) {
    // The reward's value is compared with the slot's type here, so it names a slot and is not an
    // amount.
    return takeBattleOutcome(
        [slot](const RewardData& reward) { return core::ResourceType::isBook(reward.key) && reward.value == slot; });
}

} // namespace

void ExBookSlotItemRenderer::setSelected(bool selected) {
    // The hint goes only when the selection really changes; setting the same value again leaves it
    // in view.
    if (selected != isSelected())
        hint_.hide();
    ExBaseItemRenderer::setSelected(selected);
}

void ExBookSlotItemRenderer::initialize() {
    ExBaseItemRenderer::initialize();
    // The flight reads exchange_ and content_, which commitData sets, and the tile's bounds on the
    // stage, so it waits until the tile has been created.
    once(Event::CREATION_COMPLETE, this, [this] { after(10ms, [this] { achieve(); }); });
}

// Slots follow the start of an exchange, not its end: once one book begins to open, the other
// slots must drop their ribbons.
std::string_view ExBookSlotItemRenderer::refreshEvent() const {
    return ExchangeManager::BEGIN_INTERACTION;
}

void ExBookSlotItemRenderer::commitData() {
    ExBaseItemRenderer::commitData();
    setName(fmt::format("slot-{}", item<int>()));
    hint_.hide();
    // The old content goes before anything is built, and its time listener with it; otherwise a
    // slot that has left the opening state would go on ticking.
    if (content_)
        content_->dispose();
    if (!exchange_)
        return;

    const int state = exchange_->getState(timeManager().now());
    content_ = add<LayoutGroup>(Anchor::fill());
    // States below zero share the picture of state 0, so -1 also gives "home/slot-0".
    content_->setBackgroundSkin(makeSkin(getTexture(fmt::format("home/slot-{}", std::max(0, state))), {39, 43, 6, 34}));
    switch (state) {
    case ExchangeItem::CHEST_STATE_EMPTY:
        content_->add<RTLLabel>({.text = loc("empty_label"), .color = WHITE}, Anchor::center())->setAlpha(0.4);
        return;
    case ExchangeItem::CHEST_STATE_WAIT: showWaiting(); break;
    case ExchangeItem::CHEST_STATE_BUSY: showOpening(); break;
    default: content_->add<ShadowLabel>({.text = loc("open_label")}, Anchor{.top = 24, .centerX = 0});
    }
    addBook(state);
    if (needsHand(state))
        hint_.show(*this, {});
}

void ExBookSlotItemRenderer::addBook(int state) {
    const auto book = OpenBookOverlay::buildBook(exchange_->outcome, BOOK_IN_SLOT);
    book->setName("book");
    book->setPosition(bookPosition());
    // While opening, the highlight is child 0 and the book goes in at 1, above it but below the
    // countdown and the cost. In the other states the book goes behind all the labels.
    content_->addChildAt(book, state == ExchangeItem::CHEST_STATE_BUSY ? 1 : 0);
    // The random start, up to two seconds late, keeps ready books side by side from moving in
    // unison. The timer is the book's own, so the plain pointer is not used after the book has
    // gone.
    if (state == ExchangeItem::CHEST_STATE_READY)
        book->after(base::Random::shared().real() * 2s, [book = book.get()] { book->play("wait", 100); });
}

void ExBookSlotItemRenderer::showWaiting() {
    // The ribbon invites a tap only while no book of the same category is opening.
    if (!exchanger().findItem(exchange_->category, ExchangeItem::CHEST_STATE_BUSY, timeManager().now()))
        addRibbon();
    const int cooldown = core::ExchangeType::getCooldown(exchange_->outcome);
    content_->add<ShadowLabel>({.text = StrUtils::getSimpleTimeFormat(cooldown), .fontSize = 0.9},
                               Anchor::center(0, -0.13 * height()));
}

void ExBookSlotItemRenderer::addRibbon() {
    const auto ribbon = content_->add<Sprite>();
    ribbon->setPosition(width() / 2, -4);
    const Size size{width() - 8, 60};
    const auto band = ribbon->add<LayoutGroup>();
    band->setName("ribbon");
    band->setBackgroundSkin(makeSkin(getTexture("home/open-ribbon"), {24, 0, 3, 0}));
    band->setSize(size.width, size.height);
    band->setPosition(-size.width / 2, -size.height / 2);
    band->add<ShadowLabel>({.text = loc("tap_label"), .fontSize = 0.7}, Anchor::center(0, -5));
    bob(*ribbon);
}

void ExBookSlotItemRenderer::showOpening() {
    content_->add<GradientHilight>({.alpha = 0.5}, Anchor{.top = 10, .bottom = 10, .left = 12, .right = 12});
    countdownDisplay_ = content_->add<CountdownLabel>(Anchor{.top = 8, .left = 4, .right = 12});
    countdownDisplay_->setName("countdown");

    // Its digits stand between the dial's foot and the book's top edge.
    const auto cost = content_->add<LayoutGroup>(Anchor{.top = 72, .centerX = 0});
    cost->setName("skip-cost");
    cost->setLayout<HorizontalLayout>({.gap = 6, .vAlign = VAlign::Middle});
    skipCostDisplay_ = cost->add<ShadowLabel>();
    cost->add<ImageLoader>(getTexture("res-4"), Anchor{.width = 52, .height = 52});

    // The listener is bound to the content, not to the tile, so it ends with the opening state.
    // The direct call after it fills both labels at once instead of leaving them blank until the
    // next change of time.
    timeManager().on(Event::CHANGE, content_.get(), [this] { tick(); });
    tick();
}

void ExBookSlotItemRenderer::tick() {
    // With nothing left, the method must return right after sending the event: the redraw it
    // causes disposes the content that holds both labels. With 90 seconds left, it prices those 90
    // seconds and shows them.
    const int remaining = exchange_->expiredAt - timeManager().now();
    // Every slot redraws for this, since another book may now start opening.
    if (remaining <= 0)
        return exchangeManager().dispatch(ExchangeManager::BEGIN_INTERACTION, *exchange_);
    skipCostDisplay_->setText(StrUtils::getNumber(core::Exchanger::timeToHard(remaining)));
    countdownDisplay_->setTime(remaining);
}

// Claiming comes before the other checks and removes the book from the battle's record even when
// they then stop the flight, so a later tile cannot fly it again.
void ExBookSlotItemRenderer::achieve() {
    const auto won = claimWonBook(item<int>());
    // A login since the battle has brought the book already.
    if (!won || !exchange_ || exchange_->outcome != 0)
        return;
    // Only the children go, here the empty label; the slot's background stays under the arriving
    // book.
    content_->disposeChildren();

    // Scaled by the slot's own book, which is none yet: the same size whatever book was won.
    const double bookScale = OpenBookOverlay::getBookScale(exchange_->outcome);
    const auto book = OpenBookOverlay::buildBook(won->key, 1);
    book->setName("won-book");
    book->setScale(BOOK_IN_FLIGHT * bookScale);
    book->setPosition(won->x, won->y);
    book->setTimeScale(0.5);
    book->play("appear", 1);
    navigator().addChild(book);

    const Rect tile = boundsOnStage();
    // Two tweens share the same half second but not the same easing: x and scale run smoothly,
    // while y first draws back a little and then drops, which bends the path.
    book->tween(*book, 0.5s, Ease::InOut)
        .delay(0.5s)
        .to(Prop::x, tile.x + 0.53 * tile.width)
        .to(Prop::scale, BOOK_IN_SLOT * bookScale);
    book->tween(*book, 0.5s, Ease::InBack).delay(0.5s).to(Prop::y, tile.y + 0.65 * tile.height);

    // The book owns its landing, which must happen even if this tile has gone by then.
    book->once(Event::COMPLETE, book.get(),
               [book = book.get(), tile = Weak<ExBookSlotItemRenderer>(base::ref(*this)), slot = exchange_,
                kind = won->key, league = player().get_arena()] {
                   // The exchange is changed before the tile redraws, because commitData reads its
                   // state from there. The shared pointer keeps the exchange alive without the
                   // tile, and the league is the one held when the flight began, not when it
                   // lands.
                   slot->expiredAt = 0;
                   slot->setBook(kind, league);
                   if (const auto shown = tile.lock())
                       shown->commitData();
                   // On landing the flying copy gives way to the book that commitData has just
                   // drawn in the slot.
                   book->dispose();
               });
}

} // namespace client
