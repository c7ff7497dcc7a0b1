#pragma once

#include "client/controls/buttons/SimpleLayoutButton.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

/// A clan's emblem as a button.
class EmblemButton : public SimpleLayoutButton {
public:
    /// A clan carries one of the emblems below `COUNT`; `NO_CLAN` is the picture of a player without a clan.
    static constexpr int COUNT = 110;
    static constexpr int NO_CLAN = 110;
    /// Where an emblem lies on a row skin, whose lower edge is the thicker one.
    static constexpr Anchor INSET{.top = 16, .bottom = 20.8, .left = 16, .right = 16};

    static Texture getTexture(int index);

    explicit EmblemButton(int value) : value_(value) {}

    int value() const { return value_; }
    void setValue(int value);

protected:
    void initialize() override;

private:
    int value_;
    Ref<ImageLoader> iconDisplay_;
};

} // namespace client
