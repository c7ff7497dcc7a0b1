#pragma once

#include "client/controls/buttons/SimpleLayoutButton.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

/// An icon over an optional background; the icon shrinks while it is pressed.
class IconButton : public SimpleLayoutButton {
public:
    struct Options {
        Texture texture;
        /// The icon's side as a share of the button's height.
        double iconScale = 0.6;
        Texture bgTexture;
        std::optional<Rect> bgScaleGrid;
        /// The display object's name.
        std::string name;
    };

    explicit IconButton(const Options& options) : options_(options) { setName(options.name); }

    void setTexture(Texture texture) { update(options_.texture, std::move(texture)); }
    void setCurrentState(State state) override;

protected:
    void initialize() override;
    void draw() override;

    Ref<ImageLoader> iconDisplay_;

private:
    Options options_;
};

} // namespace client
