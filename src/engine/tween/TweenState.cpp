#include "engine/tween/TweenState.h"

#include <algorithm>
#include <limits>

namespace engine::detail {

namespace {

// Sixty steps of a sixtieth add up to a second, whatever the rounding.
constexpr double Tolerance = 1e-6;

} // namespace

TweenState::TweenState(const Referable& target, float passSeconds,
                       std::function<TweenRunner::Show()> begin)
    : _target(&target), _targetType(typeid(target)), _passSeconds(std::max(passSeconds, 0.0f)),
      _begin(std::move(begin)) {}

void TweenState::Advance() {
    const double step = (isRealTime ? Time::RealDelta() : Time::Delta()) * speed;
    if (isPaused || step <= 0.0 || _startFrame == Time::Frame()) {
        return;
    }
    _elapsed += step;
    Seek(_elapsed - delay);
}

void TweenState::Finish() {
    if (_passes != Tween::Endless) {
        Seek(Length());
    }
}

void TweenState::Restart() {
    isPaused = false;
    _elapsed = 0.0;
    _startFrame = Time::Frame();
    Seek(BeforeStart);
}

void TweenState::KillFor(const Referable& target) {
    if (_target == &target) {
        Kill();
    }
    for (const Member& member : _members) {
        member.state->KillFor(target);
    }
}

void TweenState::Append(std::shared_ptr<TweenState> member) {
    _lastAppendTime = _passSeconds;
    Join(std::move(member));
}

void TweenState::Insert(double time, std::shared_ptr<TweenState> member) {
    member->_isMember = true;
    member->_passes = std::max(member->_passes, 1);
    const double start = time + member->delay;
    _passSeconds = std::max(_passSeconds, start + member->Length());

    // In order of start, so that of two tweens of one value the later has the last word.
    const auto place = std::ranges::upper_bound(_members, start, {}, &Member::start);
    _members.insert(place, {start, std::move(member)});
}

double TweenState::Length() const {
    return _passes == Tween::Endless ? std::numeric_limits<double>::infinity()
                                     : _passSeconds * _passes;
}

int TweenState::PassAt(double time) const {
    if (time <= 0.0 || _passSeconds == 0.0) {
        return 0;
    }
    return time >= Length() ? _passes - 1 : static_cast<int>(time / _passSeconds);
}

// Any callback may kill the tween, so each stage asks again.
void TweenState::Seek(double time) {
    const bool isAtEnd = time + Tolerance >= Length();
    time = isAtEnd ? Length() : (time < 0.0 ? BeforeStart : time);
    // The time first: it spares a member that waits or is done the look at its target.
    if (time == _time || !IsLive()) {
        return;
    }
    const int lastPass = PassAt(std::exchange(_time, time));
    const int pass = PassAt(time);
    if (pass > lastPass && !_members.empty()) {
        TurnAround(lastPass);
    }
    const double intoPass = isAtEnd ? _passSeconds : time - pass * _passSeconds;
    ShowAt(RunsBackwards(pass) ? _passSeconds - intoPass : intoPass);
    if (IsLive()) {
        onStep();
    }
    if (IsLive() && isAtEnd && _time == time) {
        // A member stays, since its time line may come round again.
        _hasEnded = !_isMember;
        onComplete();
    }
}

// Lets the members finish the pass that a frame has stepped out of.
void TweenState::TurnAround(int endedPass) {
    if (!RunsBackwards(endedPass)) {
        ShowAt(_passSeconds);
    }
    if (!isYoyo || RunsBackwards(endedPass)) {
        ShowAt(BeforeStart);
    }
}

void TweenState::ShowAt(double position) {
    const bool isInside = position >= 0.0 && position < _passSeconds;
    const float t = isInside ? static_cast<float>(position / _passSeconds) : (position < 0 ? 0 : 1);
    const float share = curve.HasKeys() ? curve.Evaluate(t) : Evaluate(ease, t);
    if (!_begin) {
        ShowMembersAt(isInside ? share * _passSeconds : position);
        return;
    }
    if (!_show) {
        _show = _begin();
    }
    _show(share);
}

void TweenState::ShowMembersAt(double position) {
    const bool isRewinding = position < _position;
    _position = position;
    const std::size_t count = _members.size();
    // By reference, which spares each member's count of owners: members are only ever added, and
    // the time line keeps each of them as long as it lives.
    for (std::size_t index = 0; index < count && IsLive(); ++index) {
        const Member& member = _members[isRewinding ? count - 1 - index : index];
        TweenState& state = *member.state;
        state.Seek(position - member.start);
    }
}

} // namespace engine::detail
