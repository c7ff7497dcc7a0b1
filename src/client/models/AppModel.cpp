/*
 * Builds the objects that the client shares for a run, and keeps the platform and the text
 * direction for them. `setUp` starts the notifier and passes the default direction to the toolkit;
 * `onDispose` ends the loading manager, if there is one, before the sounds and assets.
 */
#include "client/models/AppModel.h"

#include "client/managers/NotificationManager.h"
#include "client/managers/SoundManager.h"
#include "client/managers/net/LoadingManager.h"
#include "client/models/AssetsManager.h"
#include "platform/toolkit/Placement.h"

namespace client {

AppModel::AppModel()
    : platform(platformOf(services().systemName)), descriptor(services().descriptor),
      assets(base::make<AssetsManager>(services().folders, *services().worker, *services().audio)),
      sounds(base::make<SoundManager>()), notifier(base::make<NotificationManager>()) {}

void AppModel::setUp() {
    notifier->init();
    applyDirection(direction);
}

void AppModel::onDispose() {
    if (loadingManager)
        loadingManager->dispose();
    sounds->dispose();
    assets->dispose();
}

AppModel::Platform AppModel::platformOf(std::string_view systemName) {
    // Only the start of the name counts: "Linux 5" gives `PLATFORM_ANDROID`, and an empty name
    // falls through to `PLATFORM_WINDOWS`.
    if (systemName.starts_with("Mac O"))
        return PLATFORM_MAC;
    if (systemName.starts_with("Linux"))
        return PLATFORM_ANDROID;
    return systemName.starts_with("iPhon") ? PLATFORM_IOS : PLATFORM_WINDOWS;
}

bool AppModel::isLoaded() const {
    // False before there is a loading manager; states are compared by order, so later ones count
    // too.
    return loadingManager && loadingManager->state >= LoadingManager::STATE_LOADED;
}

void AppModel::applyDirection(platform::TextDirection newDirection) {
    direction = newDirection;
    isLTR = direction == platform::TextDirection::Ltr;
    align = isLTR ? platform::TextAlign::Left : platform::TextAlign::Right;
    platform::setRightToLeft(!isLTR);
}

} // namespace client
