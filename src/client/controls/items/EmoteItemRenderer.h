#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonFactory.h"

namespace client {

/// A tile of the emote picker, named "emote-<id>": a balloon with the emote at rest. Its item is the id, an `int`.
class EmoteItemRenderer : public AbstractTouchableListItemRenderer {
public:
    /// The skeleton and atlas of all emotes. They are parsed once a login: on first use, or ahead of it by
    /// `loadEmotes`.
    static const SkeletonFactory& factory();
    static void loadEmotes();

    /// An untouchable armature that can play any emote, by the name that `animationOf` gives.
    static Ref<Armature> buildEmote();
    static std::string animationOf(int id) { return fmt::format("st-{}", id); }
    /// The emote's first frame.
    static Texture pictureOf(int id) { return factory().getTexture(fmt::format("{:02}-00", id)); }

protected:
    void initialize() override;
    void commitData() override;

private:
    Ref<Armature> emote_;
};

} // namespace client
