/*
 * Swaps a figure's frames when the texture name made of animation and direction changes, and
 * leaves them in place otherwise.
 */
#include "client/views/units/elements/UnitMC.h"

namespace client {

UnitMC::UnitMC(std::string baseTextureName, std::string_view dir, double fps)
    : MovieClip({}, fps), baseTextureName_(std::move(baseTextureName)) {
    // The stored name is still empty here, so this call is sure to fetch frames, such as those of
    // "m_000_".
    updateTexture(WALK, dir);
}

std::string UnitMC::baseName(int cardType, int colorIndex) {
    return fmt::format("{}/{}/", cardType, colorIndex);
}

void UnitMC::updateTexture(std::string_view anim, std::string_view dir) {
    const std::string name = std::string(anim).append(dir);
    if (name != animTextureName_) {
        animTextureName_ = name;
        setFrames(getTextures(baseTextureName_ + name));
    } else if (anim == SHOOT) {
        setCurrentFrame(0);
    }
}

} // namespace client
