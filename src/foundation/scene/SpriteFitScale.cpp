/*
 * Measures the sprite at scale 1 against the main camera's view and applies the scale that fits
 * it. Without a sprite or a camera nothing changes.
 */
#include "foundation/scene/SpriteFitScale.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/tools/Helpers.h"

void SpriteFitScale::FitToScreen() {
    const auto* renderer = Owner().Get<engine::SpriteRenderer>();
    const engine::Camera* camera = engine::Camera::Main();
    if (!renderer || !renderer->GetSprite() || !camera) {
        return;
    }
    // The bounds depend on the current scale, so a repeated call must reset it before measuring.
    GetTransform().SetScale(1.0f);
    const engine::Vec2 size = renderer->Bounds().Size();
    const float viewHeight = 2.0f * camera->OrthographicSize();
    const float viewWidth = viewHeight * Helpers::ScreenAspect();

    // A view 10 high, a sprite 2 high and a fitHeight of 2 give 10 / (2 * 2) = 2.5.
    aspectRatio.y = scaleToFitHeight ? viewHeight / (size.y * fitHeight) : 1.0f;
    aspectRatio.x = scaleToFitWidth ? viewWidth / (size.x * fitWidth) : aspectRatio.y;
    GetTransform().SetScale(aspectRatio);
}
