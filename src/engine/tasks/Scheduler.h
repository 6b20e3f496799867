#pragma once

#include "engine/tasks/Task.h"

namespace engine {

// Resumes the started tasks, once a frame and in the order in which they were started.
class Scheduler {
public:
    // Starting takes two calls, so that the starter can keep the handle before any of the task
    // runs. A fault in the task is logged under the name of the source.
    static TaskHandle Prepare(Task task, const std::type_info& source);
    static void Launch(const TaskHandle& handle);

    // Gives one task its turn now, for when no frame will follow.
    static void Nudge(const TaskHandle& handle);

    static void Step();
    static void StopAll();
};

} // namespace engine
