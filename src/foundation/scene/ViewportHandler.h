#pragma once

#include "engine/values/Vec2.h"
#include "foundation/singletons/Singleton.h"

namespace engine {
class Camera;
}

enum class AnchorType {
    BottomLeft,
    BottomCenter,
    BottomRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    TopLeft,
    TopCenter,
    TopRight,
};

// Tells where the corners, edges and middle of the screen are in the world.
class ViewportHandler final : public Singleton<ViewportHandler> {
public:
    // Left empty, it is the main camera.
    engine::Ref<engine::Camera> camera;

    engine::Vec2 PointOf(AnchorType anchor) const;
};
