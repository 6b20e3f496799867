#pragma once

#include "engine/scene/Component.h"

// Shrinks its object by as much as the screen's shape differs from 9:16.
class GamePlayScale final : public engine::Component {
public:
    // The scale that was last applied.
    static inline float aspectRatio = 0.0f;

private:
    void OnCreated() override;
};
