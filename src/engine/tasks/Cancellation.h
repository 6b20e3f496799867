#pragma once

#include "engine/tasks/Task.h"

#include <cstdint>

namespace engine {

// Asks work to end at its next convenient point. Copies share one flag.
class Cancellation {
public:
    void Cancel() const {
        *_isCancelled = true;
        ++_cancels;
    }
    bool IsCancelled() const { return *_isCancelled; }

    // How many cancels there have been, for the scheduler, which looks at the cancellable waits
    // on a clock before they are due only after one.
    static std::uint64_t Cancels() { return _cancels; }

private:
    std::shared_ptr<bool> _isCancelled = std::make_shared<bool>(false);
    static inline std::uint64_t _cancels = 0;
};

// Waits in real time. Awaiting it gives false if it was cancelled.
class [[nodiscard]] CancellableDelay final : public Wait {
public:
    CancellableDelay(double seconds, Cancellation cancellation)
        : _end(Time::Real() + seconds), _cancellation(std::move(cancellation)) {}

    bool IsOver() override {
        return _cancellation.IsCancelled() || detail::IsClockWaitOver(&Time::Real, _end);
    }
    bool await_resume() const { return !_cancellation.IsCancelled(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        detail::TaskCursor& cursor = *awaiting.promise().cursor;
        cursor.wait = this;
        // One that was cancelled before it began ends in the next frame, whatever was cancelled
        // since.
        cursor.clock = _cancellation.IsCancelled() ? nullptr : &Time::Real;
        cursor.end = _end;
        cursor.isCancellable = true;
    }

private:
    double _end;
    Cancellation _cancellation;
};

} // namespace engine
