#pragma once

#include "client/models/Shared.h"
#include "platform/display/MovieClip.h"

namespace client {

/// The frames of a figure, switched in place by animation and direction. A frame's name is made of the base name, the
/// animation, the direction and its number: "101/0/" "m_" "045" "_03".
class UnitMC : public MovieClip {
public:
    static constexpr std::string_view WALK = "m_";
    static constexpr std::string_view SHOOT = "s_";
    static constexpr double BODY_FPS = 15;
    static constexpr double SHADOW_FPS = 12;

    /// Starts as a paused walk.
    UnitMC(std::string baseTextureName, std::string_view dir, double fps);

    static std::string baseName(int cardType, int colorIndex);
    /// Where a figure looks until it turns: towards the other side. The frames' "_" comes with it, so that the first
    /// turn, even to this very direction, fetches the frames anew and starts them from the first.
    static std::string_view firstDirection(int colorIndex) { return colorIndex == 0 ? "000_" : "180_"; }

    /// The present walk goes on, and the present shot starts again. Whether it loops is the turn's to say.
    void updateTexture(std::string_view anim, std::string_view dir);

private:
    std::string baseTextureName_;
    std::string animTextureName_;
};

} // namespace client
