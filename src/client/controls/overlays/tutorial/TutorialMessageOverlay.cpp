/*
 * Runs the guide's scene as a chain of callbacks. The end of the opening transition starts his
 * entrance, the end of the entrance opens the speech bubble, and a bubble button sends the answer
 * and closes the overlay. Guide and bubble are absent at first, so the layout and the closing
 * check for each. Subclasses change the scene through the two virtual handlers.
 */
#include "client/controls/overlays/tutorial/TutorialMessageOverlay.h"

#include "client/Run.h"
#include "client/controls/tooltips/ConfirmTooltip.h"
#include "client/models/AppModel.h"
#include "client/models/AssetsManager.h"
#include "platform/skeleton/SkeletonFactory.h"

#include <algorithm>

namespace client {

namespace {

// Shared by the overlays of this class and filled by the first one whose opening completes.
ClassWide<std::optional<SkeletonFactory>> factory{std::nullopt, Until::NextLoad};

constexpr double GUIDE_SCALE = 1 / 0.7;
/// From his feet to the side of the stage that he comes from.
constexpr double GUIDE_INSET = 220;

} // namespace

TutorialMessageOverlay::TutorialMessageOverlay(TutorialTask task) : TutorialOverlay(std::move(task)) {
    closeOnStage = false;
}

void TutorialMessageOverlay::transitionInCompleted() {
    TutorialOverlay::transitionInCompleted();
    playSound("whoosh");
    overlay_->setTouchable(true);
    transitionOut->delay = 0.5s;

    if (!*factory)
        factory->emplace(*appModel().assets, "characters");
    characterArmature_ = factory->value().buildArmatureDisplay("103");
    characterArmature_->setTouchable(false);
    // Even data puts him at the left and odd at the right: on a stage 1000 wide, at 220 or 780.
    const bool atLeft = task_.data % 2 == 0;
    characterArmature_->setX(atLeft ? GUIDE_INSET : stageWidth() - GUIDE_INSET);
    characterArmature_->setScale(GUIDE_SCALE);
    // Heard once only, so that the end of a later animation cannot open a second bubble.
    characterArmature_->once(Event::COMPLETE, this, &TutorialMessageOverlay::characterArmature_completeHandler);
    characterArmature_->play("appear", 1);
    addChild(characterArmature_);
}

void TutorialMessageOverlay::layoutChildren() {
    TutorialOverlay::layoutChildren();
    // Either part may still be missing when a layout runs. With a height of 1000 and a tail height
    // of 900 the bubble goes to y 100, but a pivot of 400 would hold it at 400.
    if (characterArmature_)
        characterArmature_->setY(height());
    // On a low stage the bubble comes down rather than lose its first lines.
    if (tooltip_)
        tooltip_->setY(std::max(height() - tailHeight_, tooltip_->pivot().y));
}

void TutorialMessageOverlay::endShow() {
    if (tooltip_)
        tooltip_->close();
    if (!characterArmature_)
        return;
    // When the overlay closes during the entrance, the handler is still waiting. Left in place, it
    // would take the end of "disappear" for the end of "appear" and open a bubble.
    characterArmature_->off(Event::COMPLETE, this);
    characterArmature_->play("disappear", 1);
}

void TutorialMessageOverlay::characterArmature_completeHandler() {
    characterArmature_->play("idle");
    speak(message(), 1000, 0.85, task_.type == TutorialTask::TYPE_CONFIRM);
}

void TutorialMessageOverlay::tootlip_eventsHandler(const Event& event) {
    answer(event.type());
}

std::string TutorialMessageOverlay::message() const {
    // Text made up only of these characters is looked up as a locale key. One space or capital
    // letter is enough to make it literal text, while an empty message counts as a key.
    const bool isKey = task_.message.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-") == std::string::npos;
    return isKey ? loc(task_.message) : task_.message;
}

void TutorialMessageOverlay::speak(std::string message, double height, double fontScale, bool hasDecline) {
    const ConfirmTooltip::Options options{.message = std::move(message),
                                          .position = {characterArmature_->x(), 0, 1, 1},
                                          .fontScale = fontScale,
                                          .hSize = 0.75,
                                          .valign = VAlign::Bottom};
    // Kept for layoutChildren, which sets the bubble's y; the position given in the options only
    // settles its x.
    tailHeight_ = height;
    tooltip_ = add<ConfirmTooltip>(options, hasDecline);
    // The back key is the overlay's: without its bubble it could not be answered.
    tooltip_->closeWithKeyboard = false;
    tooltip_->initializeNow();
    tooltip_->on(Event::SELECT, this, &TutorialMessageOverlay::tootlip_eventsHandler);
    tooltip_->on(Event::CANCEL, this, &TutorialMessageOverlay::tootlip_eventsHandler);
}

void TutorialMessageOverlay::answer(std::string_view type) {
    dispatch(type);
    close();
}

} // namespace client
