/*
 * Shows a running battle as two mirrored sides and a clock. initialize builds the sides once
 * through addSide, the right one first, and that order ties players[0] to the right and players[1]
 * to the left. commitData fills them from the item and subscribes to the time manager, whose
 * change events then refresh only the clock through showTime.
 */
#include "client/controls/items/admin/BattleItemRenderer.h"

#include "base/Numbers.h"
#include "client/controls/buttons/EmblemButton.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/managers/TimeManager.h"
#include "client/models/vo/AdminRecords.h"
#include "client/themes/MainTheme.h"
#include "platform/toolkit/ImageSkin.h"

namespace client {

void BattleItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setHeight(154);
    setSkin(make<ImageSkin>(MainTheme::itemRendererDisabledSkinTexture(), MainTheme::ITEM_RENDERER_SCALE9_GRID));
    sides_ = {addSide(true), addSide(false)};
    // Under the emblem, which leaves it the room between the row's edge and the names: small enough for the longest
    // battle's time to keep to that.
    timeDisplay_ = add<RTLLabel>({.color = MainTheme::DARK_TEXT_COLOR, .align = TextAlign::Center, .fontSize = 0.62},
                                 Anchor{.bottom = 4, .left = 8, .width = 110});
}

BattleItemRenderer::Side BattleItemRenderer::addSide(bool onTheRight) {
    // fromEdge counts from the side's own edge: the emblem takes 18 to 108 and the texts start at
    // 124, clear of the time label, which ends at 118.
    const auto at = [onTheRight](double top, double fromEdge, double width) {
        Anchor anchor{.top = top, .width = width};
        (onTheRight ? anchor.right : anchor.left) = fromEdge;
        return anchor;
    };
    const TextAlign align = onTheRight ? TextAlign::Right : TextAlign::Left;
    const Color color = onTheRight ? 0x007AFF : 0xF20C1A;
    return {add<ImageLoader>({}, at(8, 18, 90)),
            add<RTLLabel>({.color = color, .align = align, .truncate = true}, at(4, 124, 380)),
            add<RTLLabel>({.color = 0x555555, .align = align, .truncate = true}, at(77, 124, 380))};
}

void BattleItemRenderer::commitData() {
    const auto& players = item<RunningBattle>().players;
    for (std::size_t index = 0; index < sides_.size(); ++index) {
        const Side& side = sides_[index];
        // With fewer than two players the side is blanked, which clears what an earlier item put
        // there. A player without a clan gets the NO_CLAN emblem and the lobby_no text.
        const auto* fighter = index < players.size() ? &players[index] : nullptr;
        side.emblem->setSource(fighter ? EmblemButton::getTexture(fighter->clanEmblem.value_or(EmblemButton::NO_CLAN))
                                       : Texture());
        side.name->setText(fighter ? fighter->name : "");
        side.clan->setText(fighter ? fighter->clanName.value_or(loc("lobby_no")) : "");
    }
    timeManager().on(Event::CHANGE, this, &BattleItemRenderer::showTime);
    showTime();
}

// Also runs on clock events, when the item may not be a battle; the text then stays as it is.
void BattleItemRenderer::showTime() {
    if (const auto* battle = itemIf<RunningBattle>())
        timeDisplay_->setText(StrUtils::toTimeFormat(base::wrapSub(timeManager().now(), battle->startAt)));
}

} // namespace client
