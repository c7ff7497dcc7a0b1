/*
 * Performs the single acts among which performOneOf draws by weight: touches, keys and waits on
 * the player's side, and faults of the network, the server or the window on the other. Those that
 * touch the screen take their place from anySpot or anyPlace, and every act leaves a line in the
 * diary, so that a failed run can be read back. All draws come from the journey's one seeded
 * random, so adding, removing or reordering a draw changes everything that follows under the same
 * seed.
 */
#include "client/controls/screens/ScreenIds.h"
#include "client/models/AppModel.h"
#include "journeys/endurance/MonkeyJourney.h"

namespace tests {
namespace {

// Rounds to whole numbers, for the diary alone. Wheel notches pass through here too, so 0.4 of a
// notch reads as 0.
std::string describe(Point place) {
    return fmt::format("({:.0f}, {:.0f})", place.x, place.y);
}

} // namespace

void MonkeyJourney::tapControl() {
    const Spot spot = anySpot();
    diary.note("tap " + spot.kind);
    // Kinds with this ending get a touch held for 1.1 s in place of a tap. The test looks at the
    // end only, so whatever stands before it in the kind does not matter.
    if (!spot.kind.ends_with("adminButton"))
        return tapAt(spot.place);
    touch(TouchPhase::Began, spot.place);
    advance(1.1s);
    touch(TouchPhase::Ended, spot.place);
}

void MonkeyJourney::tapTwice() {
    const Spot spot = anySpot();
    diary.note("tap twice " + spot.kind);
    tapAt(spot.place);
    // Goes to the same place without looking for controls again, so it may hit whatever the first
    // tap has opened there.
    tapAt(spot.place);
}

void MonkeyJourney::tapAnywhere() {
    const Point place = anyPlace();
    diary.note("tap at " + describe(place));
    tapAt(place);
}

void MonkeyJourney::holdControl() {
    const Spot spot = anySpot();
    diary.note("hold " + spot.kind);
    touch(TouchPhase::Began, spot.place);
    // Half of the time the back key comes while the finger is down, so the touch may end over
    // another window than the one it began on.
    if (random.chance(0.5))
        goBack();
    advance(1.1s);
    touch(TouchPhase::Ended, spot.place);
}

void MonkeyJourney::pressTwoControls() {
    const Spot first = anySpot();
    const Spot second = anySpot();
    diary.note(fmt::format("press {} and {}", first.kind, second.kind));
    // Both fingers go down before either lifts: 1 down, 2 down, 1 up, 2 up. The numbers keep the
    // two touches apart. Both draws may give the same control.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        touch(phase, first.place, 1);
        touch(phase, second.place, 2);
    }
}

void MonkeyJourney::dragControl() {
    // The navigator is checked before a hint is sought, and without one the hint is empty. The
    // chance is drawn only when there is a hint; in the other three tenths of such cases an
    // ordinary drag follows.
    if (const std::vector<Point> hint = appModel().navigator ? hintedSwipe() : std::vector<Point>();
        !hint.empty() && random.chance(0.7)) {
        diary.note("follow the hint");
        return drag(hint.front(), hint.back());
    }
    const Spot spot = anySpot();
    const Point to = anyPlace();
    diary.note(fmt::format("drag {} to {}", spot.kind, describe(to)));
    drag(spot.place, to);
}

