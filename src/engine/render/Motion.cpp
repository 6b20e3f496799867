/*
 * Combines a rest pose with keyframes at one time.
 */
#include "engine/render/Motion.h"

namespace engine {

Pose Motion::Apply(const Pose& rest, float time) const {
    // Scales multiply together: rest 2, scaleX 1.5 and scale 0.5 give 1.5.
    return {
        .position = rest.position + Vec2{x.At(time, 0), y.At(time, 0)},
        .rotation = rest.rotation + rotation.At(time, 0),
        .scale = rest.scale * Vec2{scaleX.At(time, 1), scaleY.At(time, 1)} * scale.At(time, 1),
        .alpha = alpha.At(time, rest.alpha),
    };
}

} // namespace engine
