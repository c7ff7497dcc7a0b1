/*
 * Takes pictures of the clan chat, the clan details and the form for a new clan in three window
 * shapes and both languages.
 */
#include "journeys/social/ClanJourney.h"

namespace tests {
namespace {

class SocialShapes : public Bilingual<ClanJourney> {
protected:
    /// A 3:4 window leaves the stage 3:5, between black bars, and its pictures are named after the stage.
    void pictureInEveryShape(std::string_view name, std::string_view target) {
        // The width stays at 540 and the height alone makes the shape, as 960 does for 9:16 and
        // 1200 for 9:20.
        for (const auto& [shape, high] : {std::pair{"3x5", 900}, {"9x20", 1200}, {"9x16", 960}}) {
            stage.setViewSize(540, high);
            advance(1s);
            // A new height may have moved the target out of view, so it is sought again before the
            // picture.
            reach(target);
            picture(fmt::format("shape-{}-{}", name, shape));
        }
    }
};
IN_BOTH_LANGUAGES(SocialShapes);

TEST_P(SocialShapes, AClansPagesFollowTheWindow) {
    startAsMember();
    for (int line = 0; line < 8; ++line) {
        say(ann, {{"t", "Who is up for a battle?"}});
        write("من هستم!");
    }
    say(ann, {{"t", "Let's go."}});
    pictureInEveryShape("chat", "Let's go.");
    drag({540, 500}, {540, 1400});
    tap("clan-header");
    pictureInEveryShape("clan-details", "members > Mia");
}

TEST_P(SocialShapes, TheFormOfANewClanFollowsTheWindow) {
    startOutside();
    openTab(1, "page-12");
    pictureInEveryShape("clan-create", loc("lobby_create_button"));
}

} // namespace
} // namespace tests
