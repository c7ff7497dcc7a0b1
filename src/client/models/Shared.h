#pragma once

#include "client/utils/StrUtils.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <fmt/format.h>

namespace core {
class Exchanger;
class Game;
class Player;
} // namespace core

/// What every screen, widget and service reaches for. Each call answers with the object of the present login, so keep
/// none of them; one that is not there yet is an exception.
namespace client {

using namespace platform;
using StrUtils::loc;

class AppModel;
class ExchangeManager;
class SFSConnection;
class StackNavigator;
class TimeManager;
class TutorialManager;

AppModel& appModel();
core::Game& game();
core::Player& player();
core::Exchanger& exchanger();
TimeManager& timeManager();
SFSConnection& connection();
StackNavigator& navigator();
/// These two are defined beside their classes.
TutorialManager& tutorials();
ExchangeManager& exchangeManager();

double stageWidth();
double stageHeight();

/// A missing texture is reported, and draws nothing.
Texture getTexture(std::string_view name);
std::vector<Texture> getTextures(std::string_view prefix);
/// A nine-slice background.
Ref<Image> makeSkin(Texture texture, const Rect& grid, Color tint = WHITE);

/// Effects. `restartSound` first stops a copy that is still playing.
void playSound(const std::string& id);
void restartSound(const std::string& id);

} // namespace client
