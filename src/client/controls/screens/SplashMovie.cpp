/*
 * Draws the splash from one number, `frame_`: `advance` moves it with time, and `showFrame`
 * derives every scale, position and alpha from it except the turn of the rays. The clip runs to
 * frame 22, reports and waits; `play` then takes it to frame 38, where it reports again. Its owner
 * must therefore call `play` once more to let it fade.
 */
#include "client/controls/screens/SplashMovie.h"

#include "client/Run.h"
#include "platform/assets/AssetFiles.h"
#include "platform/assets/MissingAssets.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TexturePage.h"

#include <algorithm>

namespace client {

using namespace platform;

namespace {

constexpr Color BLACK = 0x000000;
constexpr double FRAMES_PER_SECOND = 40;
constexpr double FIRST_FRAME = 1;
constexpr double CLEAR_FRAME = 22;
constexpr double CANCEL_FRAME = 38;

constexpr Point CREST{540, 820};
constexpr Point LOGO{540, 1180};
constexpr double RAYS_SCALE = 4;
constexpr double RAYS_TURN_PER_SECOND = 0.25;
constexpr double LOGO_DROP = 260;

std::filesystem::path fileOf(std::string_view name) {
    return services().folders.application / "splash" / (std::string(name) + ".png");
}

/// The splash shows before the asset manager has loaded anything, so it reads its own few pictures.
Texture loadPicture(std::string_view name) {
    Asset asset = readAsset("picture", {{AssetKind::Image, fileOf(name)}});
    // A failed read is reported and the setup goes on.
    if (asset.error)
        reportMissingAsset("file", *asset.error);
    return asset.textures["picture"];
}

} // namespace

void SplashMovie::setUp() {
    Sprite::setUp();
    backdrop_ = add<Quad>(1, 1, BLACK);
    // The art of the clip is drawn for its whole size, 1080 by 2160.
    sky_ = add<Image>(loadPicture("backdrop"));
    sky_->setSize(WIDTH, HEIGHT);
    // Midway between crest and logo, at y = (820 + 1180) / 2 = 1000.
    rays_ = addPicture("rays", {CREST.x, (CREST.y + LOGO.y) / 2});
    crest_ = addPicture("crest", CREST);
    logo_ = addPicture("logo", LOGO);
    everyFrame([this](double seconds) { advance(seconds); });
    showFrame();
}

Ref<Image> SplashMovie::addPicture(std::string_view name, Point centre) {
    const auto picture = add<Image>(loadPicture(name));
    // With the pivot aligned, the position and the scaling refer to the pivot and not to the
    // corner.
    picture->alignPivot();
    picture->setPosition(centre);
    return picture;
}

void SplashMovie::cover(Size screen) {
    // For a screen 1080 wide the backdrop runs from -1080 to 3240, so it still covers the screen
    // when the clip is shifted.
    backdrop_->setPosition(-screen.width, -screen.height);
    backdrop_->setSize(4 * screen.width, 4 * screen.height);
}

void SplashMovie::setPicturesAside() {
    for (const auto& [image, name] : {std::pair{sky_, "backdrop"}, {rays_, "rays"}, {crest_, "crest"}, {logo_, "logo"}})
        if (TexturePage* page = image->texture().page())
            page->setAside(fileOf(name));
}

void SplashMovie::replay() {
    frame_ = FIRST_FRAME;
    play();
    showFrame();
}

void SplashMovie::advance(double seconds) {
    // Off the stage the clip stands still, so no time is lost from it while it is hidden.
    if (!stage())
        return;
    // Comes before the check of `playing_`, so the rays go on turning while the clip waits at
    // frame 22.
    rays_->setRotation(rays_->rotation() + RAYS_TURN_PER_SECOND * seconds);
    if (!playing_)
        return;
    // From frame 1 the first stop is 21 frames away, 0.525 s; at 22 exactly the test fails and the
    // next stop is 38, 0.4 s on.
    const double stop = frame_ < CLEAR_FRAME ? CLEAR_FRAME : CANCEL_FRAME;
    // A long frame is cut off at the stop, so it can't skip the wait.
    frame_ = std::min(frame_ + seconds * FRAMES_PER_SECOND, stop);
    playing_ = frame_ < stop;
    showFrame();
    // Sent last, when the stopping frame is drawn, as a listener may restart the clip or take it
    // off the stage.
    if (!playing_)
        bubble(stop == CLEAR_FRAME ? CLEAR : Event::CANCEL);
}

void SplashMovie::showFrame() {
    // Gives the eased share of the way from `first` to `last`, held at the ends: `between(8, 13)`
    // is 0 up to frame 8, 0.5 at 10.5 and 1 from 13 on.
    const auto between = [this](double first, double last, Ease ease = Ease::Linear) {
        return eased(ease, std::clamp((frame_ - first) / (last - first), 0.0, 1.0));
    };
    const double leaving = between(CLEAR_FRAME, CANCEL_FRAME, Ease::In);
    rays_->setScale(RAYS_SCALE * between(2, 18, Ease::Out));
    crest_->setScale(between(FIRST_FRAME, 12, Ease::OutBack) + 0.3 * leaving);
    // The logo waits at 1180 - 260 = 920 until frame 8 and comes down to 1180 by frame 20.
    logo_->setY(LOGO.y - LOGO_DROP * (1 - between(8, 20, Ease::OutBack)));
    logo_->setAlpha(between(8, 13));
    setAlpha(1 - leaving);
}

} // namespace client
