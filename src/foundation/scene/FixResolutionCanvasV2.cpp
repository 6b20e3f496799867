/*
 * Passes one of two match values to the canvas on the same object, if it has one.
 */
#include "foundation/scene/FixResolutionCanvasV2.h"

#include "engine/ui/Canvas.h"
#include "foundation/tools/Helpers.h"

void FixResolutionCanvasV2::SetCanvasScalerMatch() {
    if (auto* canvasScaler = Owner().Get<engine::Canvas>()) {
        canvasScaler->SetMatch(Helpers::IsLongScreen() ? longScreenMatch : shortScreenMatch);
    }
}
