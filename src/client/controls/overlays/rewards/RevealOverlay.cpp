#include "client/controls/overlays/rewards/RevealOverlay.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/groups/TileBackground.h"
#include "client/managers/SoundManager.h"
#include "client/models/AppModel.h"

namespace client {

namespace {

constexpr const char* MUSIC = "main-theme";
constexpr double QUIET_VOLUME = 0.3;

} // namespace

/// Shared by the reveals that are open together, so that one may hand over to the next.
class RevealOverlay::Hush {
public:
    static std::shared_ptr<Hush> join() {
        static ClassWide<std::weak_ptr<Hush>> current;
        auto hush = current->lock();
        if (!hush)
            *current = hush = std::make_shared<Hush>();
        return hush;
    }

    Hush() {
        if (!sounds_->isPlaying(MUSIC))
            return;
        volume_ = sounds_->getSoundVolume(MUSIC);
        sounds_->setVolume(MUSIC, std::min(*volume_, QUIET_VOLUME));
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;

    ~Hush() {
        showScreen(true);
        if (volume_ && sounds_->isPlaying(MUSIC))
            sounds_->setVolume(MUSIC, *volume_);
    }

    void showScreen(bool visible) const {
        if (const auto screen = screen_.lock())
            screen->setVisible(visible);
    }

private:
    Weak<Screen> screen_ = navigator().activeScreen();
    Ref<SoundManager> sounds_ = appModel().sounds;
    std::optional<double> volume_;
};

void RevealOverlay::initialize() {
    BaseOverlay::initialize();
    coverStage();
    hush_ = Hush::join();
    tween(*overlay_, fadeTime())
        .from(Prop::alpha, 0)
        .to(Prop::alpha, 1)
        .onStart([this] { transitionInStarted(); })
        .onComplete([this] {
            if (hush_)
                hush_->showScreen(false);
            transitionInCompleted();
        });
}

Ref<DisplayObject> RevealOverlay::defaultOverlayFactory() {
    return makePattern(0x0C2A66);
}

Ref<DisplayObject> RevealOverlay::makePattern(Color background) {
    const auto pattern = make<TileBackground>(
        TileBackground::Options{.image = "home/tamblete-tile", .movingSpeed = 0.3, .backgroundColor = background});
    pattern->setIncludeInLayout(false);
    return pattern;
}

void RevealOverlay::onDispose() {
    hush_.reset();
    BaseOverlay::onDispose();
}

} // namespace client
