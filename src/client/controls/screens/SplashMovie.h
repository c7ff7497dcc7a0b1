#pragma once

#include "platform/display/Sprite.h"

namespace platform {
class Image;
class Quad;
} // namespace platform

namespace client {

/// The splash clip. It plays in and stops with `CLEAR`; played on, it fades away and stops with "cancel".
class SplashMovie final : public platform::Sprite {
public:
    static constexpr double WIDTH = 1080;
    static constexpr double HEIGHT = 2160;
    static constexpr std::string_view CLEAR = "clear";

    void play() { playing_ = true; }
    /// Plays from the first frame.
    void replay();
    /// Draws the black backdrop round the art, from (-W, -H) over four times the screen's width and height, given in
    /// the clip's own units.
    void cover(platform::Size screen);
    /// Frees the pictures' memory until the clip is shown again.
    void setPicturesAside();

private:
    void setUp() override;
    base::Ref<platform::Image> addPicture(std::string_view name, platform::Point centre);
    void advance(double seconds);
    void showFrame();

    base::Ref<platform::Quad> backdrop_;
    base::Ref<platform::Image> sky_, rays_, crest_, logo_;
    /// Counted from 1, and between two frames while the clip plays.
    double frame_ = 1;
    bool playing_ = true;
};

} // namespace client
