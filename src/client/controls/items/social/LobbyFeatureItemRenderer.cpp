/*
 * Turns a clan's fact into a title and a value text, and shows them in the labels that the base
 * row holds.
 */
#include "client/controls/items/social/LobbyFeatureItemRenderer.h"

#include "platform/toolkit/Label.h"

#include <fmt/format.h>

namespace client {

std::string LobbyFeature::title() const {
    return loc("lobby_" + key);
}

std::string LobbyFeature::valueText() const {
    // The value of "pri" is a choice with a text of its own, so 1 looks up "lobby_pri_1"; other
    // keys show the number itself.
    return key == "pri" ? loc(fmt::format("lobby_pri_{}", value)) : StrUtils::getNumber(value);
}

void LobbyFeatureItemRenderer::initialize() {
    FeatureItemRenderer::initialize();
    setHeight(HEIGHT);
}

void LobbyFeatureItemRenderer::commitData() {
    FeatureItemRenderer::commitData();
    keyDisplay_->setText(item<LobbyFeature>().title());
    valueDisplay_->setText(item<LobbyFeature>().valueText());
}

} // namespace client
