/*
 * Blinks an alert icon over the stage and, once `PATIENCE` has run out, clears popups and
 * overlays, drops the connection and disposes of itself.
 */
#include "client/controls/overlays/LowConnectionOverlay.h"

#include "client/controls/StackNavigator.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {
namespace {

constexpr int BLINKS = 12;
constexpr auto PATIENCE = 15s;

} // namespace

LowConnectionOverlay::LowConnectionOverlay(std::string command) : data(std::move(command)) {
    // A touch must not close it, since closing it in time is what keeps the connection from being
    // given up.
    closeOnStage = false;
}

void LowConnectionOverlay::initialize() {
    BaseOverlay::initialize();
    setName("low-connection");
    fillStage();
    const auto icon = add<ImageLoader>(getTexture("connection-alert"), Anchor{.centerX = 0, .centerY = 0});
    tween(*icon, 1s).to(Prop::alpha, 0).repeat(BLINKS);
    after(PATIENCE, [this] { addReloadPopup(); });
}

void LowConnectionOverlay::addReloadPopup() {
    navigator().removeAllPopups();
    navigator().removeAllOverlays();
    connection().disconnect();
    dispose();
}

} // namespace client
