/*
 * Turns a grid's size into an orthographic camera size by comparing it with a default grid on a
 * default screen, then limits the result. LevelFitScale keeps the factor from before that limit,
 * without the share of the cell size.
 */
#include "foundation/scene/ScreenScale.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/tools/Helpers.h"

namespace {

constexpr float AspectWithoutScreen = 1080.0f / 2280.0f;

// Keeps divisors and factors above zero, so that a setting of 0 cannot lead to a division by zero.
float Positive(float value) {
    constexpr float Smallest = 0.0001f;
    return std::max(value, Smallest);
}

float CellRatio(int cells, int defaultCells) {
    return static_cast<float>(std::max(cells, 1)) / static_cast<float>(std::max(defaultCells, 1));
}

} // namespace

float ScreenScale::FitLevel(engine::Camera* camera, int widthCell, int heightCell, float cellSize) {
    if (!camera) {
        camera = _camera ? _camera.Get() : engine::Camera::Main();
    }
    if (!camera) {
        return 0.0f;
    }
    const float aspect =
        engine::Screen::Height() > 0 ? Helpers::ScreenAspect() : AspectWithoutScreen;
    const float size = CalculateOrthographicSize(widthCell, heightCell, cellSize, aspect);
    // The lower limit is applied last, so it wins if it is set above the upper one.
    camera->SetOrthographicSize(
        std::max(_thresholdOrthoSize.x, std::min(size, _thresholdOrthoSize.y)));
    return camera->OrthographicSize();
}

float ScreenScale::CalculateOrthographicSize(int widthCell, int heightCell, float cellSize,
                                             float aspect) const {
    const float referenceAspect = _defaultScreenWidth / Positive(_defaultScreenHeight);
    const float widthRatio =
        CellRatio(widthCell, _defaultWidthCell) * (Positive(referenceAspect) / Positive(aspect));
    // The side that needs more room decides. On the default screen, 20 by 23 cells give max(20/16,
    // 23/23) = 1.25, which turns the default size of 17 into 21.25.
    LevelFitScale = std::max(widthRatio, CellRatio(heightCell, _defaultHeightCell));
    return Positive(_defaultOrthoSize) * (Positive(cellSize) / Positive(_defaultCellSize)) *
           LevelFitScale;
}
