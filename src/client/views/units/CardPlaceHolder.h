#pragma once

#include "client/models/Shared.h"
#include "platform/display/Sprite.h"

namespace core {
class Card;
}

namespace platform {
class Image;
}

namespace client {

class ShadowLabel;

/// Shows, around its origin, what a dragged card would bring onto the field of the running battle.
class CardPlaceHolder : public Sprite {
public:
    int type() const { return type_; }
    /// The type must be in the local side's battle deck.
    void setType(int type);
    /// Leaves only the faint figures, until the real ones are about to appear; then disposes itself.
    void summon();

protected:
    void setUp() override;

private:
    void showZone(const core::Card& card);
    void showFigures(const core::Card& card);

    int type_ = 0;
    Seconds summonTime_{};
    Ref<Image> zone_;
    Ref<Sprite> previews_;
    Ref<ShadowLabel> title_;
    Ref<ShadowLabel> level_;
};

} // namespace client
