#pragma once

#include "client/Run.h"
#include "client/events/GameEvent.h"
#include "client/managers/BaseManager.h"
#include "client/models/tutorials/TutorialData.h"

namespace client {

/// Plays tutorials on the navigator's overlay layer, each step when the one before it closes. Sends `GameEvent`s.
class TutorialManager final : public BaseManager, public Singleton<TutorialManager> {
public:
    void show(TutorialData data);
    /// Closes every tutorial overlay and forgets the steps that are left, without any event.
    void removeAll();

private:
    void showNextTask();

    TutorialData current_;
};

} // namespace client
