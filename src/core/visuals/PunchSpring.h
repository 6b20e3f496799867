#pragma once

#include "engine/scene/Ref.h"
#include "engine/values/Vec2.h"

namespace engine {
class Object;
}

struct PunchTuning {
    // The most that the target grows, as a share of its size.
    float intensity = 0.0f;
    // The velocity that one punch adds.
    float tapForce = 0.0f;
    float stiffness = 0.0f;
    float damping = 0.0f;
};

// Makes an object swell when it is punched, and spring back.
class PunchSpring {
public:
    // Takes the target's present scale as its rest. The target may be null.
    void Attach(engine::Object* target, const PunchTuning& tuning);

    void Punch();
    void Step(float seconds);
    void Rest();

private:
    void Show() const;

    engine::Ref<engine::Object> _target;
    PunchTuning _tuning;
    engine::Vec2 _restScale{1.0f, 1.0f};
    float _offset = 0.0f;
    float _velocity = 0.0f;
};
