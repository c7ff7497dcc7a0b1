/*
 * Hides the active screen and lowers the music for as long as a reveal is open, and fades the
 * backdrop in. The open reveals hold one `Hush` together: the first `initialize` makes it, later
 * ones join it, and the last `onDispose` destroys it, which undoes both changes.
 */
#include "client/controls/overlays/rewards/RevealOverlay.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/groups/TileBackground.h"
#include "client/managers/SoundManager.h"
#include "client/models/AppModel.h"

namespace client {

namespace {

constexpr const char* MUSIC = "main-theme";
constexpr double QUIET_VOLUME = 0.3;
constexpr double FULL_VOLUME = 1;

} // namespace

/// Shared by the reveals that are open together, so that one may hand over to the next.
class RevealOverlay::Hush {
public:
    static std::shared_ptr<Hush> join() {
        // Only a weak pointer stays here, so the overlays alone keep the object alive. After the
        // last has let go, `lock` gives null and the next reveal makes a new one.
        static ClassWide<std::weak_ptr<Hush>> current;
        auto hush = current->lock();
        if (!hush)
            *current = hush = std::make_shared<Hush>();
        return hush;
    }

    /// The sound manager leaves music that is not playing alone, here and when the last reveal goes.
    Hush() {
        showScreen(false);
        sounds_->setVolume(MUSIC, QUIET_VOLUME);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;

    ~Hush() {
        showScreen(true);
        sounds_->setVolume(MUSIC, FULL_VOLUME);
    }

    void showScreen(bool visible) const {
        if (const auto screen = screen_.lock())
            screen->setVisible(visible);
    }

private:
    // This is the screen that was active when the first reveal opened. It is held weakly, so if it
    // has gone meanwhile there is nothing to show again.
    Weak<Screen> screen_ = navigator().activeScreen();
    Ref<SoundManager> sounds_ = appModel().sounds;
};

void RevealOverlay::initialize() {
    BaseOverlay::initialize();
    coverStage();
    hush_ = Hush::join();
    tween(*overlay_, fadeTime())
        .from(Prop::alpha, 0)
        .to(Prop::alpha, 1)
        .onStart([this] { transitionInStarted(); })
        .onComplete([this] { transitionInCompleted(); });
}

Ref<DisplayObject> RevealOverlay::defaultOverlayFactory() {
    return makePattern(0x000088, 0.8);
}

Ref<DisplayObject> RevealOverlay::makePattern(Color background, double movingSpeed) {
    const auto pattern = make<TileBackground>(TileBackground::Options{
        .image = "home/tamblete-tile", .movingSpeed = movingSpeed, .backgroundColor = background});
    pattern->setIncludeInLayout(false);
    return pattern;
}

void RevealOverlay::onDispose() {
    // Letting go here and not in the destructor brings the screen back on disposal, even if
    // something still holds a reference to the overlay.
    hush_.reset();
    BaseOverlay::onDispose();
}

} // namespace client
