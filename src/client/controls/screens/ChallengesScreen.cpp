/*
 * Shows the four challenges as a list, stores the index of the tapped one in the player's
 * preferences and returns to the screen below.
 */
#include "client/controls/screens/ChallengesScreen.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/items/dashboard/ChallengeIndexItemRenderer.h"
#include "client/managers/UserPrefs.h"
#include "client/models/vo/UserData.h"
#include "core/Player.h"
#include "core/constants/PrefsTypes.h"

namespace client {

using namespace core::PrefsTypes;

void ChallengesScreen::initialize() {
    title = loc("challenges_page");
    // The base must run between the title and the settings that follow, which use its list, layout
    // and close button.
    ListScreen::initialize();
    listLayout_->options.vAlign = VAlign::Middle;
    listLayout_->options.typicalItemHeight = 410;
    listLayout_->options.padding = Insets::all(150);
    list_->setRenderer<ChallengeIndexItemRenderer>(ChallengeIndexItemRenderer::Options{.showInfo = true});
    list_->setItems(std::vector{0, 1, 2, 3});
    list_->on(Event::TRIGGERED, this, &ChallengesScreen::list_triggeredHandler);
    tween(*closeButton_, 0.3s).delay(0.4s).from(Prop::alpha, 0).to(Prop::alpha, 1);
}

void ChallengesScreen::list_triggeredHandler(const Event& event) {
    const int picked = event.data<int>();
    // While the tutorial teaches a challenge, only that one is accepted. Another tap leaves the
    // screen open, and the right one moves the tutorial on by one step, for instance from 45 to
    // 46.
    if (const auto taught = ChallengeIndexItemRenderer::taughtChallenge()) {
        if (picked != *taught)
            return navigator().addLog(loc("!!!"));
        reachTutorStep(player().getTutorStep() + 1);
    }
    if (player().prefs.getAsInt(CHALLENGE_INDEX) != picked)
        userPrefs().setInt(CHALLENGE_INDEX, picked);
    UserData::instance().save();
    navigator().popScreen();
}

} // namespace client
