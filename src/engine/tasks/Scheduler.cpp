/*
 * Runs coroutines as tasks, polled once per Step. Prepare lists a run, Launch carries it to its
 * first wait, and Step resumes those whose wait is over and then drops the stopped ones. The list
 * owns the runs, while handles only watch them. A run ends when its outermost coroutine finishes,
 * when it is stopped, or when an object that one of its frames belongs to is gone.
 */
#include "engine/tasks/Scheduler.h"

#include "engine/log/Log.h"

#include <vector>

namespace engine {

// One started task. It owns the outermost coroutine, which owns those that it awaits.
struct detail::TaskRun {
    TaskRun(Task outermost, const std::type_info& faultSource)
        : task(std::move(outermost)), source(faultSource) {
        cursor.frame = task->_promise;
        // The frame keeps the cursor's address, so a TaskRun must stay where it was made.
        cursor.frame->cursor = &cursor;
    }

    void Poll() {
        // A wait begun in this frame is not asked before the next one.
        if (isStopped || waitFrame == Time::Frame()) {
            return;
        }
        bool isOver = false;
        bool hasAnswered = false;
        if (!IsOrphaned()) {
            // A wait on a clock is settled here, and the wait itself is asked only once its end
            // has come.
            if (cursor.clock && !detail::IsClockWaitOver(cursor.clock, cursor.end)) {
                return;
            }
            isExecuting = true;
            Guarded(source, [&] {
                isOver = cursor.wait->IsOver();
                hasAnswered = true;
            });
            isExecuting = false;
        }
        // No answer means that the run is orphaned or IsOver did not return. IsOver may also have
        // stopped this very run.
        if (!hasAnswered || isStopped) {
            Stop();
        } else if (isOver) {
            Resume();
        }
    }

    // Entering and leaving a nested task both come back to this loop, so the stack never grows.
    void Resume() {
        isExecuting = true;
        cursor.wait = nullptr;
        // Goes on until a coroutine sets a wait or the outermost one has ended and left no frame.
        while (cursor.frame && !cursor.wait) {
            cursor.frame->coroutine.resume();
        }
        isExecuting = false;
        waitFrame = Time::Frame();
        if (!cursor.frame) {
            Guarded(source, [this] { task->await_resume(); });
            Stop();
        } else if (isStopped) {
            Stop();
        }
    }

    // A coroutine cannot be destroyed while it executes, so a stop from inside only sets the flag.
    // Poll or Resume calls again once control is back.
    void Stop() {
        isStopped = true;
        if (!isExecuting) {
            // Destructors in the coroutine may come back here, and must find it gone.
            const std::optional<Task> ended = std::move(task);
            // A moved-from optional still holds a value. It is emptied before `ended` destroys the
            // coroutine at the end of the block.
            task.reset();
        }
    }

    bool IsOrphaned() const {
        // Looks from the innermost frame outwards, as one expired caller is enough to end the
        // whole run.
        for (const TaskFrame* frame = cursor.frame; frame; frame = frame->caller) {
            if (frame->self.IsExpired()) {
                return true;
            }
        }
        return false;
    }

    std::optional<Task> task;
    const std::type_info& source;
    TaskCursor cursor;
    std::uint64_t waitFrame = Time::Frame();
    bool isExecuting = false;
    bool isStopped = false;
};

namespace {

std::vector<std::shared_ptr<detail::TaskRun>> runs;

} // namespace

TaskHandle::TaskHandle(const TaskHandle& other) {
    // While copyMap is set, the copy refers to no run and so cannot stop the original's.
    if (!detail::copyMap) {
        _run = other._run;
    }
}

bool TaskHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->isStopped;
}

void TaskHandle::Stop() {
    // The handle is cleared first, and the local pointer keeps the run alive during the stop.
    if (const auto run = std::exchange(_run, {}).lock()) {
        run->Stop();
    }
}

TaskHandle StartDetached(Task task) {
    const TaskHandle handle = Scheduler::Prepare(std::move(task), typeid(Scheduler));
    Scheduler::Launch(handle);
    return handle;
}

// Nothing runs yet, so the caller can store the handle before the task's first line. Launch must
// follow while the run is still listed.
TaskHandle Scheduler::Prepare(Task task, const std::type_info& source) {
    TaskHandle handle;
    handle._run = runs.emplace_back(std::make_shared<detail::TaskRun>(std::move(task), source));
    return handle;
}

void Scheduler::Launch(const TaskHandle& handle) {
    handle._run.lock()->Resume();
}

void Scheduler::Nudge(const TaskHandle& handle) {
    if (const auto run = handle._run.lock(); run && !run->isExecuting) {
        // Gets past the same-frame check in Poll, so a wait begun in this frame can be asked at
        // once.
        run->waitFrame = Time::Frame() - 1;
        run->Poll();
    }
}

void Scheduler::Step() {
    // By index, since tasks start tasks.
    for (std::size_t index = 0, count = runs.size(); index < count; ++index) {
        runs[index]->Poll();
    }
    std::erase_if(runs, [](const auto& run) { return run->isStopped; });
}

void Scheduler::StopAll() {
    // Destructors of stopped tasks may start new ones, so this repeats until none are left.
    while (!runs.empty()) {
        for (const auto& run : std::exchange(runs, {})) {
            run->Stop();
        }
    }
}

} // namespace engine
