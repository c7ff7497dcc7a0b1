/*
 * Scales each picture by its own bounds, so that art of any resolution comes out the same size on
 * the field.
 */
#include "client/views/FieldArt.h"

namespace client::FieldArt {
namespace {

void scaleToWidth(DisplayObject& picture, double width) {
    // A picture without width keeps its scale, as there is nothing to divide by.
    if (const double own = picture.localBounds().width; own > 0)
        picture.setScale(width / own);
}

} // namespace

void stand(DisplayObject& picture, double extraY) {
    const Rect bounds = picture.localBounds();
    // In the picture's own units: a square of 256 gets its pivot at 166.4 and then the scale 2.
    picture.setPivot(bounds.width / 2, bounds.height * PIVOT_Y + extraY);
    scaleToWidth(picture, SIZE);
}

void centre(DisplayObject& picture, double width) {
    picture.alignPivot();
    scaleToWidth(picture, width);
}

MovieClip& playOnce(Sprite& layer, std::string_view prefix, double fps, Point at, bool remains) {
    const auto clip = layer.add<MovieClip>(getTextures(prefix), fps);
    clip->setPosition(at);
    clip->setLoop(false);
    clip->on(Event::COMPLETE, clip.get(), [&clip = *clip, remains] { remains ? clip.pause() : clip.dispose(); });
    clip->play();
    return *clip;
}

} // namespace client::FieldArt
