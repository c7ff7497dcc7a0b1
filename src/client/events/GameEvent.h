#pragma once

#include <string_view>

/// What the `TutorialManager` dispatches.
namespace client::GameEvent {

/// Data: the `TutorialData`.
inline constexpr std::string_view TUTORIAL_TASKS_STARTED = "tutorialTasksStarted";
inline constexpr std::string_view TUTORIAL_TASKS_FINISH = "tutorialTasksFinished";
/// Data: the `TutorialTask`.
inline constexpr std::string_view TUTORIAL_TASK_SHOWN = "tutorialTaskShown";

} // namespace client::GameEvent
