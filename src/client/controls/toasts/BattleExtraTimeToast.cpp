#include "client/controls/toasts/BattleExtraTimeToast.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/battle/BattleHUD.h"
#include "client/controls/screens/BattleScreen.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/controls/toasts/BattleBand.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/LinearLayout.h"

namespace client {

void BattleExtraTimeToast::initialize() {
    const bool doubleElixir = mode_ == MODE_ELIXIR_2X;
    closeAfter = 3s;
    dressAsBattleBand(*this, {.y = 400, .height = 340, .alpha = 0.5});
    BaseToast::initialize();
    playSound("whoosh");

    const auto message = addLine(doubleElixir ? -56 : 0, 0s);
    message->add<ImageLoader>(getTexture("extra-time"), Anchor{.width = 120});
    message->add<ShadowLabel>({.text = loc(doubleElixir ? "battle_remaining" : "battle_extratime"), .fontSize = 1.4});
    tween(*message, 0.3s, Ease::InBack).delay(3s).to(Prop::scale, 0);
    if (!doubleElixir)
        return;

    elixirLine_ = addLine(100, 0.2s);
    elixirLine_->setName("double-elixir");
    elixirLine_->add<ShadowLabel>({.text = "2x", .color = 0x27E0DC, .direction = TextDirection::Ltr, .fontSize = 2.2});
    elixirLine_->add<ImageLoader>(getTexture("cards/elixir"), Anchor{.width = 200});
}

Ref<LayoutGroup> BattleExtraTimeToast::addLine(double offsetY, Seconds delay) {
    const auto line = add<LayoutGroup>(Anchor::center(0, offsetY));
    line->setLayout<HorizontalLayout>({.gap = 12, .vAlign = VAlign::Middle, .followsReading = true});
    tween(*line, 0.3s, Ease::OutBack).delay(delay).from(Prop::scale, 0).to(Prop::scale, 1);
    return line;
}

void BattleExtraTimeToast::onDispose() {
    if (const auto* battle = dynamic_cast<const BattleScreen*>(navigator().activeScreen().get());
        elixirLine_ && battle && battle->hud)
        battle->hud->keepBadge(elixirLine_, localToGlobal(elixirLine_->position()));
    BaseToast::onDispose();
}

} // namespace client
