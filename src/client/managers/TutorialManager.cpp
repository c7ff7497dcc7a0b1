/*
 * Works through a tutorial's tasks one at a time: `show` stores the data and starts the chain, and
 * each overlay's close event calls `showNextTask` for the following one. The chain ends with a
 * finish event when no task is left.
 */
#include "client/managers/TutorialManager.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/overlays/tutorial/TutorialMessageOverlay.h"
#include "client/controls/overlays/tutorial/TutorialSwipeOverlay.h"
#include "client/controls/overlays/tutorial/TutorialTouchOverlay.h"
#include "core/Player.h"

namespace client {
namespace {

constexpr int TUTORIALS_OFF = -1;

Ref<TutorialOverlay> overlayFor(const TutorialTask& task) {
    switch (task.type) {
    case TutorialTask::TYPE_SWIPE: return make<TutorialSwipeOverlay>(task);
    case TutorialTask::TYPE_TOUCH: return make<TutorialTouchOverlay>(task);
    default: return make<TutorialMessageOverlay>(task);
    }
}

} // namespace

TutorialManager& tutorials() {
    return TutorialManager::instance();
}

void TutorialManager::show(TutorialData data) {
    current_ = std::move(data);
    dispatch(GameEvent::TUTORIAL_TASKS_STARTED, current_);
    showNextTask();
}

void TutorialManager::removeAll() {
    current_.tasks.clear();
    for (const auto& overlay : navigator().overlays()) {
        if (dynamic_cast<TutorialOverlay*>(overlay.get())) {
            // The close listener would start `showNextTask`, which sends the finish event when it
            // finds no task, so it has to go before the overlay closes.
            overlay->off(Event::CLOSE);
            overlay->close();
        }
    }
}

void TutorialManager::showNextTask() {
    std::optional<TutorialTask> next = current_.shiftTask();
    // With tutorials off, the first call ends here, so listeners get the started and finish events
    // with no step between.
    if (!next || player().tutorialMode == TUTORIALS_OFF)
        return dispatch(GameEvent::TUTORIAL_TASKS_FINISH, current_);
    const TutorialTask task = std::move(*next);

    dispatch(GameEvent::TUTORIAL_TASK_SHOWN, task);
    const auto overlay = overlayFor(task);
    overlay->once(Event::CLOSE, this, &TutorialManager::showNextTask);
    navigator().addOverlay(overlay);
}

} // namespace client
