#pragma once

#include "engine/scene/Component.h"

// Chooses by the screen's shape which side the canvas on its object keeps: see Canvas::SetMatch.
class FixResolutionCanvasV2 final : public engine::Component {
public:
    float longScreenMatch = 1.0f;
    float shortScreenMatch = 0.0f;

    void SetCanvasScalerMatch();

private:
    void OnFirstFrame() override { SetCanvasScalerMatch(); }
};
