/*
 * Plays one random flight for a pooled object. Launch picks the start, drift, length and easing,
 * lets the subclass add its ending, and leaves OnHide to run when the sequence is over. OnHide
 * puts the transform back before it hands the object to its pool.
 */
#include "ui/main/FloatingEffect.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/values/Random.h"

#include <array>

using engine::Ease;
using engine::Random;

namespace {

constexpr std::array FlightEases{Ease::Unset, Ease::Linear, Ease::InSine, Ease::OutSine};
constexpr float PopScale = 1.1f;
// In shares of the flight's length.
constexpr float PopShare = 0.3f;
constexpr float SettleShare = 0.15f;

} // namespace

void FloatingEffect::OnHide() {
    FinishFlight();
    GetTransform().SetLocalPosition(_startPosition);
    GetTransform().SetScale(1.0f);
    recycle(Owner());
}

void FloatingEffect::Launch() {
    _startPosition = GetTransform().LocalPosition();
    _startPosition.x += Random::Range(-moveRangeX, moveRangeX);
    GetTransform().SetLocalPosition(_startPosition);
    GetTransform().SetScale(0.0f);

    const engine::Vec2 drift{Random::Range(-moveRangeX, moveRangeX),
                             Random::Range(moveHeight.x, moveHeight.y)};
    const float seconds = Random::Range(moveDuration.x, moveDuration.y);
    const Ease ease = Random::Pick(FlightEases);

    const engine::Sequence flight(*this);
    // The move and the pop start together. In a flight of one second the object reaches 1.1 at 0.3
    // s and settles at 1 by 0.45 s.
    flight.Append(TweenLocalPosition(Owner(), _startPosition + drift, seconds).Eased(ease))
        .Join(TweenScale(Owner(), PopScale, PopShare * seconds))
        .Insert(PopShare * seconds, TweenScale(Owner(), 1.0f, SettleShare * seconds));
    AddEnding(flight, seconds);
    _sequence = flight.Then({this, &FloatingEffect::OnHide});
}

void FloatingEffect::FinishFlight() {
    // The callback is dropped first, or finishing would call OnHide, which itself comes here.
    _sequence.Then(nullptr).Finish();
}
