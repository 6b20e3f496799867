#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Keyframes.h"
#include "engine/values/Color.h"
#include "engine/values/Fields.h"
#include "engine/values/Vec2.h"

#include <vector>

namespace engine {

// What an emitter emits; written in code with designated initializers, or loaded from JSON.
// Lengths are canvas units, in the world as well, and angles degrees anticlockwise from the right.
// A range is {least, most}, from which each particle draws its own value.
struct ParticleSettings {
    using Range = Vec2;

    // Each particle takes one of the sprites and one of the colours (white when there are none).
    std::vector<Sprite> sprites{};
    std::vector<Color> colors{};
    bool additive = false;

    // A cycle begins with `burst` particles, and emits `rate` a second for `duration` seconds.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    float delay = 0;
    int maxParticles = 200;
    bool playOnEnable = true;
    bool realTime = false;

    // Particles start anywhere in a box around the emitter, then `radius` out along their way.
    Vec2 area{};
    Range radius{};
    Range lifetime{1, 1};
    Range direction{0, 360};
    Range speed{};
    Vec2 gravity{};
    // The rate, per second, at which speed is lost.
    float drag = 0;
    // How far a particle swings from side to side.
    float sway = 0;
    // Whether particles stay where they were emitted when the emitter moves on.
    bool leavesTrail = false;

    // The width; the height follows the sprite's shape.
    Range size{64, 64};
    Range rotation{};
    Range spin{};
    // Turns the top of the sprite the way that the particle flies.
    bool facesTravel = false;

    // Over a life from 0 to 1: factors on size and alpha, and how far a particle has been drawn
    // towards the emitter's target.
    Keyframes sizeOverLife{};
    Keyframes alphaOverLife{{0.7f, 1}, {1, 0}};
    Keyframes pullOverLife{};

    // With lights on, this share of the particles has a halo.
    bool lights = false;
    float lightRatio = 0;

    ENGINE_FIELDS(sprites, colors, additive, burst, rate, duration, loop, delay, maxParticles,
                  playOnEnable, realTime, area, radius, lifetime, direction, speed, gravity, drag,
                  sway, leavesTrail, size, rotation, spin, facesTravel, sizeOverLife, alphaOverLife,
                  pullOverLife, lights, lightRatio)
};

} // namespace engine
