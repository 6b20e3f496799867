/*
 * Scales the object once, when it is created.
 */
#include "foundation/scene/GamePlayScale.h"

#include "foundation/tools/Helpers.h"

void GamePlayScale::OnCreated() {
    const float ratio = Helpers::ScreenAspect() / Helpers::ReferenceAspect;
    // Inverting keeps the scale at 1 or below: ratios of 0.8 and 1.25 both give 0.8.
    aspectRatio = ratio <= 1.0f ? ratio : 1.0f / ratio;
    GetTransform().SetScale(aspectRatio);
}
