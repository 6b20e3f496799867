/*
 * Plays one named state at a time by adding up frame time and applying the state's motion to a
 * remembered rest pose. Play and OnFrame both end in Show, which writes the pose to the transform
 * and, if there is a sprite renderer, its alpha and material properties.
 */
#include "engine/render/Animator.h"

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void Animator::AddState(AnimatorState state) {
    _states.push_back(std::move(state));
}

void Animator::Play(std::string_view stateName) {
    const auto state = std::ranges::find(_states, stateName, &AnimatorState::name);
    if (state == _states.end()) {
        Log::Error("The animator of '{}' has no state '{}'.", Owner().Path(), stateName);
        return;
    }
    // The rest pose is taken only when nothing is under way. Taking it in the middle of a state
    // would build the next motion on a half-moved pose.
    if (!_isPlaying) {
        _rest = CurrentPose();
    }
    // An index stays valid when AddState makes the vector reallocate, which a pointer would not.
    _current = static_cast<std::size_t>(state - _states.begin());
    _isPlaying = true;
    _time = 0;
    Show();
}

// A loop goes beyond 1: at time 2.5 with a duration of 2 this gives 1.25.
float Animator::NormalizedTime() const {
    const float duration = _isPlaying ? _states[_current].duration : 0;
    return duration > 0 ? _time / duration : 1;
}

void Animator::OnEnabled() {
    if (!startingState.empty()) {
        Play(startingState);
    }
}

void Animator::OnDisabled() {
    // A loop has no end to hold, and would drift if it began again from where it was cut off.
    if (_isPlaying && _states[_current].loop) {
        GetTransform().SetPosition(_rest.position);
        GetTransform().SetRotation(_rest.rotation);
        GetTransform().SetScale(_rest.scale);
    }
    _isPlaying = false;
}

// One that holds the end of its state has nothing to do until it plays again.
void Animator::OnFrame() {
    if (_isPlaying) {
        _time += Time::Delta();
        Show();
        // Tested after Show, so the last frame has already drawn the end pose.
        _isPlaying = _states[_current].loop || NormalizedTime() < 1;
    }
}

Pose Animator::CurrentPose() const {
    const Transform& transform = GetTransform();
    const SpriteRenderer* renderer = Owner().Get<SpriteRenderer>();
    return {transform.Position(), transform.Rotation(), transform.Scale(),
            renderer != nullptr ? renderer->GetColor().a : 1};
}

void Animator::Show() {
    const AnimatorState& state = _states[_current];
    // A loop wraps its time and other states stop at their end: time 1.1 with a duration of 1
    // shows the pose at 1.
    const float time = state.loop && state.duration > 0 ? Repeat(_time, state.duration)
                                                        : std::min(_time, state.duration);
    const Pose pose = state.motion.Apply(_rest, time);
    Transform& transform = GetTransform();
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
    transform.SetScale(pose.scale);

    SpriteRenderer* renderer = Renderer();
    if (renderer == nullptr) {
        return;
    }
    renderer->SetColor(renderer->GetColor().WithAlpha(pose.alpha));
    for (const auto& [property, keyframes] : state.material) {
        renderer->Overrides().SetFloat(property, keyframes.At(time, 0));
    }
}

SpriteRenderer* Animator::Renderer() {
    // The revision starts out empty, so the first call always looks the renderer up.
    if (_rendererRevision != Owner().Revision()) {
        _rendererRevision = Owner().Revision();
        _renderer = Owner().Get<SpriteRenderer>();
    }
    return _renderer.Get();
}

} // namespace engine
