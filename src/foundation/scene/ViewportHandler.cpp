/*
 * Derives a screen point from an anchor's number and converts it to world space through the
 * camera.
 */
#include "foundation/scene/ViewportHandler.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

engine::Vec2 ViewportHandler::PointOf(AnchorType anchor) const {
    constexpr int AnchorsInRow = 3;
    // This relies on the enum's order: MiddleRight is 5, so column 2 and row 1, which means full
    // width and half height.
    const int column = static_cast<int>(anchor) % AnchorsInRow;
    const int row = static_cast<int>(anchor) / AnchorsInRow;
    const engine::Vec2 halves{static_cast<float>(column), static_cast<float>(row)};
    const engine::Ref<engine::Camera> viewer = camera ? camera.Get() : engine::Camera::Main();
    return viewer->ScreenToWorld(engine::Screen::Size() * halves / 2.0f);
}
