/*
 * Plays five swings and a rest as one endless tween, about 1.35 seconds a round.
 */
#include "ui/main/IconWiggle.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

#include <array>

namespace {

constexpr std::array SwingDegrees{14.0f, -14.0f, 9.0f, -6.0f, 0.0f};
constexpr float SwingSeconds = 0.09f;
constexpr float RestSeconds = 0.9f;

} // namespace

void IconWiggle::Restart() {
    // Ends the old loop and resets the angle, so that two loops never turn the object at once.
    Pause();
    const engine::Sequence swings(*this);
    for (const float degrees : SwingDegrees) {
        swings.Append(TweenRotation(Owner(), degrees, SwingSeconds).Eased(engine::Ease::InOutSine));
    }
    _wiggle = swings.AppendPause(RestSeconds).Repeat().InRealTime();
}

void IconWiggle::Pause() {
    _wiggle.Kill();
    GetTransform().SetRotation(0.0f);
}
