/*
 * Queues a weak reference for each caller, who waits until its own is the oldest still alive.
 */
#include "engine/tasks/Semaphore.h"

#include <algorithm>

namespace engine {

TaskOf<Semaphore::Turn> Semaphore::Enter() {
    const Turn turn = std::make_shared<const char>();
    _queue.emplace_back(turn);
    co_await Until([&] {
        // The caller's own turn is alive, so this loop stops before the queue is empty.
        while (_queue.front().expired()) {
            _queue.pop_front();
        }
        return _queue.front().lock() == turn;
    });
    co_return turn;
}

bool Semaphore::IsFree() const {
    return std::ranges::all_of(_queue, [](const auto& turn) { return turn.expired(); });
}

} // namespace engine
