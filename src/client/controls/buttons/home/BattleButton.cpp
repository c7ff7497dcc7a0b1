/*
 * Builds the button from its options: a background that may reach past the button's bounds, a
 * label and, if the challenge has a price, a footer with the amount and its icon. The price is
 * asked of the script engine once, at initialisation, so a challenge chosen later does not change
 * it here.
 */
#include "client/controls/buttons/home/BattleButton.h"

#include "client/controls/texts/RTLLabel.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/models/ChosenChallenge.h"
#include "core/Player.h"
#include "core/constants/PrefsTypes.h"
#include "core/scripts/ScriptEngine.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/LinearLayout.h"

namespace client {

using core::ScriptEngine;

void BattleButton::initialize() {
    SimpleLayoutButton::initialize();
    const Insets& reach = options_.shadowRect;
    // A reach of 20 at the top becomes a margin of -20: the picture grows past the button, whose
    // own size leaves the shadow out.
    add<ImageLoader>(getTexture("home/" + options_.background), options_.scale9Grid,
                     Anchor{.top = -reach.top, .bottom = -reach.bottom, .left = -reach.left, .right = -reach.right});

    // Only the first pair of the cost map is used. With an amount of 0 there is no footer and the
    // label stays in the middle; otherwise it moves up by 52 to make room.
    const core::IntIntMap cost(ScriptEngine::get(ScriptEngine::T52_CHALLENGE_RUN_REQS, chosenChallenge()).text());
    const bool isPaid = cost.firstValue() > 0;
    add<RTLLabel>({.text = options_.label}, Anchor::center(0, isPaid ? -52 : 0));
    if (isPaid)
        addCost(cost.firstKey(), cost.firstValue());
}

void BattleButton::addCost(int type, int amount) {
    const auto footer = add<LayoutGroup>(Anchor{.bottom = 42, .left = 90, .right = 90, .height = 84});
    footer->setBackgroundSkin(makeSkin(getTexture("home/button-battle-footer"), {29, 42, 2, 1}));
    footer->setLayout<HorizontalLayout>({.gap = 12, .hAlign = HAlign::Center, .vAlign = VAlign::Middle});
    footer->add<ShadowLabel>({.text = StrUtils::getNumber(amount), .touchable = false});
    footer->add<ImageLoader>({.source = getTexture(fmt::format("res-{}", type)), .touchable = false},
                             Anchor{.width = 72, .height = 72});
}

void BattleButton::trigger() {
    // A tap that stops here makes no sound and leaves a tutorial hand in place, since the base
    // method does both jobs.
    if (player().getTutorStep() >= core::PrefsTypes::T_018_CARD_UPGRADED)
        SimpleLayoutButton::trigger();
}

} // namespace client
