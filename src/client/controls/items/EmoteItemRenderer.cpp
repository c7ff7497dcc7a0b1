/*
 * Shows one emote on each tile, with all armatures built from a single factory that the class
 * shares. `initialize` makes the armature once and each commit poses it for the current id, so a
 * tile given another item needs no new one.
 */
#include "client/controls/items/EmoteItemRenderer.h"

#include "client/models/AppModel.h"
#include "client/models/AssetsManager.h"

namespace client {

namespace {

ClassWide<std::optional<SkeletonFactory>> emotes{std::nullopt, Until::NextLoad};

} // namespace

const SkeletonFactory& EmoteItemRenderer::factory() {
    loadEmotes();
    // The first star opens the class-wide holder and the second the optional, which `loadEmotes`
    // has filled by now.
    return **emotes;
}

void EmoteItemRenderer::loadEmotes() {
    if (!*emotes)
        emotes->emplace(*appModel().assets, "emotes");
}

Ref<Armature> EmoteItemRenderer::buildEmote() {
    const auto emote = factory().buildArmatureDisplay("emote");
    emote->setTouchable(false);
    return emote;
}

void EmoteItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setBackgroundSkin(makeSkin(getTexture("socials/balloon"), {44, 68, 2, 2}));
    emote_ = buildEmote();
    emote_->setScale(0.7);
    addChild(emote_);
}

void EmoteItemRenderer::commitData() {
    const Size tile = typicalItemSize();
    setName(fmt::format("emote-{}", item<int>()));
    setSize(tile.width, tile.height);
    emote_->setPosition(tile.width / 2, tile.height / 2);
    // Holds frame 0 of the animation, "st-7" for id 7.
    emote_->stopAt(animationOf(item<int>()), 0);
    AbstractTouchableListItemRenderer::commitData();
}

} // namespace client
