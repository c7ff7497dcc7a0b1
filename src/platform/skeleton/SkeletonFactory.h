#pragma once

#include "platform/skeleton/Armature.h"

#include <map>

namespace platform {

class AssetManager;

/// A skeleton and its atlas, parsed once, from which any number of armatures are built. They may outlive it.
///
///     const SkeletonFactory factory(assets, "packs");
///     const auto book = factory.buildArmatureDisplay("51");
///     book->once(Event::COMPLETE, this, [book = book.get()] { book->play("wait"); });
///     book->play("appear", 1);
class SkeletonFactory {
public:
    /// From the loaded assets "<name>_ske" and "<name>_tex". One that is absent or malformed is reported, and the
    /// factory is then empty.
    SkeletonFactory(const AssetManager& assets, std::string_view name);

    bool isEmpty() const { return armatures_.empty(); }

    /// Never null: an unknown name is reported as missing and gives an armature that shows nothing.
    Ref<Armature> buildArmatureDisplay(std::string_view name) const;
    /// A region of the atlas; an unknown name is reported as missing and gives none.
    Texture getTexture(std::string_view region) const;

private:
    std::map<std::string, std::shared_ptr<const ArmatureData>, std::less<>> armatures_;
    std::map<std::string, Texture, std::less<>> regions_;
};

} // namespace platform
