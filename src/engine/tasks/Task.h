#pragma once

#include "engine/scene/Ref.h"
#include "engine/time/Time.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

class Wait;

template <class T>
class TaskOf;

namespace detail {

struct TaskFrame;

// Where a started task stands: in which of its nested coroutines, and waiting for what. A wait on
// a clock leaves its clock and end here too, so that the scheduler can see that it goes on without
// going to the wait.
struct TaskCursor {
    TaskFrame* frame = nullptr;
    Wait* wait = nullptr;
    double (*clock)() = nullptr;
    double end = 0.0;
};

// Sixty steps of a sixtieth add up to a second, whatever the rounding.
constexpr double ClockTolerance = 1e-6;

inline bool IsClockWaitOver(double (*clock)(), double end) {
    return clock() + ClockTolerance >= end;
}

// The part of a coroutine's promise that does not depend on its result.
struct TaskFrame {
    std::coroutine_handle<> coroutine;
    TaskCursor* cursor = nullptr;
    TaskFrame* caller = nullptr;
    AnyRef self;
    std::exception_ptr fault;

    std::suspend_always initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { fault = std::current_exception(); }

    std::suspend_always final_suspend() noexcept {
        cursor->frame = caller;
        return {};
    }
};

template <class T>
struct TaskResult : TaskFrame {
    std::optional<T> result;

    void return_value(T value) { result.emplace(std::move(value)); }
    T Take() { return std::move(*result); }
};

template <>
struct TaskResult<void> : TaskFrame {
    void return_void() {}
    void Take() {}
};

struct TaskRun;

} // namespace detail

// Timed work, written as a coroutine. It does nothing until it is started (Component::StartTask,
// StartDetached) or awaited by another task, which then gets its result or its exception.
//
// Take parameters by value, and never make a capturing lambda a coroutine. A member task ends when
// its object is destroyed, wherever it was started; one that must outlive it is a static function.
//
// g++ 12 destroys an aggregate or closure twice if it is written inside a co_await expression.
// Name one that holds strings, Refs or delegates in a local first.
template <class T>
class [[nodiscard]] TaskOf {
public:
    struct promise_type : detail::TaskResult<T> {
        promise_type() = default;

        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            if constexpr (std::is_convertible_v<decltype(&first), const Referable*>) {
                this->self = AnyRef(&first);
            }
        }

        TaskOf get_return_object() {
            this->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            return TaskOf(this);
        }
    };

    TaskOf(TaskOf&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    TaskOf& operator=(TaskOf&&) = delete;

    ~TaskOf() {
        if (_promise) {
            _promise->coroutine.destroy();
        }
    }

    bool await_ready() const { return false; }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        _promise->caller = &awaiting.promise();
        _promise->cursor = awaiting.promise().cursor;
        _promise->cursor->frame = _promise;
    }

    T await_resume() {
        if (_promise->fault) {
            std::rethrow_exception(_promise->fault);
        }
        return _promise->Take();
    }

private:
    friend struct detail::TaskRun;

    explicit TaskOf(promise_type* promise) : _promise(promise) {}

    promise_type* _promise;
};

using Task = TaskOf<void>;

// Refers to a started task. Dropping the handle does not stop the task.
class TaskHandle {
public:
    TaskHandle() = default;

    // The copy of an object gets empty handles: its original's tasks are not its own.
    TaskHandle(const TaskHandle& other);
    TaskHandle& operator=(const TaskHandle&) = default;
    ~TaskHandle() = default;

    bool IsRunning() const;

    // A task that stops itself runs on to its next wait.
    void Stop();

private:
    friend class Scheduler;

    std::weak_ptr<detail::TaskRun> _run;
};

// Starts a task that belongs to no object, for static services.
TaskHandle StartDetached(Task task);

// Base of everything that a task can wait for. The scheduler asks it once a frame, from the frame
// after the one in which the wait began.
class Wait {
public:
    virtual ~Wait() = default;
    virtual bool IsOver() = 0;

    bool await_ready() { return false; }
    void await_resume() {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        detail::TaskCursor& cursor = *awaiting.promise().cursor;
        cursor.wait = this;
        cursor.clock = nullptr;
    }
};

class [[nodiscard]] NextFrame final : public Wait {
public:
    bool IsOver() override { return true; }
};

// Waits on one of Time's clocks. A wait of 0 takes a frame.
template <double (*Clock)()>
class [[nodiscard]] ClockWait final : public Wait {
public:
    explicit ClockWait(double seconds) : _end(Clock() + seconds) {}
    bool IsOver() override { return detail::IsClockWaitOver(Clock, _end); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        detail::TaskCursor& cursor = *awaiting.promise().cursor;
        cursor.wait = this;
        cursor.clock = Clock;
        cursor.end = _end;
    }

private:
    double _end;
};

using Seconds = ClockWait<&Time::Game>;
using RealSeconds = ClockWait<&Time::Real>;

// Waits until a condition holds, and not at all if it already does.
template <class Condition>
class [[nodiscard]] Until final : public Wait {
public:
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "capture by reference: the task's locals outlive the wait");

    explicit Until(Condition condition) : _condition(condition) {}
    bool IsOver() override { return _condition(); }
    bool await_ready() { return IsOver(); }

private:
    Condition _condition;
};

} // namespace engine
