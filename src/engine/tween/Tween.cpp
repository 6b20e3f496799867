#include "engine/tween/Tween.h"

#include "engine/log/Log.h"
#include "engine/tween/TweenState.h"

#include <algorithm>

namespace engine {

using detail::TweenState;

namespace {

std::vector<std::shared_ptr<TweenState>> playing;

// A member that only takes up time.
std::shared_ptr<TweenState> Stillness(const TweenState& timeLine, float seconds) {
    return std::make_shared<TweenState>(timeLine.Target(), seconds, nullptr);
}

} // namespace

Tween::Tween(const Tween& other) {
    if (!detail::copyMap) {
        _state = other._state;
    }
}

Tween Tween::Eased(Ease ease) const {
    if (const auto state = Live()) {
        state->ease = ease;
    }
    return *this;
}

Tween Tween::Eased(Curve curve) const {
    if (const auto state = Live()) {
        state->curve = std::move(curve);
    }
    return *this;
}

Tween Tween::After(float delaySeconds) const {
    if (const auto state = Live()) {
        state->delay = std::max(delaySeconds, 0.0f);
    }
    return *this;
}

Tween Tween::InRealTime(bool isRealTime) const {
    if (const auto state = Live()) {
        state->isRealTime = isRealTime;
    }
    return *this;
}

Tween Tween::Repeat(int passes) const {
    if (const auto state = Live()) {
        state->SetPasses(passes < 0 ? Endless : std::max(passes, 1));
    }
    return *this;
}

Tween Tween::Yoyo(int passes) const {
    if (const auto state = Live()) {
        state->isYoyo = true;
    }
    return Repeat(passes);
}

Tween Tween::AtSpeed(float factor) const {
    if (const auto state = Live()) {
        state->speed = factor;
    }
    return *this;
}

Tween Tween::OnStep(Callback<> callback) const {
    if (const auto state = Live()) {
        state->onStep = std::move(callback);
    }
    return *this;
}

Tween Tween::Then(Callback<> callback) const {
    if (const auto state = Live()) {
        state->onComplete = std::move(callback);
    }
    return *this;
}

bool Tween::IsRunning() const {
    return Live() != nullptr;
}

bool Tween::IsPaused() const {
    const auto state = Live();
    return state && state->isPaused;
}

void Tween::Kill() const {
    if (const auto state = Live()) {
        state->Kill();
    }
}

void Tween::Finish() const {
    if (const auto state = Live()) {
        state->Finish();
    }
}

void Tween::Pause() const {
    if (const auto state = Live()) {
        state->isPaused = true;
    }
}

void Tween::Resume() const {
    if (const auto state = Live()) {
        state->isPaused = false;
    }
}

void Tween::Restart() const {
    if (const auto state = Live()) {
        state->Restart();
    }
}

TweenWait Tween::operator co_await() const {
    return TweenWait(*this);
}

std::shared_ptr<TweenState> Tween::Live() const {
    auto state = _state.lock();
    return state && state->IsLive() ? state : nullptr;
}

Sequence::Sequence(const Referable& target)
    : Tween(TweenRunner::Start(target, 0.0f, nullptr).Eased(Ease::Linear)) {}

Sequence Sequence::Append(const Tween& member) const {
    if (Live() && member.Live()) {
        Live()->Append(member.Live());
    }
    return *this;
}

Sequence Sequence::Join(const Tween& member) const {
    if (Live() && member.Live()) {
        Live()->Join(member.Live());
    }
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& member) const {
    if (Live() && member.Live()) {
        Live()->Insert(std::max(atSeconds, 0.0f), member.Live());
    }
    return *this;
}

Sequence Sequence::AppendPause(float seconds) const {
    if (const auto timeLine = Live()) {
        timeLine->Append(Stillness(*timeLine, seconds));
    }
    return *this;
}

Sequence Sequence::AppendCall(Callback<> callback) const {
    if (const auto timeLine = Live()) {
        const auto call = Stillness(*timeLine, 0.0f);
        call->onComplete = std::move(callback);
        timeLine->Append(call);
    }
    return *this;
}

Tween TweenRunner::Start(const Referable& target, float seconds, std::function<Show()> begin) {
    Tween tween;
    tween._state =
        playing.emplace_back(std::make_shared<TweenState>(target, seconds, std::move(begin)));
    return tween;
}

void TweenRunner::Kill(const Referable& target) {
    for (const auto& state : playing) {
        state->KillFor(target);
    }
}

void TweenRunner::Step() {
    // By index, since callbacks start tweens.
    for (std::size_t index = 0, count = playing.size(); index < count; ++index) {
        TweenState& state = *playing[index];
        if (!state.IsLive() || state.IsMember()) {
            continue;
        }
        const std::type_info& source = state.TargetType();
        try {
            state.Advance();
        } catch (const std::exception& error) {
            // It would only fail again in every frame to come.
            state.Kill();
            Log::Fault(source, error);
        }
    }
    std::erase_if(playing, [](const auto& state) { return !state->IsLive() || state->IsMember(); });
}

void TweenRunner::KillAll() {
    playing.clear();
}

} // namespace engine
