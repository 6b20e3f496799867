#pragma once

#include "engine/values/EnumNames.h"

namespace engine {

// The named ways in which a tween can cover its distance. Unset is whatever a tween does when
// nothing is asked for: OutQuad.
ENGINE_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
            OutCubic, InOutCubic, InBack, OutBack, OutElastic, OutBounce);

// The share of the distance that is covered after the share `t` (0 to 1) of the time. It is exactly
// 0 at the start and 1 at the end; in between, the back and elastic eases overshoot.
float Evaluate(Ease ease, float t);

} // namespace engine
