/*
 * Builds one row of the trophy road, with higher points further up. commitData either builds the
 * row at once or leaves it waiting for the list's open event, which the player's own row sends
 * half a second after each build. createElements then places everything from scratch, with
 * markerHeight turning points into a height shared by the track's fill and the player's marker.
 * Claiming a reward opens an overlay, and closing that overlay runs createElements again, so the
 * row shows the new state.
 */
#include "client/controls/items/dashboard/LeagueItemRenderer.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/buttons/LeagueButton.h"
#include "client/controls/buttons/home/RoadRewardButton.h"
#include "client/controls/items/dashboard/ChallengeIndexItemRenderer.h"
#include "client/controls/overlays/rewards/NewCardOverlay.h"
#include "client/controls/overlays/rewards/OpenBookOverlay.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/managers/RewardCollector.h"
#include "client/themes/MainTheme.h"
#include "core/Player.h"
#include "platform/toolkit/List.h"

#include <utility>

namespace client {
namespace {

using core::TrophyReward;
using namespace core::ResourceType;

/// The track runs this far right of the row's middle.
constexpr double ICON_X = 300;
constexpr double ICON_WIDTH = 160;
constexpr double ICON_HEIGHT = 176;
constexpr double SLIDER_WIDTH = 48;
constexpr double REWARD_LEFT = 60;
constexpr double FIRST_LEAGUE_HEIGHT = 300;
/// How far the rows stand in from the stage's left edge: the list screen's side padding.
constexpr double LIST_PADDING = 24;

// Turns a distance from the row's top into an offset from its middle, for a row of full height: 0
// becomes -900, 900 becomes 0 and 1800 becomes 900.
Anchor atHeight(double y, Anchor anchor) {
    anchor.centerY = y - LeagueItemRenderer::HEIGHT / 2.0;
    return anchor;
}

// Books get the opening overlay; other reward types are revealed as a card.
Ref<EarnOverlay> makeReveal(int type) {
    if (isBook(type))
        return make<OpenBookOverlay>(type);
    return make<NewCardOverlay>(type);
}

} // namespace

// Walks up from the bottom, one equal stretch for each stop, and interpolates inside the stretch
// that holds the points. With min 100 and rewards at 200 and 400, a stretch is 900. For 300 points
// the first stop is passed, which leaves y at 900, and half of the second stretch is taken off,
// which gives 450.
double LeagueItemRenderer::markerHeight(const core::Arena& league, int points) {
    std::vector<int> stops;
    for (const TrophyReward& reward : league.rewards)
        stops.push_back(reward.point);
    // A league without rewards is one stretch up to its max. This also keeps the divisor below
    // from being zero.
    if (stops.empty())
        stops.push_back(league.max);

    const double stretch = HEIGHT / std::ssize(stops);
    double y = HEIGHT;
    for (int previous = league.min; const int next : stops) {
        // Points at or below the previous stop stay at its height, so points under the league's
        // min give the bottom. The division is reached only when previous < points < next, so its
        // divisor is positive.
        if (points < next)
            return points <= previous ? y : y - stretch * (points - previous) / (next - previous);
        y -= stretch;
        previous = next;
    }
    // The last stop is reached or passed, so the track is full to the row's top.
    return 0;
}

void LeagueItemRenderer::commitData() {
    const int number = league().index;
    setHeight(number == 0 ? FIRST_LEAGUE_HEIGHT : HEIGHT);
    // One league below the player's to two above: for league 5 these are rows 4 to 7.
    if (number >= playerLeague_ - 1 && number <= playerLeague_ + 2)
        return createElements();

    // Only rows that wait follow the scrolling, which hides them while they are out of view.
    owner()->on(Event::SCROLL, this, &LeagueItemRenderer::list_scrollHandler);
    owner()->on(Event::OPEN, this, [this] {
        // The player's row sends the event again after each rebuild; the flag lets a waiting row
        // act on the first one only.
        if (std::exchange(ready_, true))
            return;
        // A row in view is needed now. A hidden one builds 1.2 seconds later, which keeps the work
        // out of the same moment.
        if (isVisible())
            createElements();
        else
            after(1200ms, [this] { createElements(); });
    });
}

// Both rectangles are in stage coordinates, so they can be compared directly. A row that merely
// touches the view's edge counts as outside.
void LeagueItemRenderer::list_scrollHandler() {
    const Rect row = boundsOnStage();
    const Rect view = owner()->boundsOnStage();
    setVisible(row.y < view.bottom() && row.bottom() > view.y);
}

void LeagueItemRenderer::createElements() {
    // Makes the method repeatable: a rebuild after a claim would otherwise add a second set of
    // children.
    disposeChildren();
    // The lowest league is a short row with nothing but its badge, so the heights based on HEIGHT
    // are not used for it.
    if (league().index == 0) {
        createBadge();
    } else {
        // The order of the calls is the stacking order: the track comes first so that the badge,
        // rewards and marker lie over it.
        createTrack();
        createBadge();
        const auto& rewards = league().rewards;
        // Index 0 is the lowest reward. With four rewards it sits at 1800 - 1800 / 4 = 1350, and
        // index 3 sits at 0, the row's top.
        for (const TrophyReward& reward : rewards)
            createRewardItem(reward, HEIGHT - (reward.index + 1.0) / std::ssize(rewards) * HEIGHT);
        if (league().index == playerLeague_)
            createMarker();
        createFloor();
    }
    // Each build of the player's own league, a rebuild after a claim too, lets the waiting rows build.
    if (league().index == playerLeague_)
        after(500ms, [this] { owner()->dispatch(Event::OPEN); });
}

// Leagues above the player's get only the empty track and those below only the fill. The player's
// own gets both, with the fill starting at the marker's height and covering the part below it.
void LeagueItemRenderer::createTrack() {
    const auto addStretch = [this](std::string_view texture, double top) {
        add<ImageLoader>(getTexture(texture), Rect{4, 4, 2, 2},
                         Anchor{.top = top, .bottom = 0, .centerX = ICON_X, .width = SLIDER_WIDTH});
    };
    if (league().index >= playerLeague_)
        addStretch("leagues/slider-background", 0);
    if (league().index <= playerLeague_)
        addStretch("leagues/slider-fill", markerHeight(league(), player().get_point()));
}

void LeagueItemRenderer::createMarker() {
    // The same call as for the track's fill, so the line meets the fill's upper end.
    const double y = markerHeight(league(), player().get_point());
    add<ImageLoader>(MainTheme::quadSkin(), MainTheme::QUAD_SCALE9_GRID,
                     atHeight(y, {.centerX = ICON_X + 26, .width = 100, .height = 4}));
    const auto plate = add<LayoutGroup>(atHeight(y, {.right = -10, .width = 150, .height = 72}));
    plate->setName("road-marker");
    plate->setBackgroundSkin(makeSkin(getTexture("leagues/point-rect"), {17, 17, 2, 2}));
    plate->add<ShadowLabel>(
        {.text = StrUtils::getNumber(player().get_point()), .align = TextAlign::Center, .fontSize = 0.7},
        Anchor{.right = 4, .centerY = -2, .width = 110});
    plate->add<ImageLoader>(getTexture("res-2"), Anchor{.left = 6, .centerY = -2, .width = 52, .height = 52});
}

void LeagueItemRenderer::createBadge() {
    const auto badge = add<LeagueButton>(
        league().index,
        Anchor{.top = -0.54 * ICON_HEIGHT, .centerX = ICON_X, .width = ICON_WIDTH, .height = ICON_HEIGHT});
    // The pivot in the middle makes the scale tween below shrink the badge around its centre
    // instead of a corner.
    badge->setPivot(ICON_WIDTH / 2, ICON_HEIGHT / 2);
    badge->setTouchable(false);
    if (league().index == playerLeague_)
        tween(*badge, 0.3s).from(Prop::scale, 1.2).to(Prop::scale, 1);
}

/// Above the rewards and the marker.
void LeagueItemRenderer::createFloor() {
    // The text is the league's max with a plus, such as "400+". It is forced left to right so that
    // the plus stays behind the digits in a right-to-left language.
    const auto plate = add<LayoutGroup>(Anchor{.top = 88, .centerX = ICON_X, .width = 180, .height = 68});
    plate->setBackgroundSkin(makeSkin(getTexture("leagues/min-point-rect"), {39, 39, 1, 1}));
    plate->add<ShadowLabel>(
        {.text = StrUtils::getNumber(league().max) + "+", .direction = TextDirection::Ltr, .fontSize = 0.8},
        Anchor::center());
}

// The points label is added in each case, even for an event whose challenge does not exist, where
// nothing else is drawn.
void LeagueItemRenderer::createRewardItem(const TrophyReward& reward, double y) {
    if (!isEvent(reward.key)) {
        const auto button = add<RoadRewardButton>(reward);
        // It pulses around its middle, which need not concern the layout.
        button->setIncludeInLayout(false);
        button->setPosition(REWARD_LEFT + RoadRewardButton::WIDTH / 2, y);
        // The handler keeps its own copy of the reward, so it does not depend on the loop's
        // reference.
        button->on(Event::SELECT, this, [this, reward] { claim(reward); });
    } else if (const int challenge = reward.key % 10; player().challenges.exists(challenge)) {
        // The key's last digit is the challenge's index, so a key ending in 3 shows challenge 3. A
        // reached reward gets a taller tile.
        const Anchor box{.left = REWARD_LEFT, .width = RoadRewardButton::WIDTH, .height = reward.reached() ? 400 : 340};
        add<ChallengeIndexItemRenderer>({.isFriendly = true}, atHeight(y, box))->setItem(challenge);
    }
    add<ShadowLabel>({.text = StrUtils::getNumber(reward.point)},
                     atHeight(y, {.left = stageWidth() - 160 - LIST_PADDING, .height = 100}));
}

// The overlay is created before the claim, because both callbacks need it: open puts it on screen
// and reveal hands it the outcomes, or abandons it when there are none.
void LeagueItemRenderer::claim(const TrophyReward& reward) {
    const Ref<EarnOverlay> overlay = makeReveal(reward.key);
    // Held weakly, so that a late answer neither keeps a closed overlay alive nor touches a
    // destroyed one.
    const auto reveal = [weak = Weak<EarnOverlay>(overlay)](const core::IntIntMap* outcomes) {
        const auto shown = weak.lock();
        if (!shown)
            return;
        if (outcomes)
            shown->setOutcomes(*outcomes);
        else
            shown->abandon();
    };
    // Captures the local overlay by reference, so it may run only while the claim call below is
    // still in progress.
    const auto open = [this, &overlay] {
        overlay->on(Event::CLOSE, this, &LeagueItemRenderer::createElements);
        navigator().addOverlay(overlay);
    };
    if (RewardCollector::instance().claim(reward, reveal, open))
        return;
    navigator().addLog(loc("arena_reward_error"));
    // The earlier rewards lie further down.
    after(0.1s, [this] { owner()->scrollToPosition(owner()->scrollPosition() + 500, 1s); });
}

} // namespace client
