/*
 * Shows a quest as a row with title, message, icon, rewards and a progress bar, which gives way to
 * a pulsing background once the quest is passed. initialize creates the parts once and commitData
 * refills them, so it must also undo what an earlier quest or hide left behind. Three places set
 * the background's margins: commitData, its pulse and the pressed state, which keeps away from
 * passed quests. Taps and the end of hide are reported through the list.
 */
#include "client/controls/items/dashboard/QuestItemRenderer.h"

#include "client/controls/buttons/LeagueButton.h"
#include "client/controls/groups/RewardsPalette.h"
#include "client/controls/sliders/LabeledProgressBar.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/themes/MainTheme.h"
#include "core/Player.h"
#include "platform/toolkit/List.h"

namespace client {
namespace {

using core::Quest;

constexpr double PADDING = 30;
constexpr Rect SCALE_GRID{48, 36, 2, 2};
/// The background's margins.
constexpr double RESTING = -10;
constexpr double SWOLLEN = -20;

// The order must match the placeholders of the quest_title texts: an upgrade names the card before
// the target, while the other types put the target first.
TextArgs titleParameters(const Quest& quest) {
    const auto subject = [](std::string_view family, int code) {
        return loc(fmt::format("{}_title_{}", family, code));
    };
    switch (quest.type) {
    case Quest::TYPE_6_CHALLENGES:
        // The key is an entry code; its distance from the code of challenge 0 is the challenge's
        // index.
        return {quest.target, subject("challenge", quest.key - core::Challenge::getEntryCode(0))};
    case Quest::TYPE_7_CARD_COLLECT: return {quest.target, subject("card", quest.key)};
    case Quest::TYPE_8_CARD_UPGRADE: return {subject("card", quest.key), quest.target};
    case Quest::TYPE_9_BOOK_OPEN: return {quest.target, subject("resource", quest.key)};
    default: return {quest.target};
    }
}

// The type is the index into the table: 0 gives "res-1" and 9 gives "books/56". A type outside it,
// such as -1 or 10, falls back to "home/tasks".
std::string iconOf(int type) {
    static constexpr std::array icons{"res-1",           "",
                                      "home/dash-tab-2", "home/dash-tab-2",
                                      "home/dash-tab-2", "home/dash-tab-3",
                                      "home/dash-tab-4", "home/dash-tab-1",
                                      "home/dash-tab-1", "books/56"};
    // Answered before the lookup, since this icon depends on the player's current arena and the
    // table only holds an empty entry for it.
    if (type == Quest::TYPE_1_LEAGUEUP)
        return LeagueButton::iconNameOf(player().get_arena());
    return type >= 0 && type < std::ssize(icons) ? icons[type] : "home/tasks";
}

} // namespace

void QuestItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setQuickHitArea(true);
    // Starts without a picture; commitData picks one by whether the quest is passed.
    background_ = add<ImageLoader>(Texture(), SCALE_GRID);
    icon_ = add<ImageLoader>();
    add<ImageLoader>(MainTheme::roundMediumInnerSkin(), MainTheme::ROUND_MEDIUM_SCALE9_GRID,
                     Anchor{.top = 120, .start = PADDING, .end = 300, .height = 140});
    rewards_ = add<RewardsPalette>(Anchor{.top = 120, .end = PADDING, .width = 240, .height = 140});
    rewards_->setLabel(loc("quest_rewards"));
    title_ = add<ShadowLabel>({.fontSize = 0.85, .truncate = true}, Anchor{.top = 24, .left = PADDING, .right = 170});
    message_ =
        add<RTLLabel>({.color = 0, .align = TextAlign::Center, .wordWrap = true, .fontSize = 0.65, .touchable = false},
                      Anchor{.top = 140, .start = 60, .end = 316});
    progress_ = add<LabeledProgressBar>(Anchor{.bottom = 60, .left = PADDING, .right = PADDING, .height = 54});
    progress_->formatValueFactory = LabeledProgressBar::formatFraction;
}

void QuestItemRenderer::commitData() {
    const Quest& quest = this->quest();
    setName(fmt::format("quest-{}", quest.id));
    // Together with the height and alpha below, this restores a row that hide has shrunk and
    // faded.
    stopTweens();
    setHeight(HEIGHT);
    setAlpha(1);

    // The pulse runs on the background, not on the row, so it needs its own stop. Otherwise it
    // would go on under an unfinished quest.
    background_->stopTweens();
    background_->setSource(getTexture(quest.passed() ? "quest-item-bg-hilight" : "quest-item-bg-neutral"));
    background_->setAnchor(Anchor::fill(RESTING));
    // Negative margins reach beyond the row, so the background swings between 10 and 20 units
    // outside it.
    if (quest.passed())
        tween(*background_, 1s, Ease::InOut).repeat(0).reverse().value(RESTING, SWOLLEN, [this](double margin) {
            background_->setAnchor(Anchor::fill(margin));
        });

    showIcon();
    title_->setText(loc(fmt::format("quest_title_{}", quest.type), titleParameters(quest)));
    message_->setText(loc(fmt::format("quest_message_{}", quest.type)));
    rewards_->setRewards(quest.rewards);
    progress_->setVisible(!quest.passed());
    progress_->setMaximum(quest.target);
    progress_->setValue(quest.current);
}

void QuestItemRenderer::showIcon() {
    const std::string icon = iconOf(quest().type);
    const bool isTabIcon = icon.starts_with("home/dash-tab-");
    icon_->setSource(getTexture(icon));
    // Tab icons are taller and stick out 60 units above the row; the others start at its top.
    icon_->setAnchor({.top = isTabIcon ? -60 : 0, .right = 0, .width = 180, .height = isTabIcon ? 160 : 120});
}

void QuestItemRenderer::setCurrentState(std::string_view state) {
    AbstractTouchableListItemRenderer::setCurrentState(state);
    // The state can be set before the parts or the item are there, hence the first two checks. A
    // passed quest is left out because its pulse sets the same anchor.
    if (background_ && itemIf<Quest>() && !quest().passed())
        background_->setAnchor(Anchor::fill(state == STATE_DOWN ? 0 : RESTING));
}

// The argument is ignored: each call counts as a tap, and the listener gets the row itself.
void QuestItemRenderer::setSelection(bool) {
    owner()->dispatch(Event::SELECT, this);
}

void QuestItemRenderer::hide() {
    // Blocks taps while the row disappears. They are allowed again before the update event, so the
    // row can serve another quest.
    setTouchable(false);
    background_->stopTweens();
    // Alpha runs from 1 to -0.5, so the row is already invisible after two thirds of the change,
    // while its height still shrinks to 20.
    tween(*this, 0.8s, Ease::In).delay(0.5s).to(Prop::alpha, -0.5).to(Prop::height, 20).onComplete([this] {
        setTouchable(true);
        owner()->dispatch(Event::UPDATE, this);
    });
}

} // namespace client
