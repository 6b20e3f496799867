#pragma once

#include "engine/tween/Tween.h"
#include "engine/values/Vec2.h"

#include <type_traits>

// The ways to start a tween. All but TweenValue start from the value that the target has when the
// tween first moves.
namespace engine {

class Object;

namespace detail {

// Arrives exactly, which the arithmetic alone would not. The setter is held as it is, so that a
// step makes one call through a function object rather than two.
template <class T, class Set>
TweenRunner::Show ShowBetween(T from, T to, Set set) {
    return [from, to, set = std::move(set)](float share) {
        set(share == 1.0f ? to : from + (to - from) * share);
    };
}

} // namespace detail

// A float, double, Vec2 or Color. The owner is the tween's target, so `set` may capture it.
template <class T>
Tween TweenValue(const Referable& owner, T from, std::type_identity_t<T> to, float seconds,
                 std::type_identity_t<std::function<void(T)>> set) {
    return TweenRunner::Start(owner, seconds, [=] { return detail::ShowBetween(from, to, set); });
}

// Any property: TweenProperty(source, &AudioSource::Volume, &AudioSource::SetVolume, 0.0f, 0.3f).
template <class Target, class T>
Tween TweenProperty(Target& target, auto get, auto set, T to, float seconds) {
    return TweenRunner::Start(target, seconds, [&target, get, set, to] {
        return detail::ShowBetween<T>(std::invoke(get, target), to,
                                      [&target, set](T value) { std::invoke(set, target, value); });
    });
}

// A canvas group, or anything with a colour: a graphic, a sprite renderer.
template <class Target>
Tween TweenAlpha(Target& target, float to, float seconds) {
    if constexpr (requires { target.GetColor(); }) {
        const auto get = [](Target& tinted) { return tinted.GetColor().a; };
        const auto set = [](Target& tinted, float alpha) {
            tinted.SetColor(tinted.GetColor().WithAlpha(alpha));
        };
        return TweenProperty(target, get, set, to, seconds);
    } else {
        return TweenProperty(target, &Target::Alpha, &Target::SetAlpha, to, seconds);
    }
}

template <class Target>
Tween TweenFill(Target& image, float to, float seconds) {
    return TweenProperty(image, &Target::FillAmount, &Target::SetFillAmount, to, seconds);
}

// These move the object's transform; their target is the object. The first three take the anchored
// position.
Tween TweenPosition(Object& object, Vec2 to, float seconds);
Tween TweenX(Object& object, float to, float seconds);
Tween TweenY(Object& object, float to, float seconds);
Tween TweenLocalPosition(Object& object, Vec2 to, float seconds);
Tween TweenSizeDelta(Object& object, Vec2 to, float seconds);
Tween TweenScale(Object& object, Vec2 to, float seconds);
Tween TweenScale(Object& object, float to, float seconds);
Tween TweenRotation(Object& object, float toDegrees, float seconds);

// Kills every tween of exactly this target, in sequences too. An object's components are targets
// of their own.
void KillTweens(const Referable& target);

} // namespace engine
