/*
 * Gives the object one looping animation for each idol state and switches between them when the
 * controller's StateChanged is raised. The animation names must match the names of the IdolState
 * values, because Follow looks them up by these.
 */
#include "core/visuals/IdolMotion.h"

#include "core/visuals/IdolController.h"
#include "engine/render/Animator.h"

using engine::Animator;
using engine::AnimatorState;
using engine::Keyframes;
using enum engine::Ease;

namespace {

// From one value to the other and back, softly.
Keyframes Wave(float from, float to, float seconds) {
    // It ends on the value it starts from, so a loop has no jump. Breathing in 3.2 s peaks at 1.6
    // s.
    return {{0, from}, {seconds / 2, to, InOutSine}, {seconds, from, InOutSine}};
}

AnimatorState Breathe() {
    constexpr float Breath = 3.2f;
    return {.name = "Idle",
            .duration = Breath,
            .loop = true,
            .motion = {.scaleX = Wave(1, 0.994f, Breath), .scaleY = Wave(1, 1.014f, Breath)}};
}

AnimatorState Wiggle() {
    constexpr float Swing = 0.9f;
    return {.name = "Pose",
            .duration = Swing,
            .loop = true,
            .motion = {.rotation = {{0, 0},
                                    {Swing * 0.25f, 1.4f, OutSine},
                                    {Swing * 0.75f, -1.4f, InOutSine},
                                    {Swing, 0, InSine}}}};
}

// One hop to every two of her pictures, with a squash as she lands.
AnimatorState Hop(float seconds) {
    constexpr float Height = 0.28f;
    return {.name = "Hype",
            .duration = seconds,
            .loop = true,
            .motion = {.y = {{0, 0}, {seconds / 2, Height, OutQuad}, {seconds, 0, InQuad}},
                       .scaleX = Wave(1.025f, 0.99f, seconds),
                       .scaleY = Wave(0.97f, 1.015f, seconds)}};
}

} // namespace

void IdolMotion::OnCreated() {
    auto& animator = Owner().Add<Animator>();
    animator.AddState(Breathe());
    animator.AddState(Wiggle());
    // At the default 0.2 s a picture, a hop lasts 0.4 s. The time is read once, so a later change
    // does not reach the hop.
    animator.AddState(Hop(2 * _idol->_timeBetweenHypeFrame));
}

void IdolMotion::OnEnabled() {
    _idol->StateChanged.Add({this, &IdolMotion::Follow});
    // Catches up with a change that was made while this was not listening.
    Follow(_idol->CurrentState());
}

void IdolMotion::OnDisabled() {
    if (_idol) {
        _idol->StateChanged.Remove({this, &IdolMotion::Follow});
    }
}

void IdolMotion::Follow(IdolState state) {
    Owner().Get<Animator>()->Play(engine::EnumName(state));
}
