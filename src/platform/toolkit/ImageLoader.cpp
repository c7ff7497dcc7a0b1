/*
 * Sizes and paints one texture as a control. `measure` derives the size from the texture and
 * whichever length is given, and `render` picks one way of filling the bounds: nine slices, tiles,
 * a fitted picture or a plain stretch.
 */
#include "platform/toolkit/ImageLoader.h"

#include "platform/display/Painter.h"

#include <algorithm>
#include <utility>

namespace platform {

ImageLoader::ImageLoader(Texture source, std::optional<Rect> scale9Grid)
    : ImageLoader(Options{.source = std::move(source), .scale9Grid = scale9Grid}) {}

ImageLoader::ImageLoader(const Options& options)
    : source_(options.source), grid_(options.scale9Grid), tile_(options.tileSize), color_(options.color),
      maintainAspectRatio_(options.maintainAspectRatio) {
    // The picture is painted by `render` and is no child, so the rectangle itself has to take the
    // touches.
    setQuickHitArea(true);
    setAlpha(options.alpha);
    setTouchable(options.touchable);
}

void ImageLoader::setColor(Color color) {
    // A colour does not affect the size, so a redraw is enough and nothing is measured again.
    if (std::exchange(color_, color) != color)
        requestRedraw();
}

Size ImageLoader::measure() {
    const Size natural = source_.size();
    double scale = 1;
    // A given width decides before a height does: a 200 by 100 texture at width 50 measures 50 by
    // 25. The check against zero avoids dividing by an empty texture's width.
    if (keepsShape() && explicitWidth() && natural.width > 0)
        scale = *explicitWidth() / natural.width;
    else if (keepsShape() && explicitHeight() && natural.height > 0)
        scale = *explicitHeight() / natural.height;
    return {natural.width * scale, natural.height * scale};
}

void ImageLoader::render(Painter& painter) {
    if (grid_) {
        painter.drawNineSlice(source_, *grid_, localBounds(), color_);
    } else if (tile_) {
        painter.drawTiled(source_, *tile_, localBounds(), color_);
    } else if (keepsShape()) {
        // The smaller ratio makes the whole picture fit. A 200 by 100 texture in a 100 by 100
        // control is drawn 100 by 50, with 25 left free above and below.
        const double scale = std::min(width() / source_.width(), height() / source_.height());
        const Size shown{source_.width() * scale, source_.height() * scale};
        painter.draw(source_, {(width() - shown.width) / 2, (height() - shown.height) / 2, shown.width, shown.height},
                     color_);
    } else {
        painter.draw(source_, localBounds(), color_);
    }
    Control::render(painter);
}

} // namespace platform
