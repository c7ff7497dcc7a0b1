#pragma once

#include "client/views/units/elements/IElement.h"
#include "client/views/units/elements/UnitMC.h"

namespace client {

/// A figure's picture: a still base, the clip, a still overlay and the marks of its side, driven as one clip.
class UnitBody : public Sprite, public IElement {
public:
    /// `colorIndex` is 0 for the local side and 1 for the other. The body starts paused, facing the other side.
    UnitBody(Weak<core::Unit> owner, int cardType, int colorIndex)
        : IElement(std::move(owner)), cardType_(cardType), colorIndex_(colorIndex) {}

    /// Whether both sides share the type's art, with marks over it for the other side.
    static bool has_side(int type) { return type == 108 || type == 118 || type == 119 || type == 224; }

    /// A troop starts its walk at a random frame, so that a squad is out of step.
    int startFrame() const { return startFrame_; }

    Color color() const { return clips_.front()->color(); }
    void setColor(Color color);
    void setCurrentFrame(int frame);
    void play();
    void pause();
    void setLoop(bool loop);
    void updateTexture(std::string_view anim, std::string_view dir);

protected:
    void setUp() override;

private:
    void addStill(std::string_view rule);
    void addClip(int colorIndex);

    int cardType_;
    int colorIndex_;
    int startFrame_ = 0;
    std::vector<Ref<UnitMC>> clips_;
};

} // namespace client
