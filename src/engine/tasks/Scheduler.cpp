#include "engine/tasks/Scheduler.h"

#include "engine/log/Log.h"

#include <vector>

namespace engine {

namespace {

// What a step reads of a task before it goes to it: the clock that it waits on, if any, and the
// time that it waits for. One for each run, in the same order, so that the tasks that are not due
// cost a step one small block of memory between them.
struct Alarm {
    double (*clock)() = nullptr;
    double end = 0.0;
};

std::vector<std::shared_ptr<detail::TaskRun>> runs;
std::vector<Alarm> alarms;
// Stopped since the list was last cleared of them.
std::size_t stoppedRuns = 0;
// Referable::Releases() when the last step began: no task had lost its object before then.
std::uint64_t releasesAtLastStep = 0;

} // namespace

// One started task. It owns the outermost coroutine, which owns those that it awaits.
struct detail::TaskRun {
    TaskRun(Task outermost, const std::type_info& faultSource, std::size_t listPlace)
        : task(std::move(outermost)), source(faultSource), place(listPlace) {
        cursor.frame = task->_promise;
        cursor.frame->cursor = &cursor;
    }

    void Poll() {
        if (isStopped || waitFrame == Time::Frame()) {
            return;
        }
        bool isOver = false;
        bool hasAnswered = false;
        if (!IsOrphaned()) {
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
        while (cursor.frame && !cursor.wait) {
            cursor.frame->coroutine.resume();
        }
        isExecuting = false;
        waitFrame = Time::Frame();
        if (place < runs.size() && runs[place].get() == this) {
            alarms[place] = {cursor.clock, cursor.end};
        }
        if (!cursor.frame) {
            Guarded(source, [this] { task->await_resume(); });
            Stop();
        } else if (isStopped) {
            Stop();
        }
    }

    void Stop() {
        if (!std::exchange(isStopped, true)) {
            ++stoppedRuns;
        }
        if (!isExecuting) {
            // Destructors in the coroutine may come back here, and must find it gone.
            const std::optional<Task> ended = std::move(task);
            task.reset();
        }
    }

    bool IsOrphaned() const {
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
    // In the lists of runs and of alarms.
    std::size_t place;
    bool isExecuting = false;
    bool isStopped = false;
};

TaskHandle::TaskHandle(const TaskHandle& other) {
    if (!detail::copyMap) {
        _run = other._run;
    }
}

bool TaskHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->isStopped;
}

void TaskHandle::Stop() {
    if (const auto run = std::exchange(_run, {}).lock()) {
        run->Stop();
    }
}

TaskHandle StartDetached(Task task) {
    const TaskHandle handle = Scheduler::Prepare(std::move(task), typeid(Scheduler));
    Scheduler::Launch(handle);
    return handle;
}

TaskHandle Scheduler::Prepare(Task task, const std::type_info& source) {
    TaskHandle handle;
    handle._run =
        runs.emplace_back(std::make_shared<detail::TaskRun>(std::move(task), source, runs.size()));
    alarms.emplace_back();
    return handle;
}

void Scheduler::Launch(const TaskHandle& handle) {
    handle._run.lock()->Resume();
}

void Scheduler::Nudge(const TaskHandle& handle) {
    if (const auto run = handle._run.lock(); run && !run->isExecuting) {
        run->waitFrame = Time::Frame() - 1;
        run->Poll();
    }
}

void Scheduler::Step() {
    // A task whose object is gone stops in the next frame, whatever it waits for; until something
    // is released, a task that waits on a clock need be looked at only when it is due.
    const std::uint64_t releasesBefore = std::exchange(releasesAtLastStep, Referable::Releases());
    // By index, since tasks start tasks.
    for (std::size_t index = 0, count = runs.size(); index < count; ++index) {
        const Alarm alarm = alarms[index];
        if (alarm.clock && !detail::IsClockWaitOver(alarm.clock, alarm.end) &&
            Referable::Releases() == releasesBefore) {
            continue;
        }
        runs[index]->Poll();
    }
    if (stoppedRuns > 0) {
        ShedStopped();
    }
}

void Scheduler::ShedStopped() {
    std::size_t kept = 0;
    for (std::size_t index = 0; index < runs.size(); ++index) {
        if (runs[index]->isStopped) {
            continue;
        }
        if (kept != index) {
            runs[kept] = std::move(runs[index]);
            alarms[kept] = alarms[index];
            runs[kept]->place = kept;
        }
        ++kept;
    }
    runs.resize(kept);
    alarms.resize(kept);
    stoppedRuns = 0;
}

void Scheduler::StopAll() {
    while (!runs.empty()) {
        alarms.clear();
        for (const auto& run : std::exchange(runs, {})) {
            run->Stop();
        }
    }
    stoppedRuns = 0;
}

} // namespace engine
