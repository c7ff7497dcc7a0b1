#include "journeys/BattleJourney.h"
#include "platform/runtime/Window.h"

namespace tests {
namespace {

struct Shape {
    const char* name;
    int width;
    int height;
};

/// A 3:4 window is held to a 3:5 stage between black bars, and its pictures are named after the stage.
constexpr Shape SHAPES[] = {{"3x5", 675, 900}, {"9x20", 540, 1200}, {"9x16", 540, 960}};

class Shapes : public Bilingual<BattleJourney> {
protected:
    /// Resizes the window under what is on show; in every shape the target must stay in reach.
    void pictureInEveryShape(std::string_view name, std::string_view target) {
        for (const Shape& shape : SHAPES) {
            Window::fit(stage, shape.width, shape.height);
            advance(1s);
            reach(target);
            picture(fmt::format("shape-{}-{}", name, shape.name));
        }
    }
};
IN_BOTH_LANGUAGES(Shapes);

TEST_P(Shapes, TheMainScreensFollowTheWindow) {
    Window::fit(stage, 540, 1200);
    start(account().veteran().tickets(5).waitingBook(111, 51).openingBook(112, 52).readyBook(113, 53));
    pictureInEveryShape("home", "slot-111");
    tap("settingsButton");
    pictureInEveryShape("settings", "close");
    pressBack();
    tap("leaguesButton");
    pictureInEveryShape("road", "back");
    pressBack();
    tap("eventsButton");
    pictureInEveryShape("challenges", "challenge-0");
    pressBack();
    tap("dash-tab-0");
    pictureInEveryShape("shop", "item-21");
    tap("dash-tab-1");
    pictureInEveryShape("cards", "deck-7");

    tap("dash-tab-2");
    tap("battleButton");
    waitForHand();
    pictureInEveryShape("battle", "hand-3");
    topple(1);
    advance(4s);
    pictureInEveryShape("victory", "ok");
}

} // namespace
} // namespace tests
