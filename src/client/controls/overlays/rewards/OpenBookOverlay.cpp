/*
 * Drops a book into place, lets taps pull its rewards out one by one, and closes when the book has
 * played "hide". The book idles in "wait" once two things have happened, in either order: "appear"
 * has ended and the outcomes have come. From then on `tapHandler` leads, comparing the rewards
 * pulled with the keys: the number pulled is also the index of the next.
 */
#include "client/controls/overlays/rewards/OpenBookOverlay.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/overlays/rewards/RewardCard.h"
#include "client/controls/overlays/tutorial/TutorialTouchOverlay.h"
#include "client/models/AppModel.h"
#include "client/models/AssetsManager.h"
#include "client/views/effects/UIParticleSystem.h"
#include "core/Game.h"
#include "platform/display/Stage.h"
#include "platform/skeleton/ArmatureEvent.h"

#include <algorithm>

namespace client {

namespace {

ClassWide<std::optional<SkeletonFactory>> packs{std::nullopt, Until::NextLoad};

/// Where the book comes to rest, as a share of the stage's height.
constexpr double BOOK_LEVEL = 0.85;

/// The shine's place, on which each pulled card is centred and beside which its details stand.
Point shinePosition(Size overlay) {
    return {348, BOOK_LEVEL * overlay.height - 580};
}

} // namespace

const SkeletonFactory& OpenBookOverlay::factory() {
    createFactory();
    return **packs;
}

void OpenBookOverlay::createFactory() {
    if (!*packs)
        packs->emplace(*appModel().assets, "packs");
}

Rect OpenBookOverlay::gridCell(Size overlay, int index, int count) {
    const int columns = count > 6 ? 4 : 3;
    const double gap = count > 6 ? 40 : 80;
    // There is a gap on both sides of every column. For six rewards on a width of 1080 that is
    // (1080 - 4 * 80) / 3, rounded down to 253. Index 4 then falls in column 1 of row 1, with its
    // left edge at 253 + 80 + 80 = 413.
    const double width = std::floor((overlay.width - (columns + 1) * gap) / columns);
    const double height = width * CardView::VERICAL_SCALE;
    const int column = index % columns;
    const int row = index / columns;
    double rowStep = height + gap * 1.2;
    // On a stage of 9:16 a second row of three would reach into the title of the card being shown: there, and only
    // there, the rows draw as much closer as they must, though never onto each other.
    if ((count + columns - 1) / columns == 2) {
        const double titleTop = shinePosition(overlay).y - RewardCard::TITLE_ABOVE;
        // The second row begins at `rowStep + gap` and ends `height` lower, so the first argument
        // is the largest step that stays clear of the title. The bounds cannot cross: the full
        // step adds 48 or 96 to the height, more than the 16 of the lower one.
        rowStep = std::clamp(titleTop - gap - height, height + 16, rowStep);
    }
    return {column * (width + gap) + gap, row * rowStep + gap, width, height};
}

Ref<Armature> OpenBookOverlay::buildBook(int type, double factor) {
    const auto book = factory().buildArmatureDisplay(std::to_string(type));
    book->setTouchable(false);
    // A book of type 51 at a factor of 2.5 gets 0.94 * 2.5 = 2.35.
    book->setScale(getBookScale(type) * factor);
    book->stopAt("appear", 1);
    return book;
}

void OpenBookOverlay::initialize() {
    EarnOverlay::initialize();
    setName("open-book");
    book_ = buildBook(type, 1);
    // This replaces the scale from `buildBook`, so here all types are drawn at the same one.
    book_->setScale(2);
    book_->setPosition(stageWidth() / 2, stageHeight() / 2);
    book_->on(Event::COMPLETE, this, &OpenBookOverlay::book_completeHandler);
    book_->on(ArmatureEvent::SOUND_EVENT, this, &OpenBookOverlay::book_soundHandler);
    book_->play("appear", 1);
    addChild(book_);
    tween(*book_, 0.4s, Ease::In).delay(0.2s).to(Prop::y, BOOK_LEVEL * stageHeight());
}

Ref<DisplayObject> OpenBookOverlay::defaultOverlayFactory() {
    return makePattern(Stage::current().color(), 0.3);
}

void OpenBookOverlay::reveal() {
    rewardKeys_ = outcomes()->keys();
    tapArea_ = addTapArea([this] { tapHandler(); });
    // If "appear" is still playing, `book_completeHandler` starts the waiting instead.
    if (readyToWait_)
        book_->play("wait", Armature::ENDLESS);
}

void OpenBookOverlay::book_completeHandler(const ArmatureEvent& event) {
    if (event.animation == "hide")
        return close();
    // The end of "open" calls for nothing: the book stays as it is until the next tap.
    if (event.animation != "appear")
        return;
    readyToWait_ = true;
    if (!outcomes())
        return;
    book_->play("wait", Armature::ENDLESS);
    if (player().get_arena() < 2)
        hintAfterTwoLoops();
}

void OpenBookOverlay::book_soundHandler(const ArmatureEvent& event) {
    // "reward-shown" is a cue and not a sound: at that moment of "open" the real card, hidden
    // until then, is presented.
    if (event.name != "reward-shown")
        playSound(event.name);
    else if (!rewardItems_.empty())
        rewardItems_.back()->present();
}

void OpenBookOverlay::hintAfterTwoLoops() {
    book_->on(ArmatureEvent::LOOP_COMPLETE, this, [this](const ArmatureEvent& event) {
        // The test is for exactly two runs, so that further loops of the same waiting do not add
        // the hint again.
        if (event.completedRuns == 2)
            navigator().addOverlay(make<TutorialTouchOverlay>(book_->position() + Point{0, -100}, base::ref(*this)));
    });
}

// With two rewards, the first two taps pull and the third hides the book. If the third comes
// within 600 ms of the second, it only lays the second reward down, and another tap is needed.
void OpenBookOverlay::tapHandler() {
    layDownLastReward();
    if (rewardItems_.size() < rewardKeys_.size())
        pullReward();
    else if (!justPulled_.isActive())
        hideBook();
}

void OpenBookOverlay::pullReward() {
    // This has to be read before the new card is pushed below, which moves the count on.
    const int reward = rewardKeys_.at(rewardItems_.size());
    playSound(core::ResourceType::isCard(reward) ? fmt::format("card-r-{}", core::Card::rarityOf(reward))
                                                 : fmt::format("card-{}", reward));
    dressCard(*book_, reward);
    book_->play("open", 1);
    after(200ms, [this] {
        const auto burst = make<UIParticleSystem>("explode");
        burst->setScaleY(0.8);
        burst->config.startSize *= 4;
        burst->config.speedVariance = 0;
        burst->config.emitAngle = 0.8;
        burst->config.emitAngleVariance = 2;
        book_->addChildAt(burst, 3);
    });

    // The card is added now but stays invisible until the cue presents it or an early tap lays it
    // down.
    rewardItems_.push_back(add<RewardCard>(reward, outcomes()->get(reward), shinePosition(size())));
    justPulled_.cancel();
    // The callback is empty because only the handle matters, which `tapHandler` asks whether it is
    // still active.
    justPulled_ = after(600ms, [] {});
}

void OpenBookOverlay::layDownLastReward() {
    if (rewardItems_.empty())
        return;
    // A tap may come in the middle of "open". Stopping it keeps its cue from presenting a card
    // whose details `layDown` is about to dispose of.
    book_->stopAt("open", 0);
    const int index = static_cast<int>(rewardItems_.size()) - 1;
    rewardItems_.back()->layDown(gridCell(size(), index, static_cast<int>(rewardKeys_.size())));
}

void OpenBookOverlay::hideBook() {
    // No tap may reach `tapHandler` while the book and the cards are leaving.
    tapArea_->dispose();
    after(400ms, [this] { book_->play("hide", 1); });
    Seconds delay{};
    for (const auto& reward : rewardItems_) {
        // The cards go one after another in the order they were pulled, the third of them 0.2 s
        // after the first.
        reward->leave(delay);
        delay += 0.1s;
    }
}

} // namespace client
