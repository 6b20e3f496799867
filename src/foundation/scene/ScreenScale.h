#pragma once

#include "engine/scene/Component.h"
#include "engine/values/Vec2.h"

namespace engine {
class Camera;
}

// Zooms a camera so that a grid of cells fills the screen as the default grid fills the default
// screen.
class ScreenScale final : public engine::Component {
public:
    // How much larger than the default the last grid came out.
    static inline float LevelFitScale = 0.0f;

    engine::Ref<engine::Camera> _camera;
    float _defaultOrthoSize = 17.0f;
    float _defaultScreenWidth = 1080.0f;
    float _defaultScreenHeight = 2280.0f;
    int _defaultWidthCell = 16;
    int _defaultHeightCell = 23;
    float _defaultCellSize = 1.0f;
    // The least and the greatest size.
    engine::Vec2 _thresholdOrthoSize{1.0f, 30.0f};

    // Sets and returns the size of that camera, else its own, else the main one; 0 without any.
    float FitLevel(engine::Camera* camera, int widthCell, int heightCell, float cellSize);
    float CalculateOrthographicSize(int widthCell, int heightCell, float cellSize,
                                    float aspect) const;
};
