#pragma once

#include "engine/scene/Component.h"
#include "engine/values/Vec2.h"

// Scales the sprite on its object to what the main camera sees.
class SpriteFitScale final : public engine::Component {
public:
    bool scaleToFitHeight = true;
    // Without this, the width follows the height.
    bool scaleToFitWidth = false;
    // How many times the sprite fits across and up the screen.
    float fitWidth = 1.0f;
    float fitHeight = 1.0f;
    // The scale that was last applied.
    engine::Vec2 aspectRatio;

    void FitToScreen();

private:
    void OnFirstFrame() override { FitToScreen(); }
};
