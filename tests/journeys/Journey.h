#pragma once

#include "client/Settings.h"
#include "client/controls/StackNavigator.h"
#include "core/Game.h"
#include "journeys/fixture/Device.h"
#include "platform/assets/MissingAssets.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Application.h"
#include "support/ServerTest.h"

namespace client {
class Main;
}

namespace tests {

using namespace client;
using namespace core::ResourceType;

/// The real client against the real server, in one process and on the manual clock. A journey acts only as a player
/// can. An uncaught error, a missing texture, sound, animation or text, and a display object that outlives the client
/// fail it; a step that cannot be taken ends it, and leaves a picture in build/screens/failures/.
///
/// A target is a display object's name or a label's whole text; "a > b" is a b inside an a.
/// `join` brings in another player, without a screen.
class Journey : public ServerTest {
protected:
    Journey();
    ~Journey() override;

    /// Makes the account, stores it on the device, launches the client and waits until the splash has gone.
    Credentials start(const AccountBuilder& builder = account().veteran());
    void storeAccount(const Credentials& credentials);
    /// Starts the client on the device as it stands, without waiting.
    void launch();
    void waitUntilLoaded();
    void quit();
    /// Quits, launches and waits.
    void restart();
    /// Moves the device to the time zone that has this locale; for before the start.
    void useLocale(std::string_view locale);

    /// Lets whole frames pass.
    void advance(Seconds span);
    void waitUntil(std::string_view what, const std::function<bool()>& condition, Seconds patience = 10s);
    Ref<DisplayObject> waitFor(std::string_view target, Seconds patience = 10s);
    void waitUntilGone(std::string_view target, Seconds patience = 10s);

    /// Waits until the target is in reach and has come to rest, and answers its middle.
    Point reach(std::string_view target, Seconds patience = 10s);
    /// The middle of something that is drawn at alpha 0, such as a hidden entry, once a finger there would reach it.
    Point reachHidden(std::string_view target, Seconds patience = 10s);
    void tap(std::string_view target, Seconds patience = 10s) { tapAt(reach(target, patience)); }
    void tapAt(Point place);
    /// One event of a finger, for what a tap and a drag cannot say.
    void touch(TouchPhase phase, Point place, int finger = 0);
    /// Moves the finger in steps, rests, and lets go unless told to hold on.
    void drag(Point from, Point to, bool letGo = true);
    /// Turns the wheel over a place, by default the middle of the stage, until the target is in reach.
    void scrollTo(std::string_view target, std::optional<Point> over = {});
    /// Taps the input and types over what it holds.
    void type(std::string_view input, std::string text);
    void pressKey(Key key);
    void pressBack() { pressKey(Key::Back); }
    /// Leaves every popup and overlay, by the back key or else by its "accept".
    void closeWindows();
    /// Taps until the reveal of a book or a reward that is under way has closed.
    void tapThroughReveal();

    /// The topmost match that is drawn, or null.
    Ref<DisplayObject> find(std::string_view target);
    bool shows(std::string_view target) { return find(target) != nullptr; }
    /// All text that is drawn, for `HasSubstr`.
    std::string text();
    /// Writes build/screens/<locale>/<name>.png.
    void picture(std::string_view name);
    /// Lets the last commands arrive, then compares resources, cards, decks and book slots with the server's.
    void expectServerAgrees();

    Application application{scheduler};
    Stage& stage = application.stage();
    Device device{scheduler};
    client::Settings clientSettings;

private:
    [[noreturn]] void giveUp(const std::string& reason);
    Ref<DisplayObject> findReachable(std::string_view target);
    void savePicture(const std::string& folder, std::string_view name);

    Ref<Main> main_;
    int objectsAtStart_ = DisplayObject::liveCount();
    std::set<std::string> missing_;
    MissingAssetHandler previousMissingHandler_;
};

/// For journeys that are played in English and in Persian: write them with `TEST_P`, and name their suite in
/// `IN_BOTH_LANGUAGES`.
template <class Base = Journey>
class Bilingual : public Base, public testing::WithParamInterface<const char*> {
protected:
    Bilingual() { this->useLocale(GetParam()); }
};

#define IN_BOTH_LANGUAGES(Suite)                                                                                       \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values("en_US", "fa_IR"), [](const auto& run) { return run.param; })

} // namespace tests
