/*
 * Shows the player's league as an icon over a circle, and turns ready when a reward can be
 * claimed. Both parts are placed by their pivots instead of margins, so punch() scales them about
 * their middle and the base class's press effect passes them by. A change of the player's
 * resources runs check(), which renews the circle but not the icon.
 */
#include "client/controls/buttons/home/CollectableLeaguesButton.h"

#include "client/controls/buttons/LeagueButton.h"
#include "core/Game.h"

namespace client {
namespace {

/// The win of the third tutorial battle.
constexpr int LAST_LOCKED_STEP = 47;

// Searches from the present league down to 1 and stops at the first hit: at league 3 it looks at
// 3, 2 and 1. Rewards of event resources do not count.
bool hasRewardToClaim() {
    for (int league = player().get_arena(); league > 0; --league)
        for (const core::TrophyReward& reward : game().arenas.at(league).rewards)
            if (reward.collectible() && !core::ResourceType::isEvent(reward.key))
                return true;
    return false;
}

} // namespace

void CollectableLeaguesButton::initialize() {
    CollectableButton::initialize();
    player().resources.on(Event::CHANGE, this, &CollectableLeaguesButton::check);
}

void CollectableLeaguesButton::update() {
    reset();
    // Set before check(), which picks the circle by this index. The icon follows after it, so that
    // it lies over the circle.
    leagueIndex_ = player().get_arena();
    check();
    iconDisplay_ = addCentered(LeagueButton::iconOf(leagueIndex_), {120, 120});
    if (isReady()) {
        punch(*backgroundDisplay_);
        punch(*iconDisplay_);
    }
}

void CollectableLeaguesButton::check() {
    if (hasRewardToClaim())
        state_ = core::ExchangeItem::CHEST_STATE_READY;
    backgroundFactory();
}

void CollectableLeaguesButton::backgroundFactory() {
    // The state code serves as the variant: league 5 in state 2 gives "leagues/circle-1-2".
    const Texture circle = LeagueButton::circleOf(leagueIndex_, std::to_string(state_));
    if (backgroundDisplay_)
        backgroundDisplay_->setSource(circle);
    else
        backgroundDisplay_ = addCentered(circle, size());
}

Ref<ImageLoader> CollectableLeaguesButton::addCentered(Texture texture, Size size) {
    const auto part = add<ImageLoader>(std::move(texture), Anchor{.width = size.width, .height = size.height});
    // On a button 180 wide, a part of 120 gets its pivot at 60 and its position at 90, and so
    // covers 30 to 150.
    part->setPivot(size.width / 2, size.height / 2);
    part->setPosition(width() / 2, height() / 2);
    return part;
}

void CollectableLeaguesButton::punch(DisplayObject& part) {
    // One round takes 0.2 + 2.2 + 0.3 = 2.7 seconds, and its last callback starts the next.
    tween(part, 0.2s).to(Prop::scale, 1).onComplete([this, &part] {
        tween(part, 0.3s, Ease::OutBack).delay(2.2s).to(Prop::scale, 1.1).onComplete([this, &part] { punch(part); });
    });
}

void CollectableLeaguesButton::trigger() {
    if (player().getTutorStep() > LAST_LOCKED_STEP)
        CollectableButton::trigger();
}

} // namespace client
