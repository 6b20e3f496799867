#pragma once

#include "engine/tween/Tween.h"

#include <typeinfo>
#include <vector>

namespace engine::detail {

// What a Tween handle refers to: one value on its way, or a time line of other tweens.
class TweenState final {
public:
    TweenState(const Referable& target, float passSeconds,
               std::function<TweenRunner::Show()> begin);

    bool IsLive() const { return !_hasEnded && _target; }
    bool IsMember() const { return _isMember; }
    const Referable& Target() const { return *_target.Target(); }
    // Taken at the start, so that a frame need not look at the target to name it for a fault.
    const std::type_info& TargetType() const { return _targetType; }

    // Moves on by this frame's share of its clock.
    void Advance();
    void Finish();
    void Restart();
    void Kill() { _hasEnded = true; }
    // Tween::Endless, or at least 1.
    void SetPasses(int passes) { _passes = passes; }
    void KillFor(const Referable& target);

    // As a time line.
    void Append(std::shared_ptr<TweenState> member);
    void Join(std::shared_ptr<TweenState> member) { Insert(_lastAppendTime, std::move(member)); }
    void Insert(double time, std::shared_ptr<TweenState> member);

    bool isYoyo = false;
    bool isRealTime = false;
    bool isPaused = false;
    Ease ease = Ease::Unset;
    float speed = 1.0f;
    double delay = 0.0;
    // Wins over the ease when it has keys.
    Curve curve;
    Callback<> onStep;
    Callback<> onComplete;

private:
    struct Member {
        double start;
        std::shared_ptr<TweenState> state;
    };

    static constexpr double BeforeStart = -1.0;

    double Length() const;
    int PassAt(double time) const;
    bool RunsBackwards(int pass) const { return isYoyo && pass % 2 == 1; }
    void Seek(double time);
    void TurnAround(int endedPass);
    void ShowAt(double position);
    void ShowMembersAt(double position);

    AnyRef _target;
    const std::type_info& _targetType;
    double _passSeconds;
    int _passes = 1;
    std::function<TweenRunner::Show()> _begin;
    TweenRunner::Show _show;
    std::vector<Member> _members;
    double _lastAppendTime = 0.0;

    std::uint64_t _startFrame = Time::Frame();
    // Since the start, the delay included.
    double _elapsed = 0.0;
    // What was last shown: the time since the delay, and the place within its pass.
    double _time = BeforeStart;
    double _position = BeforeStart;
    bool _isMember = false;
    bool _hasEnded = false;
};

} // namespace engine::detail
