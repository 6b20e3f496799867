#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Object.h"

// Scales its object so that a camera below it, at its resting size, sees the same width of the
// world on every screen. Taller screens see more wall and floor.
class CameraFit final : public engine::Component {
public:
    CameraFit(float worldWidth, float restingSize)
        : _worldWidth(worldWidth), _restingSize(restingSize) {}

private:
    void OnEnabled() override { Fit(); }
    void OnFrame() override { Fit(); }

    void Fit() {
        const engine::Vec2 screen = engine::Screen::Size();
        const float halfHeight = _worldWidth * screen.y / screen.x / 2;
        GetTransform().SetScale(halfHeight / _restingSize);
    }

    float _worldWidth;
    float _restingSize;
};
