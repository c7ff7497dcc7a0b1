/*
 * Gives short access to the objects of the app model and to the other singletons, looking them up
 * anew on each call so that a new login or load is followed. The player and the exchanger are
 * reached through `game`, so asking for them before there is a game throws as well.
 */
#include "client/models/Shared.h"

#include "client/managers/SoundManager.h"
#include "client/managers/TimeManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/AppModel.h"
#include "client/models/AssetsManager.h"
#include "core/Game.h"
#include "platform/display/Stage.h"

namespace client {
namespace {

// Turns a null pointer into a `std::logic_error` that names what is missing, such as "There is no
// navigator yet".
template <class T>
T& required(T* object, std::string_view name) {
    if (!object)
        throw std::logic_error(fmt::format("There is no {} yet", name));
    return *object;
}

} // namespace

AppModel& appModel() {
    return AppModel::instance();
}

core::Game& game() {
    return required(appModel().game.get(), "game");
}

core::Player& player() {
    return *game().player;
}

core::Exchanger& exchanger() {
    return *game().exchanger;
}

TimeManager& timeManager() {
    return required(TimeManager::instance(), "game clock");
}

// Unlike the game or the navigator this needs no null check: after a disposal, `instance` makes a
// new connection.
SFSConnection& connection() {
    return SFSConnection::instance();
}

StackNavigator& navigator() {
    return required(appModel().navigator.get(), "navigator");
}

double stageWidth() {
    return Stage::current().stageWidth();
}

double stageHeight() {
    return Stage::current().stageHeight();
}

Texture getTexture(std::string_view name) {
    return appModel().assets->getTexture(name);
}

std::vector<Texture> getTextures(std::string_view prefix) {
    return appModel().assets->getTextures(prefix);
}

Ref<Image> makeSkin(Texture texture, const Rect& grid, Color tint) {
    const auto skin = make<Image>(std::move(texture), grid);
    skin->setColor(tint);
    return skin;
}

void playSound(const std::string& id) {
    appModel().sounds->addAndPlay(id);
}

void restartSound(const std::string& id) {
    appModel().sounds->addAndPlay(id, {.singlePlaying = SoundManager::SINGLE_FORCE_THIS});
}

} // namespace client
