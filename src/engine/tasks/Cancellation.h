#pragma once

#include "engine/tasks/Task.h"

namespace engine {

// Asks work to end at its next convenient point. Copies share one flag.
class Cancellation {
public:
    void Cancel() const { *_isCancelled = true; }
    bool IsCancelled() const { return *_isCancelled; }

private:
    std::shared_ptr<bool> _isCancelled = std::make_shared<bool>(false);
};

// Waits in real time. Awaiting it gives false if it was cancelled.
class [[nodiscard]] CancellableDelay final : public Wait {
public:
    CancellableDelay(double seconds, Cancellation cancellation)
        : _delay(seconds), _cancellation(std::move(cancellation)) {}

    bool IsOver() override { return _cancellation.IsCancelled() || _delay.IsOver(); }
    bool await_resume() const { return !_cancellation.IsCancelled(); }

private:
    RealSeconds _delay;
    Cancellation _cancellation;
};

} // namespace engine
