#pragma once

#include "engine/scene/Object.h"

// Turns its object clockwise for ever, in game time.
class LightRotation final : public engine::Component {
public:
    // Degrees a second.
    float speed = 1.0f;

private:
    void OnFrame() override {
        const float angle = GetTransform().Rotation() - speed * engine::Time::Delta();
        GetTransform().SetRotation(std::fmod(angle, 360.0f));
    }
};
