#include "engine/tween/Ease.h"

#include "engine/values/Math.h"

#include <cmath>

namespace engine {

namespace {

// Overshoots by a tenth of the distance.
constexpr float BackOvershoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;

// Each family is written once, as its ease-in; the other two forms are mirrored from it.
using EaseIn = float (*)(float);

float Sine(float t) {
    return 1.0f - std::cos(t * Pi / 2.0f);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot);
}

float Elastic(float t) {
    const float left = 1.0f - t;
    return std::exp2(-10.0f * left) * std::cos(left * 2.0f * Pi / ElasticPeriod);
}

// Arcs of a ball under one gravity, each twice as long as the one before; the last is cut at its
// top.
float Bounce(float t) {
    constexpr float Span = 2.75f;
    float time = t * Span;
    float halfArc = 0.125f;
    while (halfArc < 1.0f && time > 2.0f * halfArc) {
        time -= 2.0f * halfArc;
        halfArc *= 2.0f;
    }
    return time * (2.0f * halfArc - time);
}

float Out(EaseIn in, float t) {
    return 1.0f - in(1.0f - t);
}

float InOut(EaseIn in, float t) {
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

} // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return Sine(t);
    case Ease::OutSine:
        return Out(Sine, t);
    case Ease::InOutSine:
        return InOut(Sine, t);
    case Ease::InQuad:
        return Quad(t);
    case Ease::Unset:
    case Ease::OutQuad:
        return Out(Quad, t);
    case Ease::InOutQuad:
        return InOut(Quad, t);
    case Ease::InCubic:
        return Cubic(t);
    case Ease::OutCubic:
        return Out(Cubic, t);
    case Ease::InOutCubic:
        return InOut(Cubic, t);
    case Ease::InBack:
        return Back(t);
    case Ease::OutBack:
        return Out(Back, t);
    case Ease::OutElastic:
        return Out(Elastic, t);
    case Ease::OutBounce:
        return Out(Bounce, t);
    }
    return t;
}

} // namespace engine
