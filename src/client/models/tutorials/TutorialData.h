#pragma once

#include "client/models/tutorials/TutorialTask.h"

#include <optional>

namespace client {

/// A named sequence of steps.
struct TutorialData {
    /// Tells the listeners of its end which sequence it was.
    std::string name;
    /// Those still to be shown, first to last.
    std::vector<TutorialTask> tasks;
    /// Handed back as it is.
    std::string data;

    /// Puts a step at the end, numbered after the one before it.
    void addTask(TutorialTask task) {
        task.index = tasks.empty() ? 0 : tasks.back().index + 1;
        tasks.push_back(std::move(task));
    }
    /// Takes the first step that waits, if there is one.
    std::optional<TutorialTask> shiftTask() {
        if (tasks.empty())
            return std::nullopt;
        TutorialTask first = std::move(tasks.front());
        tasks.erase(tasks.begin());
        return first;
    }
    int numTasks() const { return static_cast<int>(tasks.size()); }
};

} // namespace client
