#pragma once

#include "client/controls/VornsLayout.h"
#include "platform/display/Image.h"

namespace client {

/// A faint pattern that drifts up and to the right, optionally over a colour and under a shadow along the edges.
class TileBackground : public VornsLayout {
public:
    struct Options {
        /// The name of the tile's texture.
        std::string image;
        /// Units a frame, along each axis.
        double movingSpeed = 0;
        bool hasInnerShadow = true;
        std::optional<Color> backgroundColor;
    };

    explicit TileBackground(const Options& options) : options_(options) {}

protected:
    void initialize() override;
    void layoutChildren() override;

private:
    void drift();

    Options options_;
    Ref<Image> pattern_;
    bool sized_ = false;
};

} // namespace client
