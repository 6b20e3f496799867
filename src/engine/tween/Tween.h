#pragma once

#include "engine/scene/Delegate.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Curve.h"

#include <functional>
#include <memory>

namespace engine {

namespace detail {
class TweenState;
}

class TweenWait;

// Refers to a change over time, as started by the functions of Tweens.h. Set it up in the statement
// that starts it; it first moves in the next frame:
//
//     _pulse = TweenScale(hand, 1.2f, 0.4f).Eased(Ease::InOutSine).Yoyo().InRealTime();
//     co_await TweenAlpha(*group, 0.0f, 0.2f);
//
// A tween goes on while its target is inactive, and ends silently when the target is destroyed.
// Dropping the handle does not stop it; every call on an ended or empty handle does nothing.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    // The copy of an object gets empty handles: its original's tweens are not its own.
    Tween(const Tween& other);
    Tween& operator=(const Tween&) = default;
    ~Tween() = default;

    // Without these: OutQuad, no delay, game time, once.
    Tween Eased(Ease ease) const;
    Tween Eased(Curve curve) const;
    Tween After(float delaySeconds) const;
    Tween InRealTime(bool isRealTime = true) const;
    // Each pass starts over.
    Tween Repeat(int passes = Endless) const;
    // Every second pass runs backwards.
    Tween Yoyo(int passes = Endless) const;
    Tween AtSpeed(float factor) const;

    // After each step has been applied.
    Tween OnStep(Callback<> callback) const;
    // After the last step, by when the tween no longer counts as running. Not after Kill.
    Tween Then(Callback<> callback) const;

    // True while paused or delayed too.
    bool IsRunning() const;
    bool IsPaused() const;

    // Leaves the value where it is. Safe from the tween's own callbacks.
    void Kill() const;
    // Jumps to the end and runs the completion. An endless tween has no end, and goes on.
    void Finish() const;
    void Pause() const;
    void Resume() const;
    // Plays from the first value again, also when paused.
    void Restart() const;

    // Waits until it has ended, for whatever reason. Stopping the task does not kill it.
    TweenWait operator co_await() const;

protected:
    std::shared_ptr<detail::TweenState> Live() const;

private:
    friend class Sequence;
    friend class TweenRunner;

    std::weak_ptr<detail::TweenState> _state;
};

// What a task waits on when it awaits a tween.
class TweenWait final : public Wait {
public:
    explicit TweenWait(const Tween& tween) : _tween(tween) {}
    bool IsOver() override { return !_tween.IsRunning(); }
    bool await_ready() { return IsOver(); }

private:
    Tween _tween;
};

// Plays other tweens on one time line, which is itself a tween. The members follow its clock and
// speed; an endless one plays a single pass.
//
//     _flight = Sequence(*this)
//                   .Append(TweenPosition(heart, top, seconds))
//                   .Join(TweenScale(heart, 1.1f, 0.3f * seconds))
//                   .Then({this, &Heart::Recycle});
class Sequence final : public Tween {
public:
    // The target is what it dies with, and what KillTweens finds it by.
    explicit Sequence(const Referable& target);

    // After everything so far.
    Sequence Append(const Tween& member) const;
    // From the same moment as what was appended last.
    Sequence Join(const Tween& member) const;
    Sequence Insert(float atSeconds, const Tween& member) const;
    Sequence AppendPause(float seconds) const;
    Sequence AppendCall(Callback<> callback) const;
};

// Keeps the tweens that are playing.
class TweenRunner final {
public:
    // Shows the value at a share of the distance, which may overshoot 0 to 1.
    using Show = std::function<void(float)>;

    // `begin` runs when the tween first moves, after its delay, and may read its starting value.
    // Without one, the tween is a time line for others.
    static Tween Start(const Referable& target, float seconds, std::function<Show()> begin);
    static void Kill(const Referable& target);

    // For the application.
    static void Step();
    static void KillAll();
};

} // namespace engine
