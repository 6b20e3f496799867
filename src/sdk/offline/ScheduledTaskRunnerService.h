#pragma once

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Semaphore.h"

#include <functional>

namespace tvk {

// Does a piece of work over and over, with a pause of real time after each pass.
class ScheduledTaskRunnerService final {
public:
    using Work = std::function<engine::Task()>;

    explicit ScheduledTaskRunnerService(int delayMilliseconds)
        : delayMilliseconds(delayMilliseconds) {}

    // The first pass runs at once. A pass that throws is logged, and the next comes as usual.
    engine::Task StartAsync(Work doWorkAsync);
    // A pass that is running is left to finish.
    void RequestStop();
    // From the next pause on.
    void SetDelayMiliseconds(int milliseconds) { delayMilliseconds = milliseconds; }

private:
    engine::Task RunPass(Work doWorkAsync);

    engine::Semaphore semaphore;
    std::optional<engine::Cancellation> cts;
    int delayMilliseconds;
};

} // namespace tvk
