/*
 * Puts a backdrop under a window, keeps a stage-sized overlay fitted to the stage, and decides
 * which keys and touches dismiss it. These parts meet in `overlay_`, which is made on
 * initialization, resized by `fitToStage()` and tested for touches. The fitting and the touch test
 * both allow for it being null.
 */
#include "client/controls/overlays/BaseOverlay.h"

#include "client/controls/groups/Devider.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace client {

void BaseOverlay::initialize() {
    ClosableLayout::initialize();
    if (!hasOverlay)
        return;
    overlay_ = defaultOverlayFactory();
    addChildAt(overlay_, 0);
}

Ref<DisplayObject> BaseOverlay::defaultOverlayFactory() {
    return makeBackdrop(0, 0.5);
}

Ref<DisplayObject> BaseOverlay::makeBackdrop(Color color, double alpha) {
    const auto backdrop = make<Devider>(color, alpha);
    backdrop->setIncludeInLayout(false);
    // On a stage 1000 wide the backdrop runs from -2000 to 1000 in the window's own coordinates.
    backdrop->setPosition(-2 * stageWidth(), -2 * stageHeight());
    backdrop->setSize(3 * stageWidth(), 3 * stageHeight());
    return backdrop;
}

void BaseOverlay::coverStage() {
    setSize(stageWidth(), stageHeight());
    fitToStage();
    Stage::current().on(Event::RESIZE, this, &BaseOverlay::fitToStage);
}

void BaseOverlay::fitToStage() {
    const double scale = std::min(1.0, stageHeight() / height());
    const Rect box = centeredOnStage(width() * scale, height() * scale);
    setScale(scale);
    setPosition(box.x, box.y);
    if (!overlay_)
        return;
    // The backdrop is scaled along with its parent, and dividing undoes that: at scale 0.8 a stage
    // 1000 high needs 1250 units.
    overlay_->setPosition(-box.x / scale, -box.y / scale);
    overlay_->setSize(stageWidth() / scale, stageHeight() / scale);
}

void BaseOverlay::stage_keyUpHandler(KeyEvent& event) {
    if (event.key != Key::Back)
        return;
    event.handled = true;
    if (closeWithKeyboard && isEnabled())
        dismiss();
}

void BaseOverlay::stage_touchHandler(const TouchEvent& event) {
    const bool onBackdrop = event.ended() && overlay_ && event.isOn(*overlay_);
    if (isEnabled() && ((closeOnOverlay && onBackdrop) || (closeOnStage && event.began())))
        dismiss();
}

} // namespace client
