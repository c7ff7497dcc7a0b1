#include "client/controls/popups/AbstractPopup.h"

namespace client {
namespace {

void moveInto(Tween& tween, const Rect& box) {
    tween.moveTo({box.x, box.y}).to(Prop::width, box.width).to(Prop::height, box.height);
}

} // namespace

AbstractPopup::AbstractPopup() {
    closeOnStage = false;
    closeOnOverlay = true;
}

void AbstractPopup::close(bool dispose) {
    const auto alive = keepAlive();
    BaseOverlay::close(dispose);
    if (!parent() || !transitionOut)
        return;
    moveInto(startClosing(dispose), transitionOut->destination());
    playSound("whoosh");
}

void AbstractPopup::initialize() {
    BaseOverlay::initialize();
    if (!transitionIn)
        transitionIn = TransitionData::growInto(centeredOnStage(stageWidth() - 240, 400));
    closesInReverse_ = !transitionOut;
    rejustLayoutByTransitionData();
}

void AbstractPopup::rejustLayoutByTransitionData() {
    if (closesInReverse_)
        transitionOut = transitionIn->reversed();
    const Rect source = transitionIn->source();
    setPosition(source.x, source.y);
    setSize(source.width, source.height);
    moveInto(startOpening(), transitionIn->destination());
    playSound("whoosh");
}

} // namespace client
