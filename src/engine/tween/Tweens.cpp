#include "engine/tween/Tweens.h"

#include "engine/scene/Object.h"

namespace engine {

namespace {

template <class T>
Tween TweenTransform(Object& object, auto get, void (Transform::*set)(T), T to, float seconds) {
    return TweenProperty(
        object, [get](Object& target) { return std::invoke(get, target.GetTransform()); },
        [set](Object& target, T value) { (target.GetTransform().*set)(value); }, to, seconds);
}

} // namespace

Tween TweenPosition(Object& object, Vec2 to, float seconds) {
    return TweenTransform(object, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween TweenX(Object& object, float to, float seconds) {
    const auto x = [](const Transform& transform) { return transform.Position().x; };
    return TweenTransform(object, x, &Transform::SetX, to, seconds);
}

Tween TweenY(Object& object, float to, float seconds) {
    const auto y = [](const Transform& transform) { return transform.Position().y; };
    return TweenTransform(object, y, &Transform::SetY, to, seconds);
}

Tween TweenLocalPosition(Object& object, Vec2 to, float seconds) {
    return TweenTransform(object, &Transform::LocalPosition, &Transform::SetLocalPosition, to,
                          seconds);
}

Tween TweenSizeDelta(Object& object, Vec2 to, float seconds) {
    return TweenTransform(object, &Transform::SizeDelta, &Transform::SetSizeDelta, to, seconds);
}

Tween TweenScale(Object& object, Vec2 to, float seconds) {
    return TweenTransform<Vec2>(object, &Transform::Scale, &Transform::SetScale, to, seconds);
}

Tween TweenScale(Object& object, float to, float seconds) {
    return TweenScale(object, Vec2{to, to}, seconds);
}

Tween TweenRotation(Object& object, float toDegrees, float seconds) {
    return TweenTransform(object, &Transform::Rotation, &Transform::SetRotation, toDegrees,
                          seconds);
}

void KillTweens(const Referable& target) {
    TweenRunner::Kill(target);
}

} // namespace engine