void MonkeyJourney::fling() {
    const Point from = anyPlace();
    // A mouse that is held may leave the window.
    const Point to{from.x + random.real(-900, 900), from.y + random.real(-900, 900)};
    diary.note(fmt::format("fling from {} to {}", describe(from), describe(to)));
    touch(TouchPhase::Began, from);
    // A stop halfway gives the drag two moves. From (100, 200) to (-300, 800) it passes (-100,
    // 500).
    touch(TouchPhase::Moved, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    touch(TouchPhase::Moved, to);
    touch(TouchPhase::Ended, to);
}

void MonkeyJourney::turnWheel() {
    const Point place = anyPlace();
    // Four times in five the wheel turns only vertically. Braces evaluate from left to right,
    // which keeps these draws in a fixed order.
    const Point notches{random.chance(0.2) ? random.real(-3, 3) : 0, random.real(-8, 8)};
    diary.note(fmt::format("wheel {} at {}", describe(notches), describe(place)));
    stage.validate();
    stage.wheel(place, notches);
}

void MonkeyJourney::typeSomething() {
    stage.validate();
    if (random.chance(0.45)) {
        using enum Key;
        // Enter fills 4 of the 17 places, so it is by far the likeliest key. Control is held in
        // two cases of five, which brings up the usual shortcuts with A, C, V and X.
        const KeyEvent::Press press{
            anyOf({Enter, Enter, Enter, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, A, C, V, X}),
            random.chance(0.2), random.chance(0.4)};
        diary.note(fmt::format("key {} shift {} control {}", static_cast<int>(press.key), press.shift, press.control));
        return stage.pressKey(press);
    }
    // Awkward input on purpose: right-to-left text, a number beyond 32 bits, a combining accent, a
    // direction override, line breaks, markup, broken UTF-8 and a very long word. The whole list
    // is built before one is chosen, so its draw is always made, and neighbour 1 is logged in
    // again if he was away.
    const std::string words = anyOf<std::string>(
        {"Ann", "owl", "hello", "Acorn" + std::to_string(random.below(1000)), "We play after dark.", "سلام دوست من",
         "12", std::to_string(neighbours.at(1).id), "99999999999", "👋🏽 e\u0301\u202E", " ", "a\nb\r\n\tc",
         "<font color=\"#f00\">%s {0} # '; --", "\xC3(\xF0\x9F", std::string(300, 'W')});
    // The cut counts bytes. Only the 300 letters W are longer than 40, so no character is split; a
    // longer text outside ASCII could be.
    diary.note("type " + words.substr(0, 40));
    if (random.chance(0.5))
        stage.pressKey({.key = Key::A, .control = true});
    random.chance(0.1) ? stage.composeText(words) : stage.typeText(words);
}

void MonkeyJourney::goBack() {
    diary.note("back");
    pressBack();
}

void MonkeyJourney::idle() {
    diary.note("wait");
    advance(3s);
}

void MonkeyJourney::changeLatency() {
    // Stays in force until the next such draw or until mendNetwork clears it.
    local.faults.latency = anyOf({0ms, 0ms, 30ms, 150ms, 400ms, 900ms, 1700ms});
    diary.note(fmt::format("latency {} ms", base::toMillis(local.faults.latency)));
}

void MonkeyJourney::dropConnection() {
    diary.note("drop the connections");
    local.dropConnections();
}

void MonkeyJourney::loseNetwork() {
    diary.note("lose the network");
    local.faults.silence = true;
    for (int action = random.below(12); action > 0; --action)
        actAsPlayer();
    // What the silence has swallowed is lost with the connection.
    local.dropConnections();
    local.faults.silence = false;
    // These two outlast the method, and mendNetwork lifts them on the way home. It does not touch
    // the silence, which therefore has to end here.
    local.faults.socketDown = random.chance(0.5);
    local.faults.httpDown = random.chance(0.3);
}

void MonkeyJourney::restartServer() {
    diary.note("restart the server");
    local.restart();
}

void MonkeyJourney::visitBackground() {
    const Seconds span = anyOf({0s, 1s, 1s, 5s, 40s});
    diary.note(fmt::format("{} s in the background", span.count()));
    application.setActive(false);
    // Seconds holds fractions, so 1 s splits into 0.5 and 0.5. What happens between the halves
    // meets an inactive application.
    advance(span / 2);
    if (random.chance(0.1))
        dropConnection();
    else
        meetNeighbour();
    advance(span / 2);
    application.setActive(true);
}

void MonkeyJourney::resizeWindow() {
    const auto [width, height] =
        anyOf<std::pair<int, int>>({{540, 960}, {540, 960}, {432, 960}, {720, 960}, {180, 320}, {1080, 2520}});
    diary.note(fmt::format("resize to {}x{}", width, height));
    stage.setViewSize(width, height);
}

void MonkeyJourney::openLink() {
    const std::string query = anyOf<std::string>(
        {fmt::format("tabs&dashTab={}&socialTab={}", random.below(5), random.below(4)),
         fmt::format("screen&type={}", anyOf({QUESTS_SCREEN, LEAGUES_SCREEN, CHALLENGES_SCREEN, ADMIN_SCREEN})),
         fmt::format("popup&type=lobbydetails&id={}", neighbours.clanId),
         "popup&type=invitation&ic=" + neighbours.at(random.below(3)).loginReply.getText("invitationCode")});
    diary.note("open the link to " + query);
    application.invoke({"qorin://open?controls=" + query});
}

void MonkeyJourney::meetNeighbour() {
    // Put out of the clan before he has seen its chat, a veteran would roam without ever meeting it.
    neighbours.mayPutOut = scenes.contains("LobbyChatSegment");
    diary.note(neighbours.stir());
}

} // namespace tests
