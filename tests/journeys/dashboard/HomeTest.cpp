/*
 * Pictures a veteran's home page and the challenges behind its events button in both languages,
 * each a second after it was opened.
 */
#include "client/controls/screens/DashboardScreen.h"
#include "core/constants/PrefsTypes.h"
#include "journeys/Journey.h"

namespace tests {
namespace {

using namespace core::PrefsTypes;
using testing::HasSubstr;

using HomeLooks = Bilingual<>;
IN_BOTH_LANGUAGES(HomeLooks);

TEST_P(HomeLooks, AVeteranStartsOnTheFullHomePage) {
    start(account().veteran().points(400).pref(CHALLENGE_INDEX, "2"));
    advance(1s);
    picture("home");
    tap("eventsButton");
    advance(1s);
    picture("challenges");
}

} // namespace
} // namespace tests
