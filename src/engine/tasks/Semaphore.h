#pragma once

#include "engine/tasks/Task.h"

#include <deque>

namespace engine {

// Lets tasks through one at a time, in the order in which they asked:
//
//     const auto turn = co_await _semaphore.Enter();
//
// The slot is free again once the turn is dropped, also by a task that is stopped or fails.
class Semaphore {
public:
    using Turn = std::shared_ptr<const void>;

    TaskOf<Turn> Enter();
    bool IsFree() const;

private:
    std::deque<std::weak_ptr<const void>> _queue;
};

} // namespace engine
