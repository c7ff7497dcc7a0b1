#pragma once

#include "client/Run.h"
#include "client/models/vo/AssetManifest.h"
#include "client/models/vo/Descriptor.h"
#include "platform/text/TextFormat.h"

#include <optional>

namespace core {
class Game;
} // namespace core

namespace client {

class ArtRules;
class AssetsManager;
class BattleFieldView;
class LoadingManager;
class MainTheme;
class NotificationManager;
class SoundManager;
class StackNavigator;

/// What the whole client shares for the length of a run.
class AppModel final : public base::Object, public Singleton<AppModel> {
public:
    enum Platform { PLATFORM_WINDOWS, PLATFORM_MAC, PLATFORM_ANDROID, PLATFORM_IOS };

    AppModel();

    /// Every Linux counts as Android; a system that is not known counts as Windows.
    static Platform platformOf(std::string_view systemName);

    /// Whether the latest load has finished.
    bool isLoaded() const;
    /// Sets `direction`, `isLTR` and `align`, and what the toolkit's `start` and `end` mean.
    void applyDirection(platform::TextDirection newDirection);

    const Platform platform;
    const Descriptor descriptor;
    const base::Ref<AssetsManager> assets;
    const base::Ref<SoundManager> sounds;
    const base::Ref<NotificationManager> notifier;

    /// The rules of the logged-in player; replaced at every login.
    std::shared_ptr<core::Game> game;
    int maxTutorBattles = 0;
    /// The asset manifest of the latest login.
    AssetManifest syncData;

    base::Ref<MainTheme> theme;
    base::Ref<StackNavigator> navigator;
    base::Ref<LoadingManager> loadingManager;
    /// The latest battle's, kept after it.
    base::Ref<BattleFieldView> battleFieldView;
    std::shared_ptr<ArtRules> artRules;

    platform::TextDirection direction = platform::TextDirection::Rtl;
    bool isLTR = false;
    /// The side at which reading starts.
    platform::TextAlign align = platform::TextAlign::Right;

    /// The arguments of the latest invocation, until the navigator has handled them.
    std::vector<std::string> invokes;

private:
    void setUp() override;
    void onDispose() override;
};

} // namespace client
